#include "core/PlataformaDePrueba.hpp"

#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void PlataformaDePrueba::Start() { origen_ = gameObject().position(); }

// Moved in the physics step, so the rider is carried by the same delta before the step.
void PlataformaDePrueba::FixedUpdate() {
    const Vec3 destino = haciaElFinal_ ? origen_ + Vec3(recorrido) : origen_;
    const Vec3 nueva = MoveTowards(gameObject().position(), destino, velocidad * world().time().fixedDeltaTime);
    gameObject().setPosition(nueva);
    if (nueva == destino) haciaElFinal_ = !haciaElFinal_;
}

void PlataformaDePrueba::Describe(ClassBuilder<PlataformaDePrueba>& c) {
    c.field("recorrido", &PlataformaDePrueba::recorrido).field("velocidad", &PlataformaDePrueba::velocidad);
}

}  // namespace lumbre
