/*
 * Requests the delayed removal of its own object from `Update`, with the delay registered as a
 * field in `Describe`.
 */
#include "enemies/DestruyendoPico.hpp"

#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void DestruyendoPico::Update() { world().Destroy(gameObject(), tiempoDeDestruccion); }

void DestruyendoPico::Describe(ClassBuilder<DestruyendoPico>& c) {
    c.field("tiempoDeDestruccion", &DestruyendoPico::tiempoDeDestruccion);
}

}  // namespace lumbre
