/*
 * Shows the text of one key in Spanish and English through the world's notices; a key without a
 * row in the tables is shown as itself.
 */
#include "language/AvisoDeBloqueo.hpp"

#include "language/IdiomaManager.hpp"
#include "platform/Notices.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void AvisoDeBloqueo::Avisar() {
    const auto [espanol, ingles] = IdiomaManager::EnAmbosIdiomas(clave);
    world().notices().Show(espanol, ingles);
}

void AvisoDeBloqueo::Describe(ClassBuilder<AvisoDeBloqueo>& c) {
    c.field("clave", &AvisoDeBloqueo::clave).op("Avisar", &AvisoDeBloqueo::Avisar);
}

}  // namespace lumbre
