/*
 * Puts the current language's text into the label on the same object. The first translation comes
 * from a routine started in Awake; later ones come from Update, which repeats the lookup each tick
 * while the language selector allows live switching. Both paths end in Traducir and do nothing
 * while no manager is published.
 */
#include "language/LocalizacionDeTextoIdioma.hpp"

#include "language/IdiomaManager.hpp"
#include "language/SeleccionDeIdiomaUI.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<LocalizacionDeTextoIdioma> LocalizacionDeTextoIdioma::sharedinstance;

void LocalizacionDeTextoIdioma::Awake() {
    if (!sharedinstance) sharedinstance.reset(this);
    StartRoutine("AACor", AACor());
}

void LocalizacionDeTextoIdioma::Start() {
    _texto.reset(GetComponent<Label>());
    if (!_texto)
        world().log().Write("LocalizacionDeTextoIdioma: el objeto '" + gameObject().name() +
                            "' no tiene un Label que traducir");
}

Routine LocalizacionDeTextoIdioma::AACor() {
    // The wait lets Start take the label first.
    if (IdiomaManager::iniciandoTextos()) co_await NextFrame();
    // Without a manager the label keeps its authored text.
    if (const IdiomaManager* manager = IdiomaManager::sharedinstance.get()) Traducir(*manager);
}

void LocalizacionDeTextoIdioma::Update() { ActualizandoTextosActuales(); }

void LocalizacionDeTextoIdioma::ActualizandoTextosActuales() {
    const SeleccionDeIdiomaUI* seleccion = SeleccionDeIdiomaUI::sharedinstance.get();
    // With no selector in the scene, live switching counts as off.
    if (!seleccion || !seleccion->sePuedeCambiarIdioma) return;
    if (const IdiomaManager* manager = IdiomaManager::sharedinstance.get()) Traducir(*manager);
}

void LocalizacionDeTextoIdioma::Traducir(const IdiomaManager& manager) {
    // A label hidden before its start ran (a panel closed by another start) is taken here.
    if (!_texto) _texto.reset(GetComponent<Label>());
    // The fallback passed in is what the label shows now, not the authored text. A key found only
    // in the Spanish table therefore keeps its Spanish text after a switch to English.
    if (Label* label = _texto.get()) label->text = manager.ObteniendoTextosDic(_key, label->text);
}

void LocalizacionDeTextoIdioma::Describe(ClassBuilder<LocalizacionDeTextoIdioma>& c) {
    c.field("_key", &LocalizacionDeTextoIdioma::_key)
        .op("ActualizandoTextosActuales", &LocalizacionDeTextoIdioma::ActualizandoTextosActuales);
}

}  // namespace lumbre
