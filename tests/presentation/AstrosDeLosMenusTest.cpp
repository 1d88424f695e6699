// The sun or the moon of the shipped menu screens is drawn clear of every panel, picture and
// button over it: a sky body half hidden behind an interface edge reads as a mistake.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/presentation/UiLayout.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

struct Astro {
    const char* escena;
    const char* nombre;
};

class AstrosDeLosMenus : public ::testing::TestWithParam<Astro> {};

/// Distance from a point to the nearest point of a rectangle (0 inside it).
float Distancia(Vec2 p, const engine::UiBox& b) {
    const float dx = std::max({b.x - p.x, 0.0f, p.x - (b.x + b.w)});
    const float dy = std::max({b.y - p.y, 0.0f, p.y - (b.y + b.h)});
    return std::hypot(dx, dy);
}

TEST_P(AstrosDeLosMenus, NothingDrawnOverItCoversIt) {
    Harness h;
    ASSERT_TRUE(h.LoadScene(GetParam().escena));
    h.RunSeconds(1.5);
    const auto elementos = engine::LayoutUi(h.engine());
    const auto astro = std::find_if(elementos.begin(), elementos.end(),
                                    [&](const engine::UiElement& e) { return e.object->name() == GetParam().nombre; });
    ASSERT_NE(astro, elementos.end());
    const Vec2 centro{astro->box.x + astro->box.w / 2, astro->box.y + astro->box.h / 2};
    const float radio = astro->box.w / 2;
    for (auto e = std::next(astro); e != elementos.end(); ++e) {
        const Image* imagen = e->object->GetComponent<Image>();
        const Button* boton = e->object->GetComponent<Button>();
        if (!(imagen && imagen->enabled()) && !(boton && boton->enabled())) continue;
        if (e->box.w >= engine::kLogicalWidth && e->box.h >= engine::kLogicalHeight) continue;  // the hills
        EXPECT_GT(Distancia(centro, e->box), radio) << e->object->name() << " covers " << GetParam().nombre;
    }
}

INSTANTIATE_TEST_SUITE_P(PantallasDelMenu, AstrosDeLosMenus,
                         ::testing::Values(Astro{"Creditos", "Luna"}, Astro{"MapaDeEcsenarios", "Sol"},
                                           Astro{"Tienda", "Sol"}, Astro{"Menu", "Sol"}),
                         [](const auto& info) { return std::string(info.param.escena); });

}  // namespace
}  // namespace lumbre::test
