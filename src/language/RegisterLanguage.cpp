#include "language/Registration.hpp"

#include "language/ActivarDialogoPar.hpp"
#include "language/DialogoManager.hpp"
#include "language/EscenaIdiomaCambio.hpp"
#include "language/IdiomaManager.hpp"
#include "language/LocalizacionDeTextoIdioma.hpp"
#include "language/SeleccionDeIdiomaUI.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_language_components(Registry& registry) {
    // Text tables and language choice
    registry.Add<IdiomaManager>("IdiomaManager");
    registry.Add<SeleccionDeIdiomaUI>("SeleccionDeIdiomaUI");
    registry.Add<EscenaIdiomaCambio>("EscenaIdiomaCambio");

    // Localized labels
    registry.Add<LocalizacionDeTextoIdioma>("LocalizacionDeTextoIdioma");

    // In-level dialogue
    registry.Add<DialogoManager>("DialogoManager");
    registry.Add<ActivarDialogoPar>("ActivarDialogoPar");
}

}  // namespace lumbre
