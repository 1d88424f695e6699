/*
 * Gives the registry the light's editable fields by name; nothing is computed or drawn here.
 */
#include "platform/Light2D.hpp"

#include "platform/Registry.hpp"

namespace lumbre {

void Light2D::Describe(ClassBuilder<Light2D>& c) {
    c.field("color", &Light2D::color)
        .field("intensity", &Light2D::intensity)
        .field("radius", &Light2D::radius)
        .field("sortingOrder", &Light2D::sortingOrder);
}

}  // namespace lumbre
