// A torch lit to its fullest right over the heroine warms her up but leaves her readable: its
// glow does not burn her sprite to white, so the player never loses sight of her in it.

#include "presentation/RenderFixture.hpp"

#include "core/NivelDePrueba.hpp"
#include "level/ActivarParticula.hpp"
#include "platform/Light2D.hpp"
#include "platform/Ui.hpp"

namespace lumbre {
namespace {

class AntorchaSobreLaHeroina : public test::RenderFixture {
protected:
    /// Pixels of her sprite's box burnt to white, where nothing of her can be read.
    int Quemados() const {
        int n = 0;
        for (int y = kArriba; y < kAbajo; ++y)
            for (int x = kIzquierda; x < kDerecha; ++x) {
                const test::Rgba c = Pixel(x, y);
                n += c.r >= 235 && c.g >= 235 && c.b >= 235;
            }
        return n;
    }
    // Her box on screen, standing at the middle of the view.
    static constexpr int kIzquierda = 608, kDerecha = 672, kArriba = 270, kAbajo = 360;
};

TEST_F(AntorchaSobreLaHeroina, ItsFullestGlowDoesNotBurnHerToWhite) {
    test::NivelDePrueba nivel(h);
    nivel.CrearJugador();
    h.RunSeconds(0.5);
    for (GameObject* raiz : h.engine().Roots())  // the world alone, without the HUD
        if (raiz->GetComponent<Canvas>()) raiz->SetActive(false);
    Shot();
    const int sinLuz = Quemados();

    GameObject& antorcha = *h.engine().Instantiate(nivel.Plantilla("prefabs/antorcha.json"), {0, 0});
    const auto* activar = antorcha.GetComponent<ActivarParticula>();
    ASSERT_TRUE(activar && activar->luces);
    h.RunSeconds(3.0);  // she stands in it: the light grows to its fullest
    ASSERT_TRUE(activar->luces->activeSelf());
    ASSERT_FLOAT_EQ(activar->luces->GetComponent<Light2D>()->intensity, 2.5f);
    Shot();
    const int conLuz = Quemados();
    constexpr int kCaja = (kDerecha - kIzquierda) * (kAbajo - kArriba);
    EXPECT_LT(conLuz, kCaja / 20) << "the glow burns her to white (" << sinLuz << " white pixels without it)";
}

}  // namespace
}  // namespace lumbre
