#include "level/PlataformaGrandeMovil.hpp"

#include "platform/AudioSource.hpp"
#include "platform/Collider.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kSegundosHastaRegresar = 3.0f;
}  // namespace

void PlataformaGrandeMovil::Start() {
    audioPlataforma.reset(GetComponent<AudioSource>());
    if (!target) return;
    target->SetParent(nullptr, true);
    start = gameObject().position();
    parSistem.reset(GetComponentInChildren<ParticleEmitter>());
    if (parSistem) parSistem->Stop(true);
}

void PlataformaGrandeMovil::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    StopRoutines("TiempoDeEspera");
    StartRoutine("TiempoDeEspera", TiempoDeEspera());
    if (parSistem) parSistem->Play(true);
}

void PlataformaGrandeMovil::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    playerEstaEnPlataforma = false;
    if (parSistem) parSistem->Stop(true);
}

Routine PlataformaGrandeMovil::TiempoDeEspera() {
    co_await WaitSeconds(demoraDeEmpezarAMover);
    if (audioPlataforma) audioPlataforma->Play();
    playerEstaEnPlataforma = true;
}

Routine PlataformaGrandeMovil::RegresoPlataforma() {
    co_await WaitSeconds(kSegundosHastaRegresar);
    gameObject().setPosition(start);
}

void PlataformaGrandeMovil::FixedUpdate() {
    GameObject& o = gameObject();
    if (target && playerEstaEnPlataforma)
        o.setPosition(MoveTowards(o.position(), target->position(), speed * world().time().fixedDeltaTime));
    // A new return run every step while the player is away; each ends by itself after its jump.
    // Without a marker `start` was never taken, and the platform must stay where it is.
    if (!playerEstaEnPlataforma && target) StartRoutine("RegresoPlataforma", RegresoPlataforma());
    const bool llego = target && SamePlace(o.position(), target->position());
    if ((llego || !playerEstaEnPlataforma) && audioPlataforma) audioPlataforma->Stop();
}

void PlataformaGrandeMovil::Describe(ClassBuilder<PlataformaGrandeMovil>& c) {
    c.field("target", &PlataformaGrandeMovil::target)
        .field("speed", &PlataformaGrandeMovil::speed)
        .field("demoraDeEmpezarAMover", &PlataformaGrandeMovil::demoraDeEmpezarAMover)
        .field("playerEstaEnPlataforma", &PlataformaGrandeMovil::playerEstaEnPlataforma)
        .field("parSistem", &PlataformaGrandeMovil::parSistem)
        .field("start", &PlataformaGrandeMovil::start)
        .field("audioPlataforma", &PlataformaGrandeMovil::audioPlataforma);
}

}  // namespace lumbre
