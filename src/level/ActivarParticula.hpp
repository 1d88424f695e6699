#pragma once
// A firefly or torch light: its particles run and its light comes on while the heroine is in the
// trigger area; the light brightens by 1 a second up to 2.5 while she stays and, once she has
// left, dims by 1 a second until it is out and its object switched off.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Light2D;
class ParticleEmitter;

class ActivarParticula final : public Component {
public:
    Ref<ParticleEmitter> particulas;  // the first emitter of its object or children, taken at start
    Ref<GameObject> luces;            // level data: carries the 2D light; inactive while it is out
    bool sePrendio = false;           // the light is held on; while false it fades

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(ClassBuilder<ActivarParticula>& c);

private:
    Light2D* Luz() const;
};

}  // namespace lumbre
