// A click never reaches into the next scene: in a scene's first moments its buttons ignore
// pointers (the intro's Skip sat over the menu's web icons), and later clicks work as usual.

#include <gtest/gtest.h>

#include "engine/Engine.hpp"
#include "engine/presentation/PointerRouter.hpp"
#include "engine/presentation/UiInput.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

TEST(PointerRouter, AClickInTheFirstMomentsOfASceneIsNotCarriedIntoIt) {
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    engine::PointerRouter router;
    const auto clic = [&] {
        const auto centro = engine::ButtonCentre(h.engine(), "BotonNivel1");
        ASSERT_TRUE(centro);
        router.Down(h.engine(), engine::PointerRouter::kMouse, *centro);
        router.Up(h.engine(), engine::PointerRouter::kMouse, *centro);
        h.RunFrames(2);
    };
    clic();
    EXPECT_EQ(h.engine().activeSceneName(), "MapaDeEcsenarios") << "too soon after the scene started";
    h.RunSeconds(engine::PointerRouter::kSegundosSinPulsarTrasCambio);
    clic();
    EXPECT_EQ(h.engine().activeSceneName(), "Nivel1");
}

}  // namespace
}  // namespace lumbre
