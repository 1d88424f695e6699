#pragma once
// The exit door: while the player stands at it the second song fades; the action button B there
// opens it once: the heroine vanishes, the end-of-level sequence starts and the game is saved.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;

class PuertaFinalDeNivel final : public Component {
public:
    Ref<Animator> anim;        // takes the bool "Abierto"
    bool estaEnPuerta = false;  // the player is inside the door's trigger area
    bool abrio = false;         // opened; it opens once

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(ClassBuilder<PuertaFinalDeNivel>& c);

private:
    void Abrir();
};

}  // namespace lumbre
