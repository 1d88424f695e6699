/*
 * Each tick, turns on the mark that matches the manager's current language and turns off the
 * other.
 */
#include "language/MarcaDeIdioma.hpp"

#include "language/IdiomaManager.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void MarcaDeIdioma::Update() {
    const IdiomaManager* idiomas = IdiomaManager::sharedinstance.get();
    // Without a manager both marks stay as they were.
    if (!idiomas) return;
    const bool ingles = idiomas->idiomaActual == IdiomaManager::Idioma::eng;
    // A mark left unassigned is skipped, and the other still follows the language.
    if (GameObject* o = marcaEspanol.get()) o->SetActive(!ingles);
    if (GameObject* o = marcaIngles.get()) o->SetActive(ingles);
}

void MarcaDeIdioma::Describe(ClassBuilder<MarcaDeIdioma>& c) {
    c.field("marcaEspanol", &MarcaDeIdioma::marcaEspanol).field("marcaIngles", &MarcaDeIdioma::marcaIngles);
}

}  // namespace lumbre
