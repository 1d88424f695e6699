// The shipped level-complete screen with the keyboard: once it answers, the focus frame sits on its
// visible Continue button (not on the invisible catcher of presses that covers the screen), and
// one Enter leads on to the map once, and the won level counts for the daily missions there.

#include <gtest/gtest.h>

#include "core/GameMaster.hpp"
#include "engine/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Input.hpp"
#include "platform/Ui.hpp"
#include "progression/GestorDeNiveles.hpp"
#include "progression/MisionesDiarias.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

TEST(PantallaFinalDeNivel, TheFocusSitsOnContinueAndOneEnterLeadsToTheMapOnce) {
    test::Harness h;
    GestorDeNiveles::nivelesDesbloqueados = 0;
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(1);
    GameMaster::sharedInstance->FinalDeNivel();
    h.RunSeconds(6);
    ASSERT_TRUE(GameMaster::sharedInstance->botonSiguienteNivel->interactable) << "the screen does not answer yet";

    const Button* focused = h.engine().focus().focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->gameObject().name(), "BotonSiguienteNivel");

    h.engine().mutableInput().SetKey(Key::Enter, true);
    h.RunFrames(1);
    h.engine().mutableInput().SetKey(Key::Enter, false);
    h.RunFrames(2);
    EXPECT_EQ(h.engine().activeSceneName(), "MapaDeEcsenarios");
    EXPECT_EQ(GestorDeNiveles::nivelesDesbloqueados, 1);
    EXPECT_EQ(h.settings().GetInt("mision3", 0), 1) << "the won level is stored for the missions";
    EXPECT_EQ(MisionesDiarias::sharedInstance->numeroDePartidasGanadas, 1);
    GestorDeNiveles::nivelesDesbloqueados = 0;
}

}  // namespace
}  // namespace lumbre
