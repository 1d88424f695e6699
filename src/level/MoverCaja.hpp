#pragma once
// A box that the keyboard key B shoves away from the player while the player stands at it (in its
// trigger area): a force for one physics step, `fuerzaEmpuje` × 150 N along x.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Body;

class MoverCaja final : public Component {
public:
    /// Newtons of the shove per unit of `fuerzaEmpuje`: a 1-kg box leaves at 3 units per second.
    static constexpr float kNewtonsPorEmpuje = 150.0f;

    Ref<Body> rb2d;          // its own, taken at start
    float fuerzaEmpuje = 1;  // push strength

    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(ClassBuilder<MoverCaja>& c);

private:
    // The player seen at the box in the latest physics step, and which side of it they stand on.
    bool jugadorAlLado_ = false;
    float ladoDelJugador_ = 0;
};

}  // namespace lumbre
