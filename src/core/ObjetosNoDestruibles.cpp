/*
 * Awake decides which copy of the record survives when several scenes bring their own, and Update
 * then brings its two counters back into range once per frame.
 */
#include "core/ObjetosNoDestruibles.hpp"

#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<ObjetosNoDestruibles> ObjetosNoDestruibles::sharedInstance;

void ObjetosNoDestruibles::Awake() {
    const ObjetosNoDestruibles* vivo = sharedInstance.get();
    // A published record that is already marked as removed counts as absent, so the newcomer takes
    // its place instead of deleting itself.
    if (!vivo || vivo->gameObject().removed()) {
        sharedInstance.reset(this);
        world().DontDestroyOnLoad(gameObject());
    } else if (vivo != this) {
        world().Destroy(gameObject());
    }
}

void ObjetosNoDestruibles::Update() {
    // Other components may push a counter below 0 during a frame, so code that stores it before
    // this runs must clamp for itself.
    if (numeroDeVIdas <= 0) numeroDeVIdas = 0;
    if (dineroDelJuego <= 0) dineroDelJuego = 0;
}

void ObjetosNoDestruibles::Describe(ClassBuilder<ObjetosNoDestruibles>& c) {
    c.field("numeroDeVIdas", &ObjetosNoDestruibles::numeroDeVIdas)
        .field("dineroDelJuego", &ObjetosNoDestruibles::dineroDelJuego)
        .field("numListaPlayer", &ObjetosNoDestruibles::numListaPlayer)
        .field("numListaObjetoD", &ObjetosNoDestruibles::numListaObjetoD)
        .field("personajeCompradoCheck", &ObjetosNoDestruibles::personajeCompradoCheck)
        .field("objetoDcompradoCheck", &ObjetosNoDestruibles::objetoDcompradoCheck);
}

}  // namespace lumbre
