/*
 * Each frame takes one step, limited by speed and frame time, toward wherever the target stands at
 * that moment; with no target the platform stays where it is.
 */
#include "level/MovimientoPlataformaNivel3.hpp"

#include "platform/Math.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void MovimientoPlataformaNivel3::Update() {
    if (!target) return;
    GameObject& o = gameObject();
    o.setPosition(MoveTowards(o.position(), target->position(), velocidad * world().time().deltaTime));
}

void MovimientoPlataformaNivel3::Describe(ClassBuilder<MovimientoPlataformaNivel3>& c) {
    c.field("velocidad", &MovimientoPlataformaNivel3::velocidad).field("target", &MovimientoPlataformaNivel3::target);
}

}  // namespace lumbre
