#pragma once
// An orthographic camera. The view shown is that of the enabled camera on an active object with
// the highest priority (the latest enabled on a tie); a change of view blends over `blendTime`.

#include "platform/Component.hpp"
#include "platform/Math.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class Camera final : public Component {
public:
    float orthographicSize = 5.625f;  // half the view height in units (720 px / 64 px per unit / 2)
    Color background{0.35f, 0.6f, 0.85f, 1};
    int priority = 0;
    float blendTime = 0.6f;  // seconds of the blend into this camera's view

    void OnEnable() override;
    static void Describe(ClassBuilder<Camera>& c);

    /// Order in which cameras were last enabled, for ties of priority.
    std::uint64_t enabledSerial = 0;
};

}  // namespace lumbre
