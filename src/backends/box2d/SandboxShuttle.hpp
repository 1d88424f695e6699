#pragma once
// For the physics sandbox: moves its object by code every physics step, back and forth between
// where it starts and `travel` away, the way the levels' moving platforms do.

#include "platform/Component.hpp"
#include "platform/Math.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class SandboxShuttle final : public Component {
public:
    Vec2 travel{4, 0};   // from the start to the far end, in world units
    float speed = 1.5f;  // units per second

    void Start() override;
    void FixedUpdate() override;

    static void Describe(ClassBuilder<SandboxShuttle>& c);

private:
    Vec3 start_{};
    bool outward_ = true;
};

}  // namespace lumbre
