#pragma once
// A nightmare that waits at its home point until the heroine enters its trigger area, then chases
// her with its attack animation and drifts back home once she leaves.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class AudioSource;

class EnemigoPesadilla final : public Component {
public:
    Ref<Animator> anim;  // "PrepAtaque", "Ataque", "TerAtaque"
    bool estaEnRango = false;  // the heroine is inside the trigger area
    float radioDeVision = 0;   // for the level designer's eye only; the trigger area decides
    float velocidad = 0;       // chase and return speed, units per second
    Ref<GameObject> player;    // the object tagged "Player", found at start
    Vec3 posicionInicial{};    // home; its own position at start
    Ref<AudioSource> audioEnemigo;  // plays when the heroine comes into range

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(ClassBuilder<EnemigoPesadilla>& c);
};

}  // namespace lumbre
