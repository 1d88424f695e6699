#pragma once
// A stand-in moving platform for the heroine's sandbox until the level's own platforms exist:
// shuttles its object between where it starts and `recorrido` away from there, at `velocidad`.
// Its object carries the tag "Plataform", so the heroine's ground sensor makes her ride it.

#include "platform/Component.hpp"
#include "platform/Math.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class PlataformaDePrueba final : public Component {
public:
    Vec2 recorrido{6, 0};    // units from the starting place to the far end
    float velocidad = 1.5f;  // units per second

    void Start() override;
    void FixedUpdate() override;

    static void Describe(ClassBuilder<PlataformaDePrueba>& c);

private:
    Vec3 origen_{};
    bool haciaElFinal_ = true;
};

}  // namespace lumbre
