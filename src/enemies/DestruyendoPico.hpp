#pragma once
// A self-removal timer for spawned objects such as spikes: the object goes a fixed time after its
// first frame tick.

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class DestruyendoPico final : public Component {
public:
    float tiempoDeDestruccion = 10;  // seconds

    /// Asks for the removal every frame; only the first request counts.
    void Update() override;

    static void Describe(ClassBuilder<DestruyendoPico>& c);
};

}  // namespace lumbre
