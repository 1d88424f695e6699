#include "enemies/PicoQueCae.hpp"

#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kBocaAbajoGrados = 180;
}  // namespace

void PicoQueCae::Start() {
    if (!pico || !puntoInicio)
        world().log().Write("PicoQueCae: a '" + gameObject().name() + "' le falta pico o puntoInicio");
}

// Runs overlap: one spike per frame tick, each on its own delay.
void PicoQueCae::Update() { StartRoutine("InstanciaPico", InstanciaPico()); }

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
