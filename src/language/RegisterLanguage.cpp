/*
 * Adds the language and dialogue component classes to the registry it is given, each under a
 * string equal to its class name. The function keeps no state of its own, and the groups follow
 * what the components do: language choice, labels, cinematics and in-level dialogue. A new
 * component of this folder needs both its include above and an Add line here.
 */
#include "language/Registration.hpp"

#include "language/ActivarDialogoPar.hpp"
#include "language/AvisoDeBloqueo.hpp"
#include "language/DialogoManager.hpp"
#include "language/DialogosCinematicas.hpp"
#include "language/EscenaIdiomaCambio.hpp"
#include "language/IdiomaManager.hpp"
#include "language/LocalizacionDeTextoIdioma.hpp"
#include "language/MarcaDeIdioma.hpp"
#include "language/PanelAparicionYDesaparicion.hpp"
#include "language/SecuenciaCinematica.hpp"
#include "language/SeleccionDeIdiomaUI.hpp"
#include "language/TextoSegunDispositivo.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

// The template argument picks the class and the string is its registered name; renaming a class
// means changing both.
void register_language_components(Registry& registry) {
    // Text tables and language choice
    registry.Add<IdiomaManager>("IdiomaManager");
    registry.Add<SeleccionDeIdiomaUI>("SeleccionDeIdiomaUI");
    registry.Add<EscenaIdiomaCambio>("EscenaIdiomaCambio");
    registry.Add<MarcaDeIdioma>("MarcaDeIdioma");

    // Localized labels
    registry.Add<LocalizacionDeTextoIdioma>("LocalizacionDeTextoIdioma");
    registry.Add<AvisoDeBloqueo>("AvisoDeBloqueo");
    registry.Add<TextoSegunDispositivo>("TextoSegunDispositivo");

    // Cinematic captions and fading panels
    registry.Add<DialogosCinematicas>("DialogosCinematicas");
    registry.Add<PanelAparicionYDesaparicion>("PanelAparicionYDesaparicion");
    registry.Add<SecuenciaCinematica>("SecuenciaCinematica");

    // In-level dialogue
    registry.Add<DialogoManager>("DialogoManager");
    registry.Add<ActivarDialogoPar>("ActivarDialogoPar");
}

}  // namespace lumbre
