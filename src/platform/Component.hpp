#pragma once
// Base of every component: the engine's hooks, the enabled flag, routines and delayed calls.

#include <string>
#include <string_view>
#include <variant>

#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

class GameObject;
class World;
class Collider;
struct ClassInfo;

/// The one argument an operation called by name may take.
using Arg = std::variant<std::monostate, int, float, bool, std::string>;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Hooks, called by the engine. Awake and Start run once; the others while enabled and active.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void FixedUpdate() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Called once when the component's object is removed (or the component itself).
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionStay(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}

    bool enabled() const { return enabled_; }
    /// Switching off calls OnDisable at once (a collider reports its exits at once).
    void setEnabled(bool on);
    /// Enabled, and its object is active in the hierarchy.
    bool isActiveAndEnabled() const;

    GameObject& gameObject() const { return *owner_; }
    World& world() const;
    const Lifetime& refLifetime() const { return lifetime_; }  // named apart from any component field
    /// The registered class of this component (null for unregistered test classes).
    const ClassInfo* classInfo() const { return classInfo_; }

    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren() const;
    template <class T> T* GetComponentInParent() const;

    /// Starts a routine under a name; its first step runs before this call returns.
    void StartRoutine(std::string name, Routine routine);
    /// Stops every run of the routines started under `name` on this component.
    void StopRoutines(std::string_view name);
    void StopAllRoutines();
    /// Calls the operation `operation` (no argument) of this component after `delaySeconds` of game time.
    void Invoke(std::string operation, float delaySeconds);

private:
    friend struct ComponentAccess;  // the engine's bookkeeping
    GameObject* owner_ = nullptr;
    const ClassInfo* classInfo_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool destroyed_ = false;
    Lifetime lifetime_;
};

}  // namespace lumbre
