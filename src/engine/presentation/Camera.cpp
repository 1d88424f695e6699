#include "platform/Camera.hpp"

#include "platform/Registry.hpp"

namespace lumbre {

namespace {
// Only the order of enabling matters, so one counter serves every engine of the process.
std::uint64_t lastEnabledSerial = 0;
}  // namespace

void Camera::OnEnable() {
    // Ties of priority go to the camera enabled last.
    enabledSerial = ++lastEnabledSerial;
}

void Camera::Describe(ClassBuilder<Camera>& c) {
    c.field("orthographicSize", &Camera::orthographicSize)
        .field("background", &Camera::background)
        .field("priority", &Camera::priority)
        .field("blendTime", &Camera::blendTime);
}

}  // namespace lumbre
