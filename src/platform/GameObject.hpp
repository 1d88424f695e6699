#pragma once
// A scene object: name, tag, active flag, parent and children, a 2D transform and its components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Math.hpp"

namespace lumbre {

class GameObject {
public:
    GameObject(World& world, std::uint64_t id, std::string name);
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    std::uint64_t id() const { return id_; }
    World& world() const { return *world_; }
    const Lifetime& refLifetime() const { return lifetime_; }  // named apart from any component field

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    /// Activating wakes and starts components that never ran; deactivating disables them at once.
    void SetActive(bool active);
    /// Kept across scene loads.
    bool persistent() const { return persistent_; }
    /// Removal has been applied or is due at the end of this frame.
    bool removed() const { return removed_; }

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    /// Re-parents (null = top level of the scene), keeping the world position by default.
    void SetParent(GameObject* parent, bool keepWorldPosition = true);
    /// A rider (the heroine standing on a platform) is only carried by its parent: when the parent
    /// is removed, the rider is let go at its world position instead of going with it.
    bool ridesParent() const { return ridesParent_; }
    void setRidesParent(bool rides) { ridesParent_ = rides; }

    // Transform. Rotation is about z, in degrees. A negative x scale mirrors the children too.
    Vec3 localPosition() const { return localPosition_; }
    void setLocalPosition(Vec3 p) {
        localPosition_ = p;
        ++transformWrites_;
    }
    Vec3 localScale() const { return localScale_; }
    void setLocalScale(Vec3 s);
    float localRotation() const { return localRotation_; }
    void setLocalRotation(float degrees) {
        localRotation_ = degrees;
        ++transformWrites_;
    }
    /// Counts writes to the local transforms of this object and its parents. While it and the
    /// engine's tree count stay the same, the world transform is what it was.
    std::uint64_t transformWrites() const {
        std::uint64_t writes = 0;
        for (const GameObject* o = this; o; o = o->parent_) writes += o->transformWrites_;
        return writes;
    }
    // The world transform is asked for many times a step (physics, drawing); a top-level object
    // answers inline with its own.
    Vec3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
    void setPosition(Vec3 world);
    float rotation() const { return parent_ ? RotationUnderParent() : localRotation_; }
    void setRotation(float worldDegrees);
    /// Product of the scales of this object and its parents.
    Vec3 lossyScale() const { return parent_ ? ScaleUnderParent() : localScale_; }
    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;
    /// Moves by a delta in world space.
    void Translate(Vec3 delta) { setPosition(position() + delta); }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(AddComponent(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// Adds a component; while the scene runs and the object is active it wakes at once.
    Component& AddComponent(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// The component as a T, or null. A class nothing derives from is recognised by its exact
    /// type, which costs less than a cast that searches the class tree.
    template <class T>
    static T* As(Component* c) {
        if constexpr (std::is_final_v<T>) return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else return dynamic_cast<T*>(c);
    }
    /// First component of type T on this object (enabled or not).
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = As<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (auto* t = As<T>(c.get())) out.push_back(t);
        return out;
    }
    /// First T on this object or, depth first, on its active children.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (auto* t = GetComponent<T>()) return t;
        for (auto* child : children_) {
            if (!includeInactive && !child->activeSelf()) continue;
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o; o = o->parent_)
            if (auto* t = o->GetComponent<T>()) return t;
        return nullptr;
    }

private:
    float RotationUnderParent() const;
    Vec3 ScaleUnderParent() const;

    friend struct GameObjectAccess;  // the engine's bookkeeping
    World* world_;
    std::uint64_t id_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool active_ = true;
    bool removed_ = false;
    bool live_ = false;        // woken by the engine; components added later wake at once
    bool persistent_ = false;
    bool removalRequested_ = false;
    bool ridesParent_ = false;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Vec3 localPosition_{};
    Vec3 localScale_{1, 1, 1};
    float localRotation_ = 0;
    std::uint64_t transformWrites_ = 0;  // writes to the three above
    std::vector<std::unique_ptr<Component>> components_;
    Lifetime lifetime_;
};

template <class T> T* Component::GetComponent() const { return owner_->GetComponent<T>(); }
template <class T> T* Component::GetComponentInChildren() const { return owner_->GetComponentInChildren<T>(); }
template <class T> T* Component::GetComponentInParent() const { return owner_->GetComponentInParent<T>(); }

}  // namespace lumbre
