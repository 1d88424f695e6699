/*
 * Hands the timed removal to the world at start, so no countdown runs here each frame; the
 * scheduling method is also registered by name.
 */
#include "level/DestruccionParticulas.hpp"

#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void DestruccionParticulas::Start() { DestruirParticula(); }

void DestruccionParticulas::DestruirParticula() { world().Destroy(gameObject(), segundosDes); }

void DestruccionParticulas::Describe(ClassBuilder<DestruccionParticulas>& c) {
    c.field("segundosDes", &DestruccionParticulas::segundosDes)
        .op("DestruirParticula", &DestruccionParticulas::DestruirParticula);
}

}  // namespace lumbre
