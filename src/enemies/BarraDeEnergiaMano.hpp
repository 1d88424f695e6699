#pragma once
// A small bar over one hand of the final boss showing how much of its energy is left, so that
// every hit of the stars is seen to count. It goes away with the hand's last energy point.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class ManosEnemigoFinal;

class BarraDeEnergiaMano final : public Component {
public:
    Ref<ManosEnemigoFinal> mano;  // the hand whose energy is shown
    Ref<GameObject> relleno;      // the fill: a centred sprite, shortened towards its left end
    float anchoDelRelleno = 1;    // units (in the bar's own space): the fill's length at full energy

    void Start() override;
    void Update() override;

    static void Describe(ClassBuilder<BarraDeEnergiaMano>& c);

private:
    int energiaInicial_ = 0;
};

}  // namespace lumbre
