/*
 * Awake publishes this registry when no live one is published. A later copy is kept in its scene,
 * neither destroyed nor made persistent, but sharedInstance does not point to it.
 */
#include "core/PersonajesManager.hpp"

#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

Ref<PersonajesManager> PersonajesManager::sharedInstance;

void PersonajesManager::Awake() {
    const PersonajesManager* vivo = sharedInstance.get();
    if (!vivo || vivo->gameObject().removed()) sharedInstance.reset(this);
}

void PersonajesManager::Describe(ClassBuilder<PersonajesManager>& c) {
    c.field("listaPersonajes", &PersonajesManager::listaPersonajes)
        .field("listaObjetos", &PersonajesManager::listaObjetos);
}

}  // namespace lumbre
