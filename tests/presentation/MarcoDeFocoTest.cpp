// Every button the keyboard or a gamepad can reach on the shipped screens is drawn with its focus
// frame wholly on screen: a frame cut by the screen's edge reads as a glitch.

#include <gtest/gtest.h>

#include <string>

#include "engine/presentation/UiLayout.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr float kFocusFramePx = 8;  // the frame's gap and line outside the button

class MarcoDeFoco : public ::testing::TestWithParam<const char*> {};

TEST_P(MarcoDeFoco, EveryReachableButtonsFrameFitsOnScreen) {
    Harness h;
    h.settings().SetInt("Cambio", 0);  // the language choice stays up
    ASSERT_TRUE(h.LoadScene(GetParam()));
    h.RunSeconds(1.5);
    const float ancho = engine::kLogicalWidth, alto = engine::kLogicalHeight;
    int vistos = 0;
    for (const engine::UiElement& e : engine::LayoutUi(h.engine())) {
        const Button* b = e.object->GetComponent<Button>();
        if (!b || !b->enabled() || !b->focusable || b->onClick.empty()) continue;
        if (e.box.w >= ancho && e.box.h >= alto) continue;  // a backdrop that takes any press
        ++vistos;
        const engine::UiBox& c = e.box;
        EXPECT_TRUE(c.x - kFocusFramePx >= 0 && c.y - kFocusFramePx >= 0 && c.x + c.w + kFocusFramePx <= ancho &&
                    c.y + c.h + kFocusFramePx <= alto)
            << e.object->name() << " at " << c.x << "," << c.y << " " << c.w << "x" << c.h;
    }
    EXPECT_GT(vistos, 0);
}

INSTANTIATE_TEST_SUITE_P(PantallasDelJuego, MarcoDeFoco,
                         ::testing::Values("EscenaIdioma", "CinematicaInicio", "Menu", "MapaDeEcsenarios", "Tienda",
                                           "Creditos", "CinematicaFinal"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace lumbre::test
