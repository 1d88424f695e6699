/*
 * Sends the component's strength to its world as a camera impulse, and registers that call as an
 * operation under its name.
 */
#include "platform/CameraImpulseSource.hpp"

#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void CameraImpulseSource::GenerateImpulse() { world().CameraImpulse(strength); }

void CameraImpulseSource::Describe(ClassBuilder<CameraImpulseSource>& c) {
    c.field("strength", &CameraImpulseSource::strength).op("GenerateImpulse", &CameraImpulseSource::GenerateImpulse);
}

}  // namespace lumbre
