#pragma once
// The end-of-level ambush: the heroine's step on it sinks it for a second, then three puffs
// announce three enemies, created at three points and named "ene". While she is dead it goes
// back to its start, re-arms and removes the enemies named "ene", one per frame tick.

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class DesafioFInalDeNivel final : public Component {
public:
    bool elPlayerEstaDentro = false;  // sinking while true
    Prefab enemigo;                   // created at each point
    Prefab particulasEnemigo;         // the puff before each enemy
    Ref<GameObject> puntoA;           // the creation points, used in this order
    Ref<GameObject> puntoB;
    Ref<GameObject> puntoC;
    Ref<GameObject> posicionInicial;  // a marker that keeps the start position

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(ClassBuilder<DesafioFInalDeNivel>& c);

private:
    Routine CorutinaDesafio();
    /// One copy of `plantilla` at each point, in order: enemies are named "ene", puffs removed soon.
    void CrearEnLosPuntos(const Prefab& plantilla, bool comoEnemigo);
};

}  // namespace lumbre
