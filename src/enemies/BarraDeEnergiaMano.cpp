/*
 * Start takes the hand's energy as the full mark, and Update turns what is left into the fill's
 * length and position. Until that mark is above 0 the bar is left untouched.
 */
#include "enemies/BarraDeEnergiaMano.hpp"

#include <algorithm>

#include "enemies/ManosEnemigoFinal.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void BarraDeEnergiaMano::Start() {
    if (!mano) world().log().Write("BarraDeEnergiaMano: '" + gameObject().name() + "' no tiene mano");
    if (mano) energiaInicial_ = mano->energiaEnemigo;
}

void BarraDeEnergiaMano::Update() {
    if (!mano || !relleno || energiaInicial_ <= 0) return;
    const float parte = std::clamp(static_cast<float>(mano->energiaEnemigo) / energiaInicial_, 0.0f, 1.0f);
    if (parte <= 0) {
        gameObject().SetActive(false);
        return;
    }
    const Vec3 escala = relleno->localScale();
    relleno->setLocalScale({parte, escala.y, escala.z});
    const Vec3 donde = relleno->localPosition();
    // Scaling shrinks the centred fill from both ends, so it is shifted to pin the left one. With
    // width 2 and a quarter left, the shift is -0.75 and the fill spans -1 to -0.5.
    relleno->setLocalPosition({-(1 - parte) * anchoDelRelleno / 2, donde.y, donde.z});
}

void BarraDeEnergiaMano::Describe(ClassBuilder<BarraDeEnergiaMano>& c) {
    c.field("mano", &BarraDeEnergiaMano::mano)
        .field("relleno", &BarraDeEnergiaMano::relleno)
        .field("anchoDelRelleno", &BarraDeEnergiaMano::anchoDelRelleno);
}

}  // namespace lumbre
