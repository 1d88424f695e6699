#pragma once
// The player's ground sensor, on a child object with its own solid shape at the feet: sets the
// player's `grounded`, hides the double-jump object on landing and makes the player ride objects
// tagged "Plataform" by parenting her to them while they touch.

#include "platform/Body.hpp"
#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Collider;
class PlayerController;

class CheckGround final : public Component {
public:
    Ref<PlayerController> player;  // found at start on the nearest parent
    Ref<Body> rb2d;                // found at start on the nearest parent

    void Start() override;
    void OnCollisionEnter(Collider& other) override;
    void OnCollisionStay(Collider& other) override;
    void OnCollisionExit(Collider& other) override;

    static void Describe(ClassBuilder<CheckGround>& c);
};

}  // namespace lumbre
