#pragma once
// Shakes the view on demand: each GenerateImpulse starts a camera shake of `strength` units that
// dies away over about half a second (a stronger shake already running is not cut short).

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class CameraImpulseSource final : public Component {
public:
    float strength = 0.3f;  // largest offset of the view at the start of the shake, in units

    void GenerateImpulse();
    static void Describe(ClassBuilder<CameraImpulseSource>& c);
};

}  // namespace lumbre
