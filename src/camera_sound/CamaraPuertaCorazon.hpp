#pragma once
// The heart door's own camera: switched on at `targetPuerta` when the door starts to open, and
// removed with its object 3.5 s later.

#include "platform/Component.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Camera;

class CamaraPuertaCorazon final : public Component {
public:
    /// How fast the door camera settles on its place while it is on, in units per second.
    static constexpr float kAjusteUnidadesPorSegundo = 2.0f;

    Ref<Camera> cam;     // its own object's camera, off until the door opens
    Vec3 targetPuerta{}; // where the door camera stands

    void Awake() override;
    void Update() override;

    /// Starts the door camera once the heart door has begun to open.
    void EfectoCamara();

    static void Describe(ClassBuilder<CamaraPuertaCorazon>& c);

private:
    Routine PrendiendoCamaras();
    bool encendida_ = false;  // the door camera's run has started
};

}  // namespace lumbre
