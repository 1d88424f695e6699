#pragma once
// A platform that drops a moment after the player lands on it and comes back a few seconds later:
// kinematic and solid at rest, dynamic and passing through everything while it falls.

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Body;
class BoxCollider;

class PlataformaFalling final : public Component {
public:
    float fallDelay = 1;     // seconds from the landing to the drop
    float respawnDelay = 5;  // seconds from the drop to the return
    Vec3 startPosition{};    // where it comes back to; its own position at start
    Ref<Body> rb2d;
    Ref<BoxCollider> bc2d;

    void Start() override;
    /// Every touch schedules a return; a touch by the player also schedules the drop.
    void OnCollisionEnter(Collider& other) override;

    void Fall();
    void Respawn();

    static void Describe(ClassBuilder<PlataformaFalling>& c);
};

}  // namespace lumbre
