#pragma once
// The level map's coin and lives labels, copied from the progress record every frame tick.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Label;

class MapaDeEscenariosManager final : public Component {
public:
    Ref<Label> dineroDelJuegoActual;
    Ref<Label> numeroDeVidasActual;

    void Update() override;
    static void Describe(ClassBuilder<MapaDeEscenariosManager>& c);
};

}  // namespace lumbre
