#pragma once
// A localized text label: replaces the label's authored text by the current language's text for
// its key one frame after waking, and on every frame tick while live language switching is on.

#include <string>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class IdiomaManager;
class Label;

class LocalizacionDeTextoIdioma final : public Component {
public:
    /// The first live instance; nothing reads it.
    static Ref<LocalizacionDeTextoIdioma> sharedinstance;

    /// The text key, e.g. "UI_JUGAR_BOTON".
    std::string _key;
    /// The label on the same object, taken at start.
    Ref<Label> _texto;

    /// Refreshes the label while live switching is on.
    void ActualizandoTextosActuales();
    /// Sets the label's first translated text, one frame after wake.
    Routine AACor();

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(ClassBuilder<LocalizacionDeTextoIdioma>& c);

    /// Sets the label to the manager's text for `_key` (the language changed in the options).
    void Traducir(const IdiomaManager& manager);
};

}  // namespace lumbre
