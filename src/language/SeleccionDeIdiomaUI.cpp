/*
 * Carries the player's language choice to the manager. SeleccionarIdIdioma records a code in the
 * manager and in the settings, and Seleccion, run at start and on each tick, turns that code into
 * the manager's current language. It also holds the switch that localized labels check before
 * refreshing themselves live.
 */
#include "language/SeleccionDeIdiomaUI.hpp"

#include "language/IdiomaManager.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<SeleccionDeIdiomaUI> SeleccionDeIdiomaUI::sharedinstance;

namespace {
constexpr const char* kClaveIdioma = "idIdioma";
constexpr int kCodigoEspanol = 1;
constexpr int kCodigoIngles = 2;
}  // namespace

void SeleccionDeIdiomaUI::Awake() {
    // The first live instance keeps the slot; localized labels read the switch of that one only.
    if (!sharedinstance) sharedinstance.reset(this);
}

void SeleccionDeIdiomaUI::Start() {
    if (!IdiomaManager::sharedinstance) world().log().Write("SeleccionDeIdiomaUI: no hay un IdiomaManager en la escena");
    Seleccion();
}

void SeleccionDeIdiomaUI::Update() { Seleccion(); }

// Only the code changes here; the language itself follows at the next Seleccion. The setting is
// written even when there is no manager.
void SeleccionDeIdiomaUI::SeleccionarIdIdioma(int valorId) {
    if (IdiomaManager* manager = IdiomaManager::sharedinstance.get()) manager->idIdioma = valorId;
    world().settings().SetInt(kClaveIdioma, valorId);
}

void SeleccionDeIdiomaUI::ActivarCambioIdioma(bool activo) { sePuedeCambiarIdioma = activo; }

void SeleccionDeIdiomaUI::Seleccion() {
    IdiomaManager* manager = IdiomaManager::sharedinstance.get();
    if (!manager) return;
    // Code 2 selects English. Any other value than 1 or 2, such as the initial 0, leaves the
    // current language untouched.
    if (manager->idIdioma == kCodigoEspanol)
        manager->idiomaActual = IdiomaManager::Idioma::esp;
    else if (manager->idIdioma == kCodigoIngles)
        manager->idiomaActual = IdiomaManager::Idioma::eng;
}

void SeleccionDeIdiomaUI::Describe(ClassBuilder<SeleccionDeIdiomaUI>& c) {
    c.field("sePuedeCambiarIdioma", &SeleccionDeIdiomaUI::sePuedeCambiarIdioma)
        .op("SeleccionarIdIdioma", &SeleccionDeIdiomaUI::SeleccionarIdIdioma)
        .op("ActivarCambioIdioma", &SeleccionDeIdiomaUI::ActivarCambioIdioma)
        .op("Seleccion", &SeleccionDeIdiomaUI::Seleccion);
}

}  // namespace lumbre
