#pragma once
// A cannon: on a fixed beat it plays its shot when the player is within a sound window and, when
// the player is within range, fires the muzzle animation and a copy of its ball at the muzzle.

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class AudioSource;

class Canon final : public Component {
public:
    bool estaActivo = true;                  // the firing loop goes on while true
    float tiempoEsperaSiguienteBola = 1.5f;  // game seconds between two firing checks
    float tiempoDeDestruccion = 5;           // lifetime of each ball, in seconds
    Prefab bolaDeCanon;
    Ref<GameObject> puntoInicioBola;         // the muzzle, where balls appear
    Ref<Animator> anim;                      // receives "Disparo"; found on the cannon or its children
    Ref<AudioSource> audioCanon;             // the cannon's own sound source
    AudioClipRef disparoCanonAudio;
    // Window of player-minus-cannon offsets, bounds included, in which the shot is heard.
    float minEjeX = -10, maxEjeX = 10;
    float minEjeY = -10, maxEjeY = 10;
    float distanciaPlayer = 50;              // firing range; its absolute value counts

    void Start() override;

    /// Waits, checks the player, maybe fires; again and again while `estaActivo`.
    Routine RutinaBola();

    static void Describe(ClassBuilder<Canon>& c);

private:
    void Disparar();
};

}  // namespace lumbre
