/*
 * Fills the registry it is given with level component types, pairing each class with a text name
 * spelled the same. It is a straight list without conditions or state of its own, and the groups
 * serve the reader only.
 */
#include "level/Registration.hpp"

#include "level/ActivarParticula.hpp"
#include "level/Aparicion.hpp"
#include "level/AudioCorazonDorado.hpp"
#include "level/BotonAccion.hpp"
#include "level/DestruccionParticulas.hpp"
#include "level/EspejoController.hpp"
#include "level/FondoDesaparicion.hpp"
#include "level/MoverCaja.hpp"
#include "level/MovimientoPlataformaNivel3.hpp"
#include "level/ParedEntraSale.hpp"
#include "level/ParedQueSeCierra.hpp"
#include "level/PasandoAlPortalDeSalida.hpp"
#include "level/PlataformaFalling.hpp"
#include "level/PlataformaGrandeMovil.hpp"
#include "level/PlataformaMovil.hpp"
#include "level/PuertaCorazonOpen.hpp"
#include "level/PuertaFinalDeNivel.hpp"
#include "level/Resplandor.hpp"
#include "level/SecretosOcultos.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

// Works on the caller's registry in place and returns nothing, so the entries exist only after
// this has been called on it.
void register_level_components(Registry& registry) {
    // Doors and exits
    registry.Add<PuertaCorazonOpen>("PuertaCorazonOpen");
    registry.Add<PuertaFinalDeNivel>("PuertaFinalDeNivel");
    registry.Add<PasandoAlPortalDeSalida>("PasandoAlPortalDeSalida");
    // Platforms
    registry.Add<PlataformaFalling>("PlataformaFalling");
    registry.Add<PlataformaGrandeMovil>("PlataformaGrandeMovil");
    registry.Add<PlataformaMovil>("PlataformaMovil");
    // The compiler checks the class in the angle brackets but not the text beside it: a misspelled
    // name still builds, so renaming a class means looking at both.
    registry.Add<MovimientoPlataformaNivel3>("MovimientoPlataformaNivel3");
    // Walls, switches and boxes
    registry.Add<ParedEntraSale>("ParedEntraSale");
    registry.Add<ParedQueSeCierra>("ParedQueSeCierra");
    registry.Add<BotonAccion>("BotonAccion");
    registry.Add<MoverCaja>("MoverCaja");
    // Mirrors and apparitions
    registry.Add<EspejoController>("EspejoController");
    registry.Add<Aparicion>("Aparicion");
    // Ambient effects and secrets
    registry.Add<Resplandor>("Resplandor");
    registry.Add<ActivarParticula>("ActivarParticula");
    registry.Add<FondoDesaparicion>("FondoDesaparicion");
    registry.Add<DestruccionParticulas>("DestruccionParticulas");
    registry.Add<SecretosOcultos>("SecretosOcultos");
    // A further component takes two edits here, its header among the includes and a line in this
    // function.
    registry.Add<AudioCorazonDorado>("AudioCorazonDorado");
}

}  // namespace lumbre
