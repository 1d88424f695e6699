/*
 * Turns a frame kind number into one reaction. Awake publishes the newest instance through
 * sharedInstance and Start caches the object's components; AccionMarco can run between the two, so
 * it fetches the Animator itself when the cache is still empty.
 */
#include "progression/MarcosManager.hpp"

#include "platform/Animator.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<MarcosManager> MarcosManager::sharedInstance;

void MarcosManager::Awake() { sharedInstance.reset(this); }

void MarcosManager::Start() {
    anim.reset(GetComponent<Animator>());
    spr.reset(GetComponent<SpriteRenderer>());
}

void MarcosManager::AccionMarco(int tipoDeMarco) {
    // A number outside 0 to 2, such as 3, matches no case, so the call does nothing.
    switch (static_cast<TipoDeMarco>(tipoDeMarco)) {
        case TipoDeMarco::marcoGolpe:
            // A frame shown by the same press that calls it has not started yet.
            if (!anim) anim.reset(GetComponent<Animator>());
            // An object without an Animator skips the trigger.
            if (Animator* a = anim.get()) a->SetTrigger("Golpe");
            break;
        case TipoDeMarco::marcoMonedaDelJuego:
            world().log().Write("esta usando el caso MarcoMonedaDelJuego");
            break;
        case TipoDeMarco::marcoRecompensa:
            world().log().Write("Epaaaaa ganamos una recompensa!!!!!!!!!!!!!!!!");
            break;
    }
}

void MarcosManager::Describe(ClassBuilder<MarcosManager>& c) {
    c.field("tipo", &MarcosManager::tipo)
        .field("colorElegidoEnSettings", &MarcosManager::colorElegidoEnSettings)
        .op("AccionMarco", &MarcosManager::AccionMarco);
}

}  // namespace lumbre
