#pragma once
// The spot around a conversation: plays its particle effect while the heroine is near and lets
// her switch the finished conversation on again with the key B (not the on-screen button).

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class DialogoManager;
class ParticleEmitter;

class ActivarDialogoPar final : public Component {
public:
    Ref<ParticleEmitter> particulas;     // the first on its own object or its children
    Ref<DialogoManager> dialogomanager;  // the first on its own object or its children

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static void Describe(ClassBuilder<ActivarDialogoPar>& c);

private:
    // The heroine is inside the spot's trigger area; the key is read at the frame tick, where
    // every press is seen once (trigger stays come with physics steps).
    bool jugadorCerca_ = false;
};

}  // namespace lumbre
