// The fading panel: appears at start, hides itself 1.1 s of game time later, and comes back with
// its exit animation when asked.

#include <gtest/gtest.h>

#include "engine/data/AssetCatalog.hpp"
#include "language/PanelAparicionYDesaparicion.hpp"
#include "platform/Animator.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

/// A canvas "Transicion" holding the curtain "Cortina" with the shipped curtain animation.
struct Cortina {
    Cortina() {
        panel = &h.Create("Transicion");
        panel->AddComponent<Canvas>();
        GameObject& cortina = h.Create("Cortina", {}, panel);
        imagen = &cortina.AddComponent<Image>();
        animador = &cortina.AddComponent<Animator>();
        animador->controller = catalogo.LoadAnimation("anim/cortina.json");
        componente = &cortina.AddComponent<PanelAparicionYDesaparicion>();
        componente->canvasPanelApareceYDesaparece.reset(panel);
    }
    std::string cuadro() const { return imagen->sprite ? imagen->sprite->frame : ""; }

    Harness h;
    data::AssetCatalog catalogo{LUMBRE_SOURCE_ASSETS, h.engine().registry()};
    GameObject* panel = nullptr;
    Image* imagen = nullptr;
    Animator* animador = nullptr;
    PanelAparicionYDesaparicion* componente = nullptr;
};

TEST(PanelAparicionYDesaparicion, AppearsThenHidesItselfAfterOnePointOneSeconds) {
    Cortina c;
    c.h.RunFrames(1);
    EXPECT_FALSE(c.animador->GetBool("Salida"));
    EXPECT_EQ(c.cuadro(), "fade_6");  // the appearance starts opaque
    c.h.RunSeconds(1.0);
    EXPECT_TRUE(c.panel->activeSelf());
    EXPECT_EQ(c.cuadro(), "fade_0");  // and has cleared before the panel hides
    c.h.RunSeconds(0.15);
    EXPECT_FALSE(c.panel->activeSelf());
}

TEST(PanelAparicionYDesaparicion, DesaparicionShowsThePanelAgainWithTheExitAnimation) {
    Cortina c;
    c.h.RunSeconds(2.0);
    ASSERT_FALSE(c.panel->activeSelf());
    c.componente->Desaparicion();
    EXPECT_TRUE(c.panel->activeSelf());
    EXPECT_TRUE(c.animador->GetBool("Salida"));
    c.h.RunSeconds(1.0);
    EXPECT_EQ(c.animador->currentState(), "salida");
    EXPECT_EQ(c.cuadro(), "fade_6");
    c.h.RunSeconds(3.0);
    EXPECT_TRUE(c.panel->activeSelf());  // nothing hides it again
}

// A skip during the fade-in: the curtain stays down until the next scene, it does not lift at 1.1 s.
TEST(PanelAparicionYDesaparicion, AnEarlyDesaparicionKeepsTheCurtainDown) {
    Cortina c;
    c.h.RunSeconds(0.3);
    c.componente->Desaparicion();
    EXPECT_TRUE(c.animador->GetBool("Salida"));
    c.h.RunSeconds(1.5);
    EXPECT_TRUE(c.panel->activeSelf());
}

// The shipped intro skipped at 0.3 s: the curtain covers it in every frame until the menu loads.
TEST(PanelAparicionYDesaparicionEnElJuego, ASkippedIntroNeverShowsAgainBeforeTheMenu) {
    Harness h;
    h.settings().SetInt("Cambio", 1);
    ASSERT_TRUE(h.LoadScene("CinematicaInicio"));
    h.RunSeconds(0.3);
    GameObject* omitir = h.engine().Find("BotonOmitir");
    ASSERT_NE(omitir, nullptr);
    omitir->GetComponent<Button>()->Press();
    GameObject* cortina = PanelAparicionYDesaparicion::sharedInstance->canvasPanelApareceYDesaparece.get();
    ASSERT_NE(cortina, nullptr);
    for (int frame = 0; frame < 180 && h.engine().activeSceneName() == "CinematicaInicio"; ++frame) {
        ASSERT_TRUE(cortina->activeSelf()) << "shown again at " << h.engine().time().time << " s";
        h.RunFrames(1);
    }
    EXPECT_EQ(h.engine().activeSceneName(), "Menu");
}

TEST(PanelAparicionYDesaparicion, ThePausedGameHoldsThePanel) {
    Cortina c;
    c.h.RunFrames(1);
    c.h.engine().setTimeScale(0);
    c.h.RunSeconds(3.0);
    EXPECT_TRUE(c.panel->activeSelf());
    c.h.engine().setTimeScale(1);
    c.h.RunSeconds(1.2);
    EXPECT_FALSE(c.panel->activeSelf());
}

TEST(PanelAparicionYDesaparicion, TheLatestToWakeIsShared) {
    Harness h;
    auto& primero = h.Create("Primero").AddComponent<PanelAparicionYDesaparicion>();
    EXPECT_EQ(PanelAparicionYDesaparicion::sharedInstance.get(), &primero);
    auto& segundo = h.Create("Segundo").AddComponent<PanelAparicionYDesaparicion>();
    EXPECT_EQ(PanelAparicionYDesaparicion::sharedInstance.get(), &segundo);
    h.RunFrames(1);
    EXPECT_TRUE(h.log().Contains("PanelAparicionYDesaparicion: 'Segundo' no tiene un Animator"));
    EXPECT_TRUE(h.log().Contains("PanelAparicionYDesaparicion: 'Segundo' no tiene canvasPanelApareceYDesaparece"));
}

}  // namespace
}  // namespace lumbre::test
