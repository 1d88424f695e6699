/*
 * Drives the boss's face from two sides: a routine raises and lowers `activarAtaque` on a timer,
 * while `Update` copies that flag to the animator and then looks at the state of both hands.
 * `Awake` publishes the instance and finds the hands, and `Start` triggers the appearance and
 * begins the timer. The laugh and the wince each pair an animation with a sound, and each half is
 * skipped by itself when its part is missing.
 */
#include "enemies/CaraCuerpoEnemigoFinal.hpp"

#include <string>

#include "enemies/ManosEnemigoFinal.hpp"
#include "platform/Animator.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<CaraCuerpoEnemigoFinal> CaraCuerpoEnemigoFinal::sharedInstance;

namespace {
constexpr float kPausaMinimaSegundos = 10.0f;  // between two attack windows
constexpr float kPausaMaximaSegundos = 15.0f;
constexpr float kVentanaDeAtaqueSegundos = 1.0f;

// Null both for an empty reference and for an object without the component, so the caller needs a
// single test per hand.
ManosEnemigoFinal* Mano(const Ref<GameObject>& objeto) {
    return objeto ? objeto->GetComponent<ManosEnemigoFinal>() : nullptr;
}
}  // namespace

void CaraCuerpoEnemigoFinal::Awake() {
    sharedInstance.reset(this);
    anim.reset(GetComponentInChildren<Animator>());
    // A hand that is not found is only logged here. While either reference is empty,
    // `MuerteEnemigo` returns early and the face does not die.
    manoIz.reset(world().FindWithTag("ManoIzquierda"));
    manoDer.reset(world().FindWithTag("ManoDerecha"));
    const std::string nombre = "CaraCuerpoEnemigoFinal: '" + gameObject().name() + "' ";
    if (!manoIz) world().log().Write(nombre + "no encuentra ninguna mano con la etiqueta ManoIzquierda");
    if (!manoDer) world().log().Write(nombre + "no encuentra ninguna mano con la etiqueta ManoDerecha");
}

void CaraCuerpoEnemigoFinal::Start() {
    if (anim) anim->SetTrigger("ApareceEnemigo");
    StartRoutine("TiempoDeAtaque", TiempoDeAtaque());
    audioEnemigo.reset(GetComponent<AudioSource>());
}

void CaraCuerpoEnemigoFinal::Update() {
    // Sent every frame and not only on a change, so the animator follows the flag whoever sets it.
    // The death check comes after it in the same frame.
    if (anim) anim->SetBool("Ataque", activarAtaque);
    MuerteEnemigo();
}

void CaraCuerpoEnemigoFinal::MuerteEnemigo() {
    const ManosEnemigoFinal* izquierda = Mano(manoIz);
    const ManosEnemigoFinal* derecha = Mano(manoDer);
    // A missing hand counts as not dead. Each hand is asked only for the flag of its own side, so
    // a left hand with just its right flag up does not count.
    if (!izquierda || !derecha || !izquierda->muerteBoolIzquierda || !derecha->muerteBoolDerecha) return;
    // This is reached again on every frame after the death. A bool can be set repeatedly with the
    // same result, where a trigger would be raised anew each time.
    if (anim) anim->SetBool("Muerte", true);
    enemigoMuerto = true;
}

void CaraCuerpoEnemigoFinal::Celebracion() {
    if (anim) anim->SetTrigger("Celebracion");
    if (audioEnemigo && audioCelebracion) audioEnemigo->PlayOneShot(audioCelebracion);
}

void CaraCuerpoEnemigoFinal::DamageAnimacionEnemigo() {
    if (anim) anim->SetTrigger("Damage");
    if (audioEnemigo && audioDamageEnemigo) audioEnemigo->PlayOneShot(audioDamageEnemigo);
}

// Runs for the whole life of the boss, also after its death: nothing else opens the window.
Routine CaraCuerpoEnemigoFinal::TiempoDeAtaque() {
    // The body lowers the flag before it comes round to this test, which keeps the loop going.
    // With a draw of 12 s the window opens at 12 s and closes at 13 s, and a new pause is drawn
    // one frame later.
    while (!activarAtaque) {
        co_await WaitSeconds(world().random().Range(kPausaMinimaSegundos, kPausaMaximaSegundos));
        activarAtaque = true;
        co_await WaitSeconds(kVentanaDeAtaqueSegundos);
        activarAtaque = false;
        co_await NextFrame();
    }
}

void CaraCuerpoEnemigoFinal::Describe(ClassBuilder<CaraCuerpoEnemigoFinal>& c) {
    c.field("activarAtaque", &CaraCuerpoEnemigoFinal::activarAtaque)
        .field("anim", &CaraCuerpoEnemigoFinal::anim)
        .field("enemigoMuerto", &CaraCuerpoEnemigoFinal::enemigoMuerto)
        .field("manoIz", &CaraCuerpoEnemigoFinal::manoIz)
        .field("manoDer", &CaraCuerpoEnemigoFinal::manoDer)
        .field("audioEnemigo", &CaraCuerpoEnemigoFinal::audioEnemigo)
        .field("audioCelebracion", &CaraCuerpoEnemigoFinal::audioCelebracion)
        .field("audioDamageEnemigo", &CaraCuerpoEnemigoFinal::audioDamageEnemigo)
        .op("Celebracion", &CaraCuerpoEnemigoFinal::Celebracion)
        .op("DamageAnimacionEnemigo", &CaraCuerpoEnemigoFinal::DamageAnimacionEnemigo)
        .op("MuerteEnemigo", &CaraCuerpoEnemigoFinal::MuerteEnemigo);
}

}  // namespace lumbre
