/*
 * Fills the three control marks of a prompt in turn, each replacement working on the text the
 * previous one returned. The second function reads device, settings and language from the running
 * game and passes them to the first.
 */
#include "language/TextoConControles.hpp"

#include "language/IdiomaManager.hpp"
#include "language/TextoConMarcas.hpp"
#include "platform/Input.hpp"
#include "platform/World.hpp"

namespace lumbre {

std::string ConControles(std::string texto, InputDevice device, const Settings& ajustes, bool ingles) {
    texto = ReemplazarMarca(texto, "{H}", ControlName("Horizontal", device, ajustes, ingles));
    texto = ReemplazarMarca(texto, "{A}", ControlName("A_Button", device, ajustes, ingles));
    return ReemplazarMarca(texto, "{B}", ControlName("B_Button", device, ajustes, ingles));
}

std::string ConControlesActuales(std::string texto, World& world) {
    const IdiomaManager* idioma = IdiomaManager::sharedinstance.get();
    // False without a registered manager, which asks for the Spanish names.
    const bool ingles = idioma && idioma->idiomaActual == IdiomaManager::Idioma::eng;
    return ConControles(std::move(texto), world.input().lastDevice(), world.settings(), ingles);
}

}  // namespace lumbre
