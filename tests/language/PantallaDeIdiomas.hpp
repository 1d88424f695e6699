#pragma once
// Small screens built in code for the language tests: an object "Idiomas" with the language
// manager and the selection component, and text labels with a localized key.

#include <memory>
#include <string>
#include <vector>

#include "core/EscenasEnCodigo.hpp"
#include "language/EscenaIdiomaCambio.hpp"
#include "language/IdiomaManager.hpp"
#include "language/LocalizacionDeTextoIdioma.hpp"
#include "language/SeleccionDeIdiomaUI.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {

/// The scene values of the language objects of one screen.
struct Idiomas {
    int idIdioma = 0;
    IdiomaManager::Idioma idiomaActual = IdiomaManager::Idioma::esp;
    bool sePuedeCambiarIdioma = false;
};

inline GameObject& ObjetoIdiomas(engine::Engine& e, const Idiomas& valores) {
    GameObject& o = e.NewObject("Idiomas", nullptr);
    auto& manager = o.AddComponent<IdiomaManager>();
    manager.idIdioma = valores.idIdioma;
    manager.idiomaActual = valores.idiomaActual;
    o.AddComponent<SeleccionDeIdiomaUI>().sePuedeCambiarIdioma = valores.sePuedeCambiarIdioma;
    return o;
}

/// A label with an authored text and, unless `key` is null, a localized key.
inline GameObject& Etiqueta(engine::Engine& e, const std::string& name, const char* key, const std::string& texto) {
    GameObject& o = e.NewObject(name, nullptr);
    o.AddComponent<Label>().text = texto;
    if (key) o.AddComponent<LocalizacionDeTextoIdioma>()._key = key;
    return o;
}

inline std::string TextoDe(Harness& h, const std::string& name) {
    GameObject* o = h.engine().Find(name);
    return o ? o->GetComponent<Label>()->text : "<no object " + name + ">";
}

inline IdiomaManager& Manager() { return *IdiomaManager::sharedinstance; }
inline SeleccionDeIdiomaUI& Seleccion() { return *SeleccionDeIdiomaUI::sharedinstance; }

/// A screen "Pantalla" of the language objects and a label "Jugar" (key UI_JUGAR_BOTON), and a
/// second screen "Otra" with the same objects, the first being followed by the second in the order.
inline std::unique_ptr<EscenasEnCodigo> DosPantallas(Idiomas valores) {
    auto escenas = std::make_unique<EscenasEnCodigo>();
    auto construir = [valores](engine::Engine& e) {
        return std::vector<GameObject*>{&ObjetoIdiomas(e, valores), &Etiqueta(e, "Jugar", "UI_JUGAR_BOTON", "Jugar")};
    };
    escenas->Add("Pantalla", construir).Add("Otra", construir);
    return escenas;
}

}  // namespace lumbre::test
