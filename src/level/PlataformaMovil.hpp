#pragma once
// A platform that shuttles for ever between where it starts and where its target marker starts,
// chasing the marker, which it moves to the other end each time it catches it.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class PlataformaMovil final : public Component {
public:
    Ref<GameObject> target;  // detached from its parent at start
    float speed = 0.9f;      // units per second
    Vec3 start{};            // its own position at start
    Vec3 end{};              // the target's position at start

    void Start() override;
    void FixedUpdate() override;

    static void Describe(ClassBuilder<PlataformaMovil>& c);
};

}  // namespace lumbre
