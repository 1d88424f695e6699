/*
 * Asks for the next scene at each tick while vioEscenaIdioma is 1. Awake takes that flag from the
 * settings, and confirming a language sets it both in memory and in the settings, so a later visit
 * to the scene finds it already set.
 */
#include "language/EscenaIdiomaCambio.hpp"

#include "language/SeleccionDeIdiomaUI.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr const char* kClaveCambio = "Cambio";
constexpr const char* kEscenaCinematica = "CinematicaInicio";
constexpr float kEsperaAntesDeSalir = 0.1f;  // seconds of game time
}  // namespace

void EscenaIdiomaCambio::Awake() { vioEscenaIdioma = world().settings().GetInt(kClaveCambio, 0); }

void EscenaIdiomaCambio::Start() {
    // While this flag is on, IdiomaManager::Update reloads its table at each tick, so a newly set
    // language is picked up without a further call.
    if (SeleccionDeIdiomaUI* seleccion = SeleccionDeIdiomaUI::sharedinstance.get())
        seleccion->sePuedeCambiarIdioma = true;
    else
        world().log().Write("EscenaIdiomaCambio: no hay un SeleccionDeIdiomaUI en la escena");
}

void EscenaIdiomaCambio::Update() {
    if (vioEscenaIdioma == 1) world().LoadScene(world().activeSceneIndex() + 1);
}

void EscenaIdiomaCambio::EliminandoEscenaIdioma() {
    StartRoutine("EliminandoEscenaIdiomaCorrituina", EliminandoEscenaIdiomaCorrituina());
}

Routine EscenaIdiomaCambio::EliminandoEscenaIdiomaCorrituina() {
    vioEscenaIdioma = 1;
    // Stored before the wait, so the choice is kept even if the scene ends during it.
    world().settings().SetInt(kClaveCambio, 1);
    co_await WaitSeconds(kEsperaAntesDeSalir);
    world().LoadScene(kEscenaCinematica);
}

void EscenaIdiomaCambio::Describe(ClassBuilder<EscenaIdiomaCambio>& c) {
    c.field("vioEscenaIdioma", &EscenaIdiomaCambio::vioEscenaIdioma)
        .op("EliminandoEscenaIdioma", &EscenaIdiomaCambio::EliminandoEscenaIdioma);
}

}  // namespace lumbre
