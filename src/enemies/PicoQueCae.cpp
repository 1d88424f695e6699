#include "enemies/PicoQueCae.hpp"

#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kBocaAbajoGrados = 180;
// One spike every this many seconds of game time, whatever the frame rate; nothing while paused.
constexpr float kSegundosEntrePicos = 0.25f;
}  // namespace

void PicoQueCae::Start() {
    if (!pico || !puntoInicio)
        world().log().Write("PicoQueCae: a '" + gameObject().name() + "' le falta pico o puntoInicio");
}

// Runs overlap: one spike every kSegundosEntrePicos, each on its own delay; the first at the
// first frame tick.
void PicoQueCae::Update() {
    if (!primerPicoPedido_) {
        primerPicoPedido_ = true;
        StartRoutine("InstanciaPico", InstanciaPico());
    }
    segundosDesdeElUltimo_ += world().time().deltaTime;
    while (segundosDesdeElUltimo_ >= kSegundosEntrePicos) {
        segundosDesdeElUltimo_ -= kSegundosEntrePicos;
        StartRoutine("InstanciaPico", InstanciaPico());
    }
}

Routine PicoQueCae::InstanciaPico() {
    co_await WaitSeconds(iniciandoPicos);
    if (!pico || !puntoInicio) co_return;
    if (GameObject* copia = world().Instantiate(pico, puntoInicio->position(), kBocaAbajoGrados))
        world().Destroy(*copia, destruyendoPicos);
}

void PicoQueCae::Describe(ClassBuilder<PicoQueCae>& c) {
    c.field("pico", &PicoQueCae::pico)
        .field("puntoInicio", &PicoQueCae::puntoInicio)
        .field("iniciandoPicos", &PicoQueCae::iniciandoPicos)
        .field("destruyendoPicos", &PicoQueCae::destruyendoPicos);
}

}  // namespace lumbre
