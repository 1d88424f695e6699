/*
 * Keeps two flags in the settings store and applies them when a scene opens. Awake reads the intro
 * flag and Start reads the final cinematic's, then Start sets the button and, in the intro scene,
 * may leave for the menu. The two operations write field and store together, so the next scene's
 * component reads the new value.
 */
#include "progression/DesbloqueandoCinematicas.hpp"

#include <string>

#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr const char* kClaveIntro = "Inicio";
constexpr const char* kClaveFinal = "cinematicaFinal";
constexpr const char* kEscenaIntro = "CinematicaInicio";
constexpr const char* kEscenaMenu = "Menu";
}  // namespace

// The field's own value serves as the default, so a scene can choose what holds until the key is
// first stored.
void DesbloqueandoCinematicas::Awake() { cinematicaIntro = world().settings().GetInt(kClaveIntro, cinematicaIntro); }

void DesbloqueandoCinematicas::Start() {
    cinematicaFinal = world().settings().GetInt(kClaveFinal, cinematicaFinal);
    if (Button* boton = botonCinematicaFinal.get()) {
        // Any other value leaves the button as the scene set it.
        if (cinematicaFinal == 1)
            boton->interactable = true;
        else if (cinematicaFinal == 0)
            boton->interactable = false;
    }
    // The scene check keeps this component from sending the player to the menu when it sits in any
    // other scene.
    if (cinematicaIntro == 1 && world().IsSceneLoaded(kEscenaIntro)) world().LoadScene(kEscenaMenu);
}

void DesbloqueandoCinematicas::YaVioLaIntro(int valor) {
    cinematicaIntro = valor;
    world().settings().SetInt(kClaveIntro, valor);
}

// The button is set in Start only, so a change made here shows on it the next time a component of
// this type starts.
void DesbloqueandoCinematicas::DesbloqueandoCinematica(int valor) {
    cinematicaFinal = valor;
    world().log().Write("Se cambio a : " + std::to_string(valor));
    world().settings().SetInt(kClaveFinal, valor);
}

void DesbloqueandoCinematicas::Describe(ClassBuilder<DesbloqueandoCinematicas>& c) {
    c.field("cinematicaFinal", &DesbloqueandoCinematicas::cinematicaFinal)
        .field("cinematicaIntro", &DesbloqueandoCinematicas::cinematicaIntro)
        .field("botonCinematicaFinal", &DesbloqueandoCinematicas::botonCinematicaFinal)
        .op("YaVioLaIntro", &DesbloqueandoCinematicas::YaVioLaIntro)
        .op("DesbloqueandoCinematica", &DesbloqueandoCinematicas::DesbloqueandoCinematica);
}

}  // namespace lumbre
