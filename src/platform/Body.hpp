#pragma once
// A 2D physics body on a scene object. Units are metres (1 tile), gravity (0, -9.81) × gravityScale.
// Shapes on this object and on children without a body of their own belong to it.

#include <memory>

#include "platform/Component.hpp"
#include "platform/FieldTraits.hpp"
#include "platform/Math.hpp"

namespace lumbre {

enum class BodyType { Dynamic, Kinematic, Static };
template <> struct EnumNames<BodyType> {
    static constexpr std::array<std::string_view, 3> names = {"dynamic", "kinematic", "static"};
};

template <class C> class ClassBuilder;

class Body final : public Component {
public:
    Body();
    ~Body() override;

    // Data fields, read when the body is made (at its first use); while running use the setters.
    BodyType type = BodyType::Dynamic;
    float mass = 1.0f;          // kg; the shapes' density is derived from it
    float gravityScale = 1.0f;
    float linearDrag = 0.0f;    // linear damping
    bool fixedRotation = true;
    bool bullet = false;        // continuous collision for fast bodies

    Vec2 velocity() const;
    void setVelocity(Vec2 v);
    /// A force for the coming physics step only.
    void AddForce(Vec2 force);
    /// Changes the velocity at once by impulse / mass.
    void AddImpulse(Vec2 impulse);
    void setType(BodyType t);
    void setGravityScale(float g);
    float angularVelocity() const;
    void setAngularVelocity(float radiansPerSecond);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(ClassBuilder<Body>& c);

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace lumbre
