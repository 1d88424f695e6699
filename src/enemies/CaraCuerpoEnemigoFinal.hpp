#pragma once
// The final boss's face: owns the attack beat (a one-second attack window after every random
// pause of 10 to 15 s), laughs and winces for the hands, and dies once both hands are dead,
// publishing it in `enemigoMuerto`. It cannot be hurt itself.

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class AudioSource;

class CaraCuerpoEnemigoFinal final : public Component {
public:
    /// The boss face of the current scene (the last to wake wins).
    static Ref<CaraCuerpoEnemigoFinal> sharedInstance;

    bool activarAtaque = false;  // the attack window is open
    /// "ApareceEnemigo", "Ataque", "Muerte", "Celebracion", "Damage"; on the face or its children.
    Ref<Animator> anim;
    bool enemigoMuerto = false;  // both hands are dead; never cleared
    Ref<GameObject> manoIz;      // the object tagged "ManoIzquierda", found at wake
    Ref<GameObject> manoDer;     // the object tagged "ManoDerecha", found at wake
    Ref<AudioSource> audioEnemigo;
    AudioClipRef audioCelebracion;    // when a hand touches the heroine
    AudioClipRef audioDamageEnemigo;  // when a hand is hit

    void Awake() override;
    /// Runs when the boss is first shown: its appearance and the attack timer.
    void Start() override;
    void Update() override;

    void Celebracion();
    void DamageAnimacionEnemigo();
    /// The face dies once the left hand's left flag and the right hand's right flag are both up.
    void MuerteEnemigo();

    static void Describe(ClassBuilder<CaraCuerpoEnemigoFinal>& c);

private:
    Routine TiempoDeAtaque();
};

}  // namespace lumbre
