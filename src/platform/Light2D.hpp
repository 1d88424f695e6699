#pragma once
// A 2D light drawn as an additive glow around its object.

#include "platform/Component.hpp"
#include "platform/Math.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class Light2D final : public Component {
public:
    Color color{1, 0.9f, 0.6f, 1};
    float intensity = 1.0f;
    float radius = 3.0f;  // units
    int sortingOrder = 50;
    static void Describe(ClassBuilder<Light2D>& c);
};

}  // namespace lumbre
