/*
 * Carries the player through a mirror on two timers started by the same press: a routine that
 * freezes her, places the trail and restores control, and a named call that moves her. Trigger
 * events keep `estaEnEspejo`, without which `Update` ignores the button. Both timers share the
 * trail in `cola_`, and each sets it relative to the player's position at that moment.
 */
#include "level/EspejoController.hpp"

#include "core/PlayerController.hpp"
#include "platform/Animator.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Collider.hpp"
#include "platform/Input.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr const char* kNombrePlayer = "Player_Padre";
constexpr const char* kBotonAccion = "B_Button";
constexpr float kSegundosHastaMoverCola = 1.0f;
constexpr float kSegundosHastaSoltarPlayer = 2.0f;  // after the trail has moved: 3 s from the press
constexpr Vec3 kDesfaseCola{0, 0.1f, -1};           // the trail sits slightly above, in front
constexpr float kVidaDeLaColaSegundos = 3.5f;        // its sparkles are all gone by then

void CongelarPlayer(bool congelado) {
    if (PlayerController* p = PlayerController::sharedInstance.get()) {
        p->movement = !congelado;
        p->movementEjeY = !congelado;
    }
}
}  // namespace

void EspejoController::Start() {
    boxCol.reset(GetComponent<BoxCollider>());
    anim.reset(GetComponent<Animator>());
    efectoDeSonidoEspejo.reset(GetComponent<AudioSource>());
    particulaSis.reset(GetComponentInChildren<ParticleEmitter>());
    player.reset(world().Find(kNombrePlayer));
    if (!player) world().log().Write("EspejoController " + gameObject().name() + ": no hay ningun objeto Player_Padre");
    if (!puntoB) world().log().Write("EspejoController " + gameObject().name() + ": falta el destino puntoB");
}

void EspejoController::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    estaEnEspejo = true;
    if (particulaSis) particulaSis->Play();
}

void EspejoController::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    estaEnEspejo = false;
    if (particulaSis) particulaSis->Stop();
}

void EspejoController::Update() {
    if (!estaEnEspejo) return;
    const Input& input = world().input();
    // The key counts when it is let go, the button when it goes down.
    if (!input.GetKeyUp(Key::B) && !input.GetButtonDown(kBotonAccion)) return;

    if (efectoDeSonidoEspejo && entrarAlEspejoAudio) efectoDeSonidoEspejo->PlayOneShot(entrarAlEspejoAudio);
    StartRoutine("TemporalizadorDeRutina", TemporalizadorDeRutina());
    // Runs apart from the routine's waits: with the default 1 she arrives 2 s before control
    // returns, while a value above 3 would move her after it.
    Invoke("TeletransportacionEspejo", speedTransportacion);
    if (anim) anim->SetBool("IsEspejo", true);
    if (PlayerController* p = PlayerController::sharedInstance.get()) p->AnimEspejo();
}

Routine EspejoController::TemporalizadorDeRutina() {
    // Taking the box away makes her count as having left, which stops the sparkles and keeps a
    // second press from starting another passage during this one.
    if (boxCol) boxCol->setEnabled(false);
    CongelarPlayer(true);
    // Forgets the previous passage's trail, so that without a template the later steps have none
    // to move.
    cola_.reset();
    if (colaEspejo) cola_.reset(world().Instantiate(colaEspejo, gameObject().position() + kDesfaseCola));
    // Removal is booked at creation: 3.5 s outlasts the 3 s passage by half a second.
    if (GameObject* cola = cola_.get()) world().Destroy(*cola, kVidaDeLaColaSegundos);
    co_await WaitSeconds(kSegundosHastaMoverCola);

    // By default the move also falls at 1 s, and either may run first: a later move places the
    // trail again, and after an earlier one this line finds her already at the destination.
    if (cola_ && player) cola_->setPosition(player->position() + kDesfaseCola);
    co_await WaitSeconds(kSegundosHastaSoltarPlayer);

    CongelarPlayer(false);
    if (anim) anim->SetBool("IsEspejo", false);
    if (boxCol) boxCol->setEnabled(true);
}

// The trail goes through the mirror with her.
void EspejoController::TeletransportacionEspejo() {
    // Without a destination she stays where she is, while the rest of the passage runs as usual.
    if (player && puntoB) player->setPosition(puntoB->position());
    if (cola_ && player) cola_->setPosition(player->position() + kDesfaseCola);
}

void EspejoController::Describe(ClassBuilder<EspejoController>& c) {
    c.field("boxCol", &EspejoController::boxCol)
        .field("estaEnEspejo", &EspejoController::estaEnEspejo)
        .field("player", &EspejoController::player)
        .field("speedTransportacion", &EspejoController::speedTransportacion)
        .field("puntoB", &EspejoController::puntoB)
        .field("particulaSis", &EspejoController::particulaSis)
        .field("anim", &EspejoController::anim)
        .field("efectoDeSonidoEspejo", &EspejoController::efectoDeSonidoEspejo)
        .field("entrarAlEspejoAudio", &EspejoController::entrarAlEspejoAudio)
        .field("colaEspejo", &EspejoController::colaEspejo)
        .op("TeletransportacionEspejo", &EspejoController::TeletransportacionEspejo);
}

}  // namespace lumbre
