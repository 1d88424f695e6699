#pragma once
// A spike dropper: every frame it schedules one more upside-down copy of its spike template at
// its spawn point, created after a delay and removed after a lifetime.

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class PicoQueCae final : public Component {
public:
    Prefab pico;                   // the spike template
    Ref<GameObject> puntoInicio;   // spawn point
    float iniciandoPicos = 2;      // seconds from a frame tick to its spike
    float destruyendoPicos = 3.5f; // lifetime of each spike, in seconds

    void Start() override;
    void Update() override;

    /// Waits `iniciandoPicos` game seconds, then drops one spike.
    Routine InstanciaPico();

    static void Describe(ClassBuilder<PicoQueCae>& c);

private:
    bool primerPicoPedido_ = false;
    float segundosDesdeElUltimo_ = 0;
};

}  // namespace lumbre
