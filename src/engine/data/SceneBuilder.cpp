#include "engine/data/SceneBuilder.hpp"

#include <memory>

#include "engine/Access.hpp"
#include "engine/Engine.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "engine/data/ComponentFields.hpp"
#include "engine/data/DataError.hpp"
#include "engine/data/DescTree.hpp"

namespace lumbre::data {

namespace {

/// Resolves the references of one object's fields against the current set of objects
/// (the stand-ins while checking, the real ones while building).
class BuildContext final : public LoadContext {
public:
    BuildContext(AssetCatalog& catalog, const DescTree& tree) : catalog_(catalog), tree_(tree) {}

    // Must run before an object reference is resolved: `objects_` is null until then. The vector
    // has to be indexed by tree node and outlive the reads.
    void At(const std::vector<GameObject*>& objects, std::size_t node) {
        objects_ = &objects;
        node_ = node;
    }

    GameObject* ResolveObject(const ObjectRefValue& ref, std::string& error) override {
        const int n = tree_.Resolve(node_, ref.key, error);
        return n == DescTree::kNone ? nullptr : (*objects_)[static_cast<std::size_t>(n)];
    }
    Prefab ResolvePrefab(const std::string& path, std::string& error) override { return catalog_.Template(path, error); }
    SpriteRef ResolveSprite(const std::string& name, std::string& error) override { return catalog_.Sprite(name, error); }
    AudioClipRef ResolveClip(const std::string& path, std::string& error) override { return catalog_.Clip(path, error); }
    AnimationRef ResolveAnimation(const std::string& path, std::string& error) override {
        return catalog_.Animation(path, error);
    }
    const Registry& registry() const override { return catalog_.registry(); }

private:
    AssetCatalog& catalog_;
    const DescTree& tree_;
    const std::vector<GameObject*>* objects_ = nullptr;
    std::size_t node_ = 0;
};

// Looks inside lists and maps too, since a reference nested at any depth has to be read again
// against the real objects.
bool HoldsReference(const Value& v) {
    if (v.as<ObjectRefValue>()) return true;
    if (auto* list = v.as<ValueList>())
        for (const auto& item : *list)
            if (HoldsReference(item)) return true;
    if (auto* map = v.as<ValueMap>())
        for (const auto& [key, item] : *map)
            if (HoldsReference(item)) return true;
    return false;
}

// One field still to be read, or read again. It owns nothing: `field` and `value` point into the
// object descriptions, which must outlive it, and `component` stays valid when its owning pointer
// moves to another object.
struct FieldRead {
    std::size_t node;
    Component* component;
    const ClassInfo* info;
    const std::string* field;
    const Value* value;
};

/// The tree built on stand-in objects, every field read: what a real build will do, checked.
class Plan {
public:
    Plan(AssetCatalog& catalog, World& world, const std::vector<const ObjectDesc*>& roots)
        : tree(roots), context(catalog, tree) {
        for (std::size_t i = 0; i < tree.size(); ++i) {
            standIns.push_back(std::make_unique<GameObject>(world, 0, tree.desc(i).name));
            objects.push_back(standIns.back().get());
            // Relies on the tree listing parents before their children: `objects[p]` must already
            // be filled when node i is linked.
            if (int p = tree.parent(i); p != DescTree::kNone) {
                GameObjectAccess::parent(*objects[i]) = objects[static_cast<std::size_t>(p)];
                GameObjectAccess::children(*objects[static_cast<std::size_t>(p)]).push_back(objects[i]);
            }
        }
        std::vector<FieldRead> reads;
        // Components are created for the whole tree before the first field is read, so a reference
        // to a later object finds that object with its components in place.
        for (std::size_t i = 0; i < tree.size(); ++i) AddComponents(catalog, i, reads);
        for (const FieldRead& r : reads) {
            if (auto err = Read(r, objects); !err.empty()) problems.push_back(Message(r, err));
            if (HoldsReference(*r.value)) referenceReads.push_back(r);
        }
    }

    std::string Read(const FieldRead& r, const std::vector<GameObject*>& against) {
        context.At(against, r.node);
        return SetField(*r.info, *r.component, *r.field, *r.value, context);
    }

    std::string Message(const FieldRead& r, const std::string& err) const {
        const ObjectDesc& d = tree.desc(r.node);
        // A field called `type` is written `type_` in data; name it as written.
        const std::string field = *r.field == "type" ? "type_" : *r.field;
        return DataMessage(ObjectPlace(d.source, d.name, d.id), r.info->name + "." + field, err);
    }

    // `tree` must stay declared before `context`, which keeps a reference to it; members are
    // initialised in this order.
    DescTree tree;
    BuildContext context;
    std::vector<std::unique_ptr<GameObject>> standIns;
    // Plain pointers to the objects owned by `standIns`, under the same node index.
    std::vector<GameObject*> objects;
    std::vector<FieldRead> referenceReads;
    std::vector<std::string> problems;

private:
    void AddComponents(AssetCatalog& catalog, std::size_t i, std::vector<FieldRead>& reads) {
        const ObjectDesc& d = tree.desc(i);
        for (const ComponentDesc& c : d.components) {
            std::string error;
            const ClassInfo* info = FindClass(catalog.registry(), c.type, error);
            if (!info) {
                // An unknown class is recorded and its fields are skipped, as there is nothing to
                // read them into; the other components are still checked.
                problems.push_back(DataMessage(ObjectPlace(d.source, d.name, d.id), "components", error));
                continue;
            }
            std::unique_ptr<Component> component = info->create();
            Component* raw = component.get();
            ComponentAccess::owner(*raw) = objects[i];
            ComponentAccess::classInfo(*raw) = info;
            ComponentAccess::enabledFlag(*raw) = c.enabled;
            GameObjectAccess::components(*objects[i]).push_back(std::move(component));
            for (const auto& [field, value] : c.fields) reads.push_back({i, raw, info, &field, &value});
        }
    }
};

}  // namespace

std::vector<std::string> SceneBuilder::Check(World& world, const std::vector<const ObjectDesc*>& roots) {
    return Plan(catalog_, world, roots).problems;
}

bool SceneBuilder::Build(engine::Engine& engine, const std::vector<const ObjectDesc*>& roots,
                         std::vector<GameObject*>& created, std::string& error) {
    Plan plan(catalog_, engine, roots);
    // Must come before the first NewObject call, so that a faulty tree never reaches the engine.
    // Only the first problem is passed on.
    if (!plan.problems.empty()) {
        error = plan.problems.front();
        return false;
    }
    std::vector<GameObject*> real(plan.tree.size(), nullptr);
    std::vector<GameObject*> madeRoots;
    for (std::size_t i = 0; i < plan.tree.size(); ++i) {
        const ObjectDesc& d = plan.tree.desc(i);
        const int p = plan.tree.parent(i);
        // The parent was made in an earlier round of this loop, because parents come first in the
        // tree.
        GameObject& o = engine.NewObject(d.name, p == DescTree::kNone ? nullptr : real[static_cast<std::size_t>(p)]);
        if (p == DescTree::kNone) madeRoots.push_back(&o);
        o.setTag(d.tag);
        o.setLocalPosition(d.position);
        o.setLocalScale(d.scale);
        o.setLocalRotation(d.rotation);
        auto& moving = GameObjectAccess::components(*plan.objects[i]);
        for (auto& c : moving) o.AddComponent(std::move(c));
        moving.clear();
        real[i] = &o;
    }
    // Objects are switched off only once the whole tree stands with its components attached.
    for (std::size_t i = 0; i < plan.tree.size(); ++i)
        if (!plan.tree.desc(i).active) real[i]->SetActive(false);
    for (const FieldRead& r : plan.referenceReads)
        if (auto err = plan.Read(r, real); !err.empty()) {
            for (GameObject* root : madeRoots) engine.Destroy(*root);
            error = plan.Message(r, err);
            return false;
        }
    // `created` is written only here, so a failed build leaves the caller's vector alone.
    created = std::move(madeRoots);
    return true;
}

}  // namespace lumbre::data
