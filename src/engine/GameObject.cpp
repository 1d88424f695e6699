/*
 * Places scene objects in a tree and links their components to the engine. World positions are
 * worked out by walking up parent_, applying one local transform per level, and the world-space
 * setters convert their value into the parent's frame before storing it locally. Changes to
 * activity, parent, scale and components are reported through world_, which is downcast without a
 * check, so it has to be an engine::Engine. Components pass their routines and delayed calls on to
 * that engine's scheduler.
 */
#include "platform/GameObject.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Access.hpp"
#include "engine/Engine.hpp"

namespace lumbre {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vec2 Rotate(Vec2 p, float degrees) {
    if (degrees == 0.0f) return p;
    const float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
    return {p.x * c - p.y * s, p.x * s + p.y * c};
}

// A zero scale cannot be undone, so that axis becomes 0 instead of spreading infinity or NaN
// through the transforms.
float SafeDiv(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
}  // namespace

GameObject::GameObject(World& world, std::uint64_t id, std::string name)
    : world_(&world), id_(id), name_(std::move(name)) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const GameObject* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

// The engine hears of a switch only if the object is live and its state in the hierarchy really
// changes. Under an inactive parent the flag is stored, but both readings are false and no call is
// made.
void GameObject::SetActive(bool active) {
    if (active_ == active) return;
    const bool was = activeInHierarchy();
    active_ = active;
    const bool now = activeInHierarchy();
    if (!live_ || was == now) return;
    auto& engine = static_cast<engine::Engine&>(*world_);
    if (now)
        engine.OnActivated(*this);
    else
        engine.OnDeactivated(*this);
}

void GameObject::SetParent(GameObject* parent, bool keepWorldPosition) {
    if (parent == parent_) return;
    // An object on its way out stays where it is: its removal owns the whole tree.
    if (removed_ || (parent && parent->removed_)) return;
    for (GameObject* p = parent; p; p = p->parent_)
        if (p == this) return;  // would make a cycle
    // All three depend on the current parent chain, so they are read before Reparent changes it.
    const Vec3 worldPos = position();
    const Vec3 worldScale = lossyScale();
    const float worldRot = rotation();
    auto& engine = static_cast<engine::Engine&>(*world_);
    engine.Reparent(*this, parent);
    if (!keepWorldPosition) return;
    const Vec3 parentScale = parent ? parent->lossyScale() : Vec3{1, 1, 1};
    // Dividing by the new parent's scale keeps the world size: world 2 under a parent of 4 gives
    // local 0.5.
    setLocalScale({SafeDiv(worldScale.x, parentScale.x), SafeDiv(worldScale.y, parentScale.y),
                   SafeDiv(worldScale.z, parentScale.z)});
    setLocalRotation(parent ? worldRot - parent->rotation() : worldRot);
    setPosition(worldPos);
}

// Applies scale, then rotation, then offset, and hands the result to the parent. With scale (2,
// 1), rotation 90 and position (10, 0), the point (1, 0) becomes (2, 0), then (0, 2), then (10,
// 2).
Vec3 GameObject::TransformPoint(Vec3 p) const {
    const Vec2 scaled{p.x * localScale_.x, p.y * localScale_.y};
    const Vec2 r = Rotate(scaled, localRotation_);
    const Vec3 local{localPosition_.x + r.x, localPosition_.y + r.y, localPosition_.z + p.z * localScale_.z};
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse order, outermost ancestor first. An axis with zero scale comes
// back as 0.
Vec3 GameObject::InverseTransformPoint(Vec3 w) const {
    const Vec3 q = parent_ ? parent_->InverseTransformPoint(w) : w;
    const Vec2 r = Rotate({q.x - localPosition_.x, q.y - localPosition_.y}, -localRotation_);
    return {SafeDiv(r.x, localScale_.x), SafeDiv(r.y, localScale_.y),
            SafeDiv(q.z - localPosition_.z, localScale_.z)};
}

void GameObject::setPosition(Vec3 world) { setLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world); }

// Needs a parent. A parent mirrored on one axis reverses the sense of rotation: parent 30 and
// local 20 give 10, not 50. setRotation applies the same sign, so asking for 10 stores 20 again.
float GameObject::RotationUnderParent() const {
    const Vec3 s = parent_->lossyScale();
    const float mirror = (s.x * s.y < 0) ? -1.0f : 1.0f;
    return parent_->rotation() + mirror * localRotation_;
}

void GameObject::setRotation(float worldDegrees) {
    if (!parent_) {
        setLocalRotation(worldDegrees);
        return;
    }
    const Vec3 s = parent_->lossyScale();
    const float mirror = (s.x * s.y < 0) ? -1.0f : 1.0f;
    setLocalRotation(mirror * (worldDegrees - parent_->rotation()));
}

void GameObject::setLocalScale(Vec3 s) {
    // Reported only for a real change, whereas transformWrites_ counts every call.
    if (s != localScale_) static_cast<engine::Engine&>(*world_).ScaleChanged();
    localScale_ = s;
    ++transformWrites_;
}

Vec3 GameObject::ScaleUnderParent() const {
    const Vec3 p = parent_->lossyScale();
    return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner is set before the engine is told, so the component can already reach its object in
    // that call. The reference c outlives the move because only the pointer changes hands.
    ComponentAccess::owner(c) = this;
    components_.push_back(std::move(component));
    static_cast<engine::Engine&>(*world_).OnComponentAdded(*this, c);
    return c;
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (owner_) engine::EngineOf(*this).OnComponentEnabled(*this, on);
}

bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

World& Component::world() const { return owner_->world(); }

// The scheduler runs the first step at once, before this call returns.
void Component::StartRoutine(std::string name, Routine routine) {
    engine::EngineOf(*this).scheduler().Start(*const_cast<Component*>(this), std::move(name), std::move(routine));
}

void Component::StopRoutines(std::string_view name) { engine::EngineOf(*this).scheduler().StopByName(*this, name); }

void Component::StopAllRoutines() { engine::EngineOf(*this).scheduler().StopAll(*this); }

void Component::Invoke(std::string operation, float delaySeconds) {
    engine::EngineOf(*this).scheduler().Invoke(*this, std::move(operation), delaySeconds);
}

}  // namespace lumbre
