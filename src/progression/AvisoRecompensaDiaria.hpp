#pragma once
// Under the daily missions' reward button: what it pays while the day's reward is still to be
// claimed, and when the player comes back once it has been claimed.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class GameObject;

class AvisoRecompensaDiaria final : public Component {
public:
    /// Shown until today's reward is claimed.
    Ref<GameObject> siPendiente;
    /// Shown once it is claimed, until the daily reset.
    Ref<GameObject> siReclamada;

    void Update() override;
    static void Describe(ClassBuilder<AvisoRecompensaDiaria>& c);
};

}  // namespace lumbre
