/*
 * Each physics step moves the platform toward the marker and, on arrival, sends the marker to the
 * opposite end, so the marker's position alone holds the direction of travel.
 */
#include "level/PlataformaMovil.hpp"

#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void PlataformaMovil::Start() {
    if (!target) return;
    // A marker still parented to the platform would move along with it and never be caught.
    target->SetParent(nullptr, true);
    start = gameObject().position();
    end = target->position();
}

void PlataformaMovil::FixedUpdate() {
    if (!target) return;
    GameObject& o = gameObject();
    o.setPosition(MoveTowards(o.position(), target->position(), speed * world().time().fixedDeltaTime));
    if (SamePlace(o.position(), target->position()))
        target->setPosition(SamePlace(target->position(), start) ? end : start);
}

void PlataformaMovil::Describe(ClassBuilder<PlataformaMovil>& c) {
    c.field("target", &PlataformaMovil::target)
        .field("speed", &PlataformaMovil::speed)
        .field("start", &PlataformaMovil::start)
        .field("end", &PlataformaMovil::end);
}

}  // namespace lumbre
