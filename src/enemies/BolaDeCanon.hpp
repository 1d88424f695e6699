#pragma once
// A cannon ball: flies straight along its own x axis at a constant speed.

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class BolaDeCanon final : public Component {
public:
    float velocidad = 3;  // units per second along its own x axis; negative flies the other way

    void Update() override;

    static void Describe(ClassBuilder<BolaDeCanon>& c);
};

}  // namespace lumbre
