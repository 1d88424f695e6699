#pragma once
// Collision shapes. Each is solid or a trigger and can be switched on and off (setEnabled) or
// turned into a trigger while running. Events go to the components of the shape's own object.

#include <memory>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Math.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Body;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    /// Set in data; while running use setTrigger, which reports the exits of the old kind at once.
    bool isTrigger = false;
    Vec2 offset{};            // centre of the shape in the object's local space
    float friction = 0.0f;    // platformer default: no sticking to walls; a pair takes the larger
    float restitution = 0.0f;

    void setTrigger(bool trigger);
    /// The body this shape belongs to: its own object's, or the nearest parent's.
    Body* attachedBody() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
};

class BoxCollider final : public Collider {
public:
    Vec2 size{1, 1};
    static void Describe(ClassBuilder<BoxCollider>& c);
};

class CircleCollider final : public Collider {
public:
    float radius = 0.5f;
    static void Describe(ClassBuilder<CircleCollider>& c);
};

/// A vertical capsule of the given total width and height (horizontal when width > height).
class CapsuleCollider final : public Collider {
public:
    Vec2 size{0.5f, 1.0f};
    static void Describe(ClassBuilder<CapsuleCollider>& c);
};

/// A convex polygon, points in local space (3 to 8; the convex hull of the points is used).
class PolygonCollider final : public Collider {
public:
    std::vector<Vec2> points;
    static void Describe(ClassBuilder<PolygonCollider>& c);
};

/// A chain of edges for tile ground (no snagging on tile seams). Edges collide on one side only:
/// walking along an open chain the solid side is on the right, so a ground surface runs left to
/// right; a loop is solid inside whatever its winding.
class EdgeChainCollider final : public Collider {
public:
    std::vector<Vec2> points;
    bool loop = false;
    static void Describe(ClassBuilder<EdgeChainCollider>& c);
};

/// A hinge between this object's body and another's (the chain of a chain ball).
class HingeJoint final : public Component {
public:
    HingeJoint();
    ~HingeJoint() override;
    Ref<Body> connectedBody;   // null = anchored to the world
    Vec2 anchor{};             // in this object's local space
    Vec2 connectedAnchor{};    // in the connected body's local space (world space when anchored)

    void Start() override;
    void OnDestroy() override;
    static void Describe(ClassBuilder<HingeJoint>& c);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace lumbre
