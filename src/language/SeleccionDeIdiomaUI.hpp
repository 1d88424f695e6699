#pragma once
// The language buttons' component: stores the player's choice, turns the stored choice into the
// manager's current language, and switches live language switching on and off.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class SeleccionDeIdiomaUI final : public Component {
public:
    /// The first live selection component; later ones stay unpublished.
    static Ref<SeleccionDeIdiomaUI> sharedinstance;

    /// While true the manager rebuilds its table and every localized label refreshes each tick.
    bool sePuedeCambiarIdioma = false;

    /// 1 = Spanish, 2 = English: given to the manager and stored under "idIdioma".
    void SeleccionarIdIdioma(int valorId);
    void ActivarCambioIdioma(bool activo);
    /// Maps the manager's choice code to its current language; other codes change nothing.
    void Seleccion();

    void Awake() override;
    void Start() override;
    void Update() override;
    static void Describe(ClassBuilder<SeleccionDeIdiomaUI>& c);
};

}  // namespace lumbre
