#include "language/AvisoDeBloqueo.hpp"

#include "language/IdiomaManager.hpp"
#include "platform/Notices.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void AvisoDeBloqueo::Avisar() {
    const auto texto = [this](const IdiomaManager::Tabla& tabla) {
        const auto it = tabla.find(clave);
        return it != tabla.end() ? it->second : clave;
    };
    world().notices().Show(texto(IdiomaManager::textosSpanish()), texto(IdiomaManager::textosEnglish()));
}

void AvisoDeBloqueo::Describe(ClassBuilder<AvisoDeBloqueo>& c) {
    c.field("clave", &AvisoDeBloqueo::clave).op("Avisar", &AvisoDeBloqueo::Avisar);
}

}  // namespace lumbre
