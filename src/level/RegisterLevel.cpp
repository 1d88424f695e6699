#include "level/Registration.hpp"

#include "level/PasandoAlPortalDeSalida.hpp"
#include "level/PuertaCorazonOpen.hpp"
#include "level/PuertaFinalDeNivel.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void register_level_components(Registry& registry) {
    // Doors and exits
    registry.Add<PuertaCorazonOpen>("PuertaCorazonOpen");
    registry.Add<PuertaFinalDeNivel>("PuertaFinalDeNivel");
    registry.Add<PasandoAlPortalDeSalida>("PasandoAlPortalDeSalida");
}

}  // namespace lumbre
