#pragma once
// The start of the boss fight: the boss and the pickup the heroine fights it with are hidden
// until she steps on this trigger area; then both appear while she is held still for 5 s.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class BoxCollider;

class DesafioDeNivel5 final : public Component {
public:
    Ref<GameObject> enemigoFinal;               // the boss
    Ref<GameObject> objetoParaAtacarAlEnemigo;  // the pickup
    Ref<BoxCollider> boxCol;                    // its own trigger area, taken at start

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    /// Re-arms the trigger area while the player is dead.
    void ReestablecerPartida();

    static void Describe(ClassBuilder<DesafioDeNivel5>& c);

private:
    Routine AparicionEnemigo();
};

}  // namespace lumbre
