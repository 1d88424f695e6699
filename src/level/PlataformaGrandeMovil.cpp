#include "level/PlataformaGrandeMovil.hpp"

#include "platform/AudioSource.hpp"
#include "platform/Collider.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kSegundosHastaRegresar = 3.0f;
constexpr double kMargenDeTiempoSegundos = 1e-6;  // game times closer than this are the same moment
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

// Puts the platform back at `start` at each return asked for, in order, until none is left.
Routine PlataformaGrandeMovil::RegresoPlataforma() {
    regresando_ = true;
    while (!regresosPendientes_.empty()) {
        const double espera = regresosPendientes_.front() - world().time().time;
        if (espera > kMargenDeTiempoSegundos) co_await WaitSeconds(static_cast<float>(espera));
        if (regresosPendientes_.empty()) break;
        if (regresosPendientes_.front() > world().time().time + kMargenDeTiempoSegundos) continue;
        while (!regresosPendientes_.empty() &&
               regresosPendientes_.front() <= world().time().time + kMargenDeTiempoSegundos)
            regresosPendientes_.pop_front();
        gameObject().setPosition(start);
    }
    regresando_ = false;
}

void PlataformaGrandeMovil::FixedUpdate() {
    GameObject& o = gameObject();
    if (target && playerEstaEnPlataforma)
        o.setPosition(MoveTowards(o.position(), target->position(), speed * world().time().fixedDeltaTime));
    // Every step while the player is away asks for a return 3 s later. One run carries them all
    // (a run per step once piled up by the hundred). Without a marker `start` was never taken,
    // and the platform must stay where it is.
    if (!playerEstaEnPlataforma && target) {
        regresosPendientes_.push_back(world().time().time + kSegundosHastaRegresar);
        if (!regresando_) StartRoutine("RegresoPlataforma", RegresoPlataforma());
    }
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
