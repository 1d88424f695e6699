#pragma once
// The magic mirror: sparkles while the heroine stands in front of it; the action button B there
// plays its sound and animation, freezes her, leaves a trail, moves her to the destination point
// `speedTransportacion` seconds later and gives control back 3 s after the press.

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class AudioSource;
class BoxCollider;
class ParticleEmitter;

class EspejoController final : public Component {
public:
    Ref<BoxCollider> boxCol;                 // the trigger area in front of the mirror; off during a passage
    bool estaEnEspejo = false;               // the player is in front of the mirror
    Ref<GameObject> player;                  // the object named "Player_Padre", the one that is moved
    float speedTransportacion = 1.0f;        // seconds from the press to the move
    Ref<GameObject> puntoB;                  // the destination point
    Ref<ParticleEmitter> particulaSis;       // sparkles while the player is in front
    Ref<Animator> anim;                      // takes the bool "IsEspejo"
    Ref<AudioSource> efectoDeSonidoEspejo;
    AudioClipRef entrarAlEspejoAudio;        // the passage sound, played once per passage
    Prefab colaEspejo;                       // the trail; one copy per passage, never removed here

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Puts `player` at `puntoB`; called by name `speedTransportacion` seconds after the press.
    void TeletransportacionEspejo();
    /// The passage: box off and player frozen at once, trail moved to the player at 1 s, all back at 3 s.
    Routine TemporalizadorDeRutina();

    static void Describe(ClassBuilder<EspejoController>& c);

private:
    Ref<GameObject> cola_;  // the trail of the passage under way
};

}  // namespace lumbre
