#pragma once
// The exit portal: a one-shot sound as the player passes through; then its box switches off and
// the portal removes itself. It does not end the level.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class AudioSource;

class PasandoAlPortalDeSalida final : public Component {
public:
    Ref<AudioSource> audioPortal;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(ClassBuilder<PasandoAlPortalDeSalida>& c);
};

}  // namespace lumbre
