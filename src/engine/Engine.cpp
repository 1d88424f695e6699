/*
 * Runs the game: keeps the tree of scene objects, wakes, starts, ticks and removes their
 * components, and replaces one scene with another. Frame drives this in a fixed order of input,
 * clocks, physics steps, starts, update passes, routines, services and rendering, with removals
 * and requested scene loads last. Component callbacks may change the tree, so waking, activation
 * and messages work from handles gathered beforehand and checked before use. Whatever changes the
 * tree, activation or enabling calls TreeChanged, which drops the cached object order and pass
 * lists that the lookups and RunPass read.
 */
#include "engine/Engine.hpp"

#include "platform/Assists.hpp"

#include <algorithm>
#include <cmath>

#include "engine/Access.hpp"

namespace lumbre::engine {

namespace {
constexpr int kMaxPhysicsStepsPerFrame = 5;     // a long stall does not snowball into more stalls
constexpr std::int64_t kShakeFadeUs = 500'000;  // a camera impulse dies away in half a second
constexpr std::int64_t kSettingsSaveIntervalUs = 1'000'000;

// Zero, negative and NaN delays all give 0. Rounding matters because 0.02f is slightly below 0.02:
// cutting off the fraction would give 19999 instead of 20000.
std::int64_t ToMicros(float seconds) {
    return seconds > 0 ? static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1e6)) : 0;
}
}  // namespace

Engine::Engine(Services services, EngineOptions options)
    : services_(std::move(services)),
      options_(std::move(options)),
      scheduler_([this](Component& c, const std::string& op) { CallOperation(c, op, {}); }) {}

// Removal happens here, while the services and the scheduler still exist, because OnDisable and
// OnDestroy may use them. Persistent objects go too.
Engine::~Engine() { RemoveAll(); }

void Engine::RemoveAll() {
    // A copy, since RemoveNow takes each root out of roots_.
    const std::vector<GameObject*> roots(roots_.objects().begin(), roots_.objects().end());
    for (GameObject* root : roots) RemoveNow(*root);
}

// --- objects -----------------------------------------------------------------------------------

GameObject& Engine::NewObject(std::string name, GameObject* parent) {
    TreeChanged();
    auto made = std::make_unique<GameObject>(*this, nextId_++, std::move(name));
    GameObject& o = *made;
    owned_.emplace(&o, std::move(made));
    if (parent) {
        GameObjectAccess::parent(o) = parent;
        GameObjectAccess::children(*parent).push_back(&o);
    } else {
        roots_.Add(&o);
    }
    return o;
}

GameObject& Engine::CreateObject(std::string name, GameObject* parent) {
    GameObject& o = NewObject(std::move(name), parent);
    // A live object wakes its components as they are added. Objects from NewObject are not live,
    // so a loader can finish the whole tree before Awaken wakes it.
    GameObjectAccess::live(o) = true;
    return o;
}

void Engine::Reparent(GameObject& object, GameObject* parent) {
    TreeChanged();
    Unlink(object);
    GameObjectAccess::parent(object) = parent;
    if (parent)
        GameObjectAccess::children(*parent).push_back(&object);
    else
        roots_.Add(&object);
    // Persistence belongs to top-level objects, because a scene load looks only at roots. Below a
    // parent, the object shares the fate of that parent's root.
    if (parent) {
        GameObjectAccess::persistent(object) = false;
        persistent_.erase(std::remove(persistent_.begin(), persistent_.end(), &object), persistent_.end());
    }
}

void Engine::Unlink(GameObject& object) {
    GameObject* parent = object.parent();
    // The object's own parent pointer stays as it was: Reparent overwrites it next, and RemoveNow
    // deletes the object.
    if (!parent) return roots_.Remove(&object);
    auto& siblings = GameObjectAccess::children(*parent);
    if (auto at = FindFromBothEnds(siblings, &object); at != siblings.end()) siblings.erase(at);
}

void Engine::CollectTree(GameObject& root, std::vector<GameObject*>& out) {
    out.push_back(&root);
    for (GameObject* child : root.children()) CollectTree(*child, out);
}

const std::vector<GameObject*>& Engine::objectOrder() {
    if (!objectOrder_) {
        objectOrder_.emplace();
        objectOrder_->reserve(owned_.size());
        for (GameObject* root : roots_.objects()) CollectTree(*root, *objectOrder_);
    }
    return *objectOrder_;
}

std::vector<GameObject*> Engine::Roots() { return {roots_.objects().begin(), roots_.objects().end()}; }

GameObject* Engine::Find(std::string_view name) {
    for (GameObject* o : objectOrder())
        if (o->name() == name && o->activeInHierarchy() && !o->removed()) return o;
    return nullptr;
}

GameObject* Engine::FindWithTag(std::string_view tag) {
    for (GameObject* o : objectOrder())
        if (o->tag() == tag && o->activeInHierarchy() && !o->removed()) return o;
    return nullptr;
}

std::vector<GameObject*> Engine::FindAllWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    for (GameObject* o : objectOrder())
        if (o->tag() == tag && o->activeInHierarchy() && !o->removed()) out.push_back(o);
    return out;
}

GameObject* Engine::Instantiate(const Prefab& prefab, Vec3 position, float rotationDegrees) {
    if (!prefab || !sceneSource_) {
        log().Write("No se puede crear una copia: la plantilla '" + prefab.path + "' no existe");
        return nullptr;
    }
    std::string error;
    GameObject* root = sceneSource_->BuildPrefab(*this, prefab, position, rotationDegrees, error);
    if (!root) {
        log().Write(error);
        return nullptr;
    }
    // Awake and OnEnable have run by the time the caller gets the copy; Start waits for RunStarts.
    // A copy that calls Destroy on itself in Awake is only queued, so the pointer returned is
    // still good for this frame.
    Awaken({root});
    return root;
}

void Engine::Destroy(GameObject& object, float delaySeconds) {
    if (GameObjectAccess::removalRequested(object) || object.removed()) return;  // the first request holds
    GameObjectAccess::removalRequested(object) = true;
    // Delays count game time, so they stand still while the game is paused. Even without a delay
    // the object lasts until ApplyRemovals at the end of the frame.
    if (delaySeconds <= 0)
        pendingRemoval_.emplace_back(&object);
    else
        timedRemovals_.push_back({gameUs_ + ToMicros(delaySeconds), Ref<GameObject>(&object)});
}

void Engine::DontDestroyOnLoad(GameObject& object) {
    // LoadSceneNow decides by root, so marking a child keeps its whole tree.
    GameObject* root = &object;
    while (root->parent()) root = root->parent();
    if (root->persistent()) return;
    GameObjectAccess::persistent(*root) = true;
    persistent_.push_back(root);
}

void Engine::SendMessage(GameObject& target, std::string_view operation, const Arg& arg) {
    // Receivers are chosen before the first call, because an operation may add or remove
    // components. Components that lack the operation are passed over silently; CallOperation would
    // log them.
    std::vector<Ref<Component>> receivers;
    for (auto& c : target.components())
        if (c->classInfo() && c->classInfo()->operation(operation)) receivers.emplace_back(c.get());
    for (auto& r : receivers)
        if (Component* c = r.get()) CallOperation(*c, operation, arg);
}

bool Engine::CallOperation(Component& component, std::string_view operation, const Arg& arg) {
    const ClassInfo* info = component.classInfo();
    const OperationInfo* op = info ? info->operation(operation) : nullptr;
    if (!op) {
        log().Write("La operación '" + std::string(operation) + "' no existe en " +
                    (info ? info->name : std::string("el componente")) + " de '" + component.gameObject().name() + "'");
        return false;
    }
    if (!op->call(component, arg)) {
        log().Write("La operación '" + std::string(operation) + "' de " + info->name +
                    " recibió un argumento de otro tipo");
        return false;
    }
    return true;
}

// --- lifecycle ---------------------------------------------------------------------------------

void Engine::OnComponentAdded(GameObject& object, Component& component) {
    TreeChanged();
    if (!ComponentAccess::classInfo(component))
        ComponentAccess::classInfo(component) = registry_.Find(std::type_index(typeid(component)));
    // On an object that is not live or not active the component stays asleep until Awaken or
    // OnActivated reaches it.
    if (GameObjectAccess::live(object) && object.activeInHierarchy()) WakeComponent(component);
}

void Engine::WakeComponent(Component& c) {
    if (ComponentAccess::awoken(c)) return;
    // Set before Awake, so an Awake that leads back here does not wake the component twice.
    ComponentAccess::awoken(c) = true;
    Ref<Component> alive(&c);
    c.Awake();
    // Awake may have removed, disabled or deactivated its own component. In the last two cases
    // OnEnable and the queued start come later, from OnComponentEnabled or OnActivated.
    if (!alive || !c.enabled() || !c.gameObject().activeInHierarchy()) return;
    c.OnEnable();
    if (alive) pendingStart_.emplace_back(&c);
}

void Engine::Awaken(const std::vector<GameObject*>& roots) {
    TreeChanged();  // the builder gave these objects their components and flags without telling
    std::vector<GameObject*> objects;
    for (GameObject* root : roots) CollectTree(*root, objects);
    std::vector<Component*> order;
    for (GameObject* o : objects) {
        GameObjectAccess::live(*o) = true;
        if (!o->activeInHierarchy()) continue;
        for (auto& c : o->components()) order.push_back(c.get());
    }
    // Lower execution order wakes first, and the stable sort keeps tree order among equals: orders
    // 0, -10, 0 wake as second, first, third. A component without class info counts as 0.
    // WakeComponent runs Awake and OnEnable together, so one component's OnEnable can precede a
    // later one's Awake.
    std::stable_sort(order.begin(), order.end(), [](Component* a, Component* b) {
        const int oa = a->classInfo() ? a->classInfo()->executionOrder : 0;
        const int ob = b->classInfo() ? b->classInfo()->executionOrder : 0;
        return oa < ob;
    });
    std::vector<Ref<Component>> refs(order.begin(), order.end());
    for (auto& r : refs)
        if (Component* c = r.get()) WakeComponent(*c);
}

void Engine::OnActivated(GameObject& object) {
    TreeChanged();
    std::vector<Ref<Component>> targets;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    // Objects that are switched off themselves, or lie under one that is, stay asleep. If
    // something above `object` is inactive, nothing is gathered at all.
    for (GameObject* o : tree)
        if (o->activeInHierarchy())
            for (auto& c : o->components()) targets.emplace_back(c.get());
    for (auto& r : targets) {
        Component* c = r.get();
        if (!c) continue;
        if (!ComponentAccess::awoken(*c)) {
            WakeComponent(*c);
        } else if (c->enabled() && c->gameObject().activeInHierarchy()) {
            c->OnEnable();
            // A component that has already started gets OnEnable again on each activation, but
            // Start runs only once.
            if (r && !ComponentAccess::started(*c)) pendingStart_.push_back(r);
        }
    }
}

void Engine::OnDeactivated(GameObject& object) {
    TreeChanged();
    std::vector<Ref<Component>> targets;
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    for (GameObject* o : tree) {
        // Objects already inactive below were disabled when they went inactive.
        bool wasActive = true;
        // The walk stops short of `object`, so its own flag does not matter: it may be off
        // already, or still on when RemoveNow calls. With A over B over C and B switched off,
        // deactivating A disables A's components only.
        for (GameObject* p = o; p != &object; p = p->parent())
            if (!p->activeSelf()) wasActive = false;
        if (!wasActive) continue;
        for (auto& c : o->components()) targets.emplace_back(c.get());
    }
    for (auto& r : targets)
        if (Component* c = r.get(); c && ComponentAccess::awoken(*c) && c->enabled()) c->OnDisable();
}

void Engine::OnComponentEnabled(Component& c, bool enabled) {
    TreeChanged();
    // Without a callback now, the new flag still takes effect later: WakeComponent and OnActivated
    // both read enabled().
    if (!ComponentAccess::awoken(c) || !c.gameObject().activeInHierarchy()) return;
    if (enabled) {
        c.OnEnable();
        if (!ComponentAccess::started(c)) pendingStart_.emplace_back(&c);
    } else {
        c.OnDisable();
    }
}

// An object removed at the end of this frame (a copy that removed itself at wake) never starts,
// and so never ticks.
bool Engine::DueForRemoval(const GameObject& object) const {
    // Parents count too, since removal takes the tree below them. A delayed removal that is not
    // yet due does not count, so such an object starts meanwhile.
    for (const GameObject* o = &object; o; o = o->parent())
        for (const Ref<GameObject>& due : pendingRemoval_)
            if (due.get() == o) return true;
    return false;
}

void Engine::RunStarts() {
    // Indexed, because a Start that creates objects appends to this list and may move it; those
    // additions start in this same run. Entries skipped as disabled or inactive are dropped by the
    // clear below and queued again when they are next enabled.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].get();
        if (!c || ComponentAccess::started(*c) || !c->isActiveAndEnabled()) continue;
        if (DueForRemoval(c->gameObject())) continue;
        ComponentAccess::started(*c) = true;
        // Pass lists hold only started components, so a start makes them out of date.
        TreeChanged();
        c->Start();
    }
    pendingStart_.clear();
}

void Engine::RunPass(Pass pass) {
    // Both tables follow the order of Pass, whose value is the index into them and into
    // passLists_.
    static constexpr bool ClassInfo::*kHas[] = {&ClassInfo::hasFixedUpdate, &ClassInfo::hasUpdate,
                                                &ClassInfo::hasLateUpdate};
    static constexpr void (Component::*kHook[])() = {&Component::FixedUpdate, &Component::Update,
                                                     &Component::LateUpdate};
    const auto index = static_cast<std::size_t>(pass);
    auto& cached = passLists_[index];
    if (!cached) {
        auto list = std::make_shared<std::vector<PassTarget>>();
        for (GameObject* o : objectOrder()) {
            if (!o->activeInHierarchy()) continue;
            for (auto& c : o->components()) {
                // Without class info there is no telling which hooks the class has, so the
                // component is listed for every pass.
                const ClassInfo* info = c->classInfo();
                if (c->enabled() && ComponentAccess::started(*c) && (!info || info->*kHas[index]))
                    list->push_back({c.get(), Ref<Component>(c.get())});
            }
        }
        cached = std::move(list);
    }
    // Holding the list keeps it alive when a hook changes the tree and TreeChanged resets the
    // cached one. Components that appear during the pass are not in it and wait for a later pass.
    const std::shared_ptr<const std::vector<PassTarget>> targets = cached;
    const std::uint64_t changesAtStart = treeChanges_;
    const auto hook = kHook[index];
    // Until something changes during the pass, every listed component is still there, active and
    // enabled: a list is dropped at every change, and removal is one.
    for (const PassTarget& t : *targets) {
        // The count only grows, so the first change switches the rest of the pass to the slower,
        // checked path.
        if (treeChanges_ == changesAtStart) (t.component->*hook)();
        else if (Component* c = t.handle.get(); c && c->isActiveAndEnabled()) (c->*hook)();
    }
}

// --- removal -----------------------------------------------------------------------------------

void Engine::RemoveNow(GameObject& object) {
    std::vector<GameObject*> tree;
    CollectTree(object, tree);
    const bool active = object.activeInHierarchy();
    // Marked before any callback runs, so Find and the tag lookups already skip the whole tree
    // during OnDisable and OnDestroy.
    for (GameObject* o : tree) GameObjectAccess::removed(*o) = true;
    if (active) OnDeactivated(object);
    for (GameObject* o : tree)
        for (auto& c : o->components()) {
            scheduler_.StopAll(*c);
            // A component that never woke gets no OnDestroy, and the flag prevents a second call.
            if (ComponentAccess::awoken(*c) && !ComponentAccess::destroyed(*c)) {
                ComponentAccess::destroyed(*c) = true;
                c->OnDestroy();
            }
            ComponentAccess::lifetime(*c).end();
        }
    // Object handles end only after every OnDestroy, so those callbacks can still follow handles
    // to other objects of the tree.
    for (GameObject* o : tree) GameObjectAccess::lifetime(*o).end();

    Unlink(object);
    persistent_.erase(std::remove(persistent_.begin(), persistent_.end(), &object), persistent_.end());
    // Children first, so no object outlives the parent it points to.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        auto owned = owned_.find(*it);
        if (owned == owned_.end()) continue;
        // The object leaves the map before it is destroyed, and its components go while the object
        // they belong to is still whole.
        std::unique_ptr<GameObject> doomed = std::move(owned->second);
        owned_.erase(owned);
        GameObjectAccess::components(*doomed).clear();
    }
    TreeChanged();  // after the last callback that may have walked the tree
}

void Engine::ApplyRemovals() {
    for (auto& t : timedRemovals_)
        if (t.object && t.dueUs <= gameUs_) pendingRemoval_.push_back(t.object);
    std::erase_if(timedRemovals_, [this](const TimedRemoval& t) { return !t.object || t.dueUs <= gameUs_; });
    std::vector<Ref<GameObject>> doomed;
    // Swapped out first: removals requested by callbacks in the loop below collect in the emptied
    // list and wait for the next frame.
    doomed.swap(pendingRemoval_);
    // The handle is empty when an earlier entry already took this object along, as with a parent
    // and child both destroyed in one frame.
    for (auto& r : doomed)
        if (GameObject* o = r.get()) {
            LetRidersGo(*o);
            RemoveNow(*o);
        }
}

// Riders below a removed object stay in the scene at their world position, with whatever they
// carry; a rider that is itself due for removal goes with it.
void Engine::LetRidersGo(GameObject& object) {
    // A copy, because SetParent changes the child list being walked.
    const std::vector<GameObject*> children = object.children();
    for (GameObject* child : children) {
        // A delayed removal counts as requested here, so such a rider is removed now, with its
        // carrier. The search then continues below it for riders of its own.
        if (child->ridesParent() && !GameObjectAccess::removalRequested(*child)) {
            child->SetParent(nullptr);
            child->setRidesParent(false);
        } else {
            LetRidersGo(*child);
        }
    }
}

// --- scenes ------------------------------------------------------------------------------------

void Engine::setSceneSource(std::unique_ptr<SceneSource> source) {
    sceneSource_ = std::move(source);
    sceneOrder_ = sceneSource_ ? sceneSource_->SceneOrder() : std::vector<std::string>{};
}

int Engine::activeSceneIndex() const {
    // Gives -1 before the first load and for a scene loaded by a name that is not in the list.
    auto it = std::find(sceneOrder_.begin(), sceneOrder_.end(), sceneName_);
    return it == sceneOrder_.end() ? -1 : static_cast<int>(it - sceneOrder_.begin());
}

void Engine::LoadScene(std::string_view name) {
    // Only noted here; ApplySceneLoad acts at the end of the frame. Of several requests in one
    // frame, the last wins.
    requestedScene_ = std::string(name);
    sceneRequested_ = true;
}

void Engine::LoadScene(int index) {
    if (index < 0 || index >= sceneCount()) {
        log().Write("No hay escena en la posición " + std::to_string(index) + " de la lista");
        return;
    }
    LoadScene(sceneOrder_[static_cast<std::size_t>(index)]);
}

bool Engine::LoadSceneNow(std::string_view name, std::string* error) {
    std::string why;
    std::vector<GameObject*> newRoots;
    // Taken before the build, which adds the new roots beside the old ones. Building first means a
    // failure leaves the current scene untouched.
    const std::vector<GameObject*> oldRoots(roots_.objects().begin(), roots_.objects().end());
    const bool built = sceneSource_ && sceneSource_->BuildScene(*this, name, newRoots, why);
    if (!built) {
        if (!sceneSource_) why = "no scene source";
        log().Write("No se pudo cargar la escena '" + std::string(name) + "': " + why);
        if (error) *error = why;
        return false;
    }
    for (GameObject* root : oldRoots)
        if (!root->persistent()) RemoveNow(*root);
    pendingRemoval_.clear();
    // A new scene takes its first physics step in its first frame, whatever ran before it, so it
    // plays the same in any run and its first frame already shows it stepped (the camera placed).
    // (One microsecond short of a step: a scene loaded while paused does not step.)
    accumulatorUs_ = kFixedStepUs - 1;
    sceneName_ = std::string(name);
    // Earlier loads of the same scene, counted before this one is recorded: 0 on the first visit,
    // 2 on the third.
    const auto visit = std::count_if(sceneHistory_.begin(), sceneHistory_.end(),
                                     [&](const SceneLoadRecord& r) { return r.name == sceneName_; });
    random().BeginScene(sceneName_, static_cast<int>(visit));
    sceneHistory_.push_back({sceneName_, static_cast<double>(realUs_) / 1e6});
    settings().Save();
    // Last, so that Awake sees the new scene's name, history and random sequence.
    Awaken(newRoots);
    return true;
}

void Engine::ApplySceneLoad() {
    if (!sceneRequested_) return;
    // Cleared before loading, so a LoadScene call from an Awake in the new scene is kept for the
    // next frame's end.
    sceneRequested_ = false;
    LoadSceneNow(requestedScene_);
}

// --- the frame ---------------------------------------------------------------------------------

void Engine::setTimeScale(float scale) { time_.timeScale = std::max(0.0f, scale); }

// Impulses do not add up; the stronger one holds: 0.2 during a shake of 0.3 changes nothing.
void Engine::CameraImpulse(float strength) { shakeStrength_ = std::max(shakeStrength_, strength); }

void Engine::UpdateShake(float dt) {
    if (shakeStrength_ <= 0) {
        shakeOffset_ = {};
        return;
    }
    auto next = [this] {
        // A small generator of its own, with a fixed seed, leaves the game's Random sequence
        // alone. The top 24 bits fit a float exactly and are mapped to -1 up to just below 1.
        shakeSeed_ = shakeSeed_ * 1664525u + 1013904223u;
        return static_cast<float>(shakeSeed_ >> 8) / static_cast<float>(1u << 24) * 2.0f - 1.0f;
    };
    shakeOffset_ = {next() * shakeStrength_, next() * shakeStrength_};
    // The loss is twice the remaining strength per second plus a constant 0.1, which brings it to
    // exactly zero. A strength of 1 after 0.02 s is 1 - 0.04 - 0.002 = 0.958.
    shakeStrength_ = std::max(0.0f, shakeStrength_ - dt * 1e6f / static_cast<float>(kShakeFadeUs) * shakeStrength_ -
                                         dt * 0.1f);
}

void Engine::Frame(std::int64_t realMicros) {
    ++time_.frameCount;
    if (beforeFrame) beforeFrame(*this);
    if (presenter_) presenter_->PollEvents(*this);
    input_.BeginFrame();

    // The assist game speed slows game time as a whole; the time scale (pause) comes on top.
    const double speed = assists::SpeedPercent(settings()) / 100.0;
    // At half speed, 20000 real microseconds become 10000 of game time, so physics steps every
    // second frame. A time scale of 0 gives 0: no steps run, but Update still does, with a
    // deltaTime of 0.
    const auto gameMicros =
        static_cast<std::int64_t>(std::llround(static_cast<double>(realMicros) * time_.timeScale * speed));
    realUs_ += realMicros;
    gameUs_ += gameMicros;
    time_.deltaTime = static_cast<float>(gameMicros) / 1e6f;
    time_.unscaledDeltaTime = static_cast<float>(realMicros) / 1e6f;
    time_.time = static_cast<double>(gameUs_) / 1e6;
    time_.realtime = static_cast<double>(realUs_) / 1e6;
    time_.fixedDeltaTime = static_cast<float>(kFixedStepUs) / 1e6f;
    scheduler_.SetClocks(gameUs_, realUs_, time_.frameCount);

    accumulatorUs_ += gameMicros;
    // What is left below one step carries over: 50000 from an empty accumulator runs two steps and
    // keeps 10000. On a sixth turn the rest is dropped, so a 300000 stall runs five steps and
    // physics falls behind game time.
    for (int steps = 0; accumulatorUs_ >= kFixedStepUs; ++steps) {
        accumulatorUs_ -= kFixedStepUs;
        if (steps >= kMaxPhysicsStepsPerFrame) {
            accumulatorUs_ = 0;
            break;
        }
        // Repeated for each step, so an object created in one step has started before the next
        // FixedUpdate.
        RunStarts();
        RunPass(Pass::FixedUpdate);
        if (physics_) physics_->Step(time_.fixedDeltaTime);
    }

    RunStarts();
    RunPass(Pass::Update);
    RunPass(Pass::LateUpdate);
    focus_.Frame(*this);
    scheduler_.ResumeDue();
    for (FrameService* service : frameServices_) service->OnFrame(*this);
    // Real time, so a shake also fades while the game is paused.
    UpdateShake(time_.unscaledDeltaTime);
    if (presenter_) presenter_->Render(*this);
    ApplyRemovals();
    ApplySceneLoad();
    // Measured in real time, so changed settings are also saved during a pause.
    if (realUs_ - lastSettingsSaveUs_ >= kSettingsSaveIntervalUs) {
        lastSettingsSaveUs_ = realUs_;
        settings().Save();
    }
}

}  // namespace lumbre::engine
