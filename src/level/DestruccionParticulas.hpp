#pragma once
// Removes its object a fixed time after it has started: for one-shot particle effects.

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class DestruccionParticulas final : public Component {
public:
    float segundosDes = 5;  // seconds of game time the object lives after its start

    void Start() override;
    /// Schedules the removal of its own object `segundosDes` seconds from now.
    void DestruirParticula();

    static void Describe(ClassBuilder<DestruccionParticulas>& c);
};

}  // namespace lumbre
