// The shipped pause screen of a level: it opens with Esc as with the HUD's button, and its
// buttons resume, restart the level and lead back to the map, never leaving time stopped.

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "engine/Engine.hpp"
#include "engine/presentation/UiInput.hpp"
#include "engine/presentation/UiLayout.hpp"
#include "language/IdiomaManager.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

class PantallaDePausa : public ::testing::Test {
protected:
    // Leaves the level loaded with the pause screen open. It can be called again in the middle of
    // a test, since it loads the level afresh and lets go of the button.
    void SetUp() override {
        ASSERT_TRUE(h.LoadScene("Nivel1"));
        h.RunSeconds(1);
        Input& input = h.engine().mutableInput();
        input.SetButton("Pausa_Button", "test", true);
        h.RunFrames(1);
        // Released and followed by a frame, so that the next call of `SetUp` on the same harness
        // counts as a new press.
        input.SetButton("Pausa_Button", "test", false);
        h.RunFrames(1);
        ASSERT_TRUE(GameMaster::sharedInstance->activo);
    }
    // Clicks the point where the button is laid out instead of calling its handler, so a button
    // that is not on screen fails the test. The two frames let the click and any scene change take
    // effect. A failed ASSERT leaves only this helper, not the calling test.
    void Pulsar(const char* boton) {
        const auto centro = engine::ButtonCentre(h.engine(), boton);
        ASSERT_TRUE(centro) << boton << " is not on screen";
        ASSERT_TRUE(engine::ClickAt(h.engine(), *centro)) << boton;
        h.RunFrames(2);
    }

    test::Harness h;
};

TEST_F(PantallaDePausa, ResumeGoesOnWhereSheWas) {
    const Vec3 antes = PlayerController::sharedInstance->gameObject().position();
    Pulsar("BotonReanudar");
    EXPECT_FALSE(GameMaster::sharedInstance->activo);
    EXPECT_EQ(h.engine().time().timeScale, 1.0f);
    EXPECT_EQ(h.engine().activeSceneName(), "Nivel1");
    EXPECT_FALSE(engine::ButtonCentre(h.engine(), "BotonReanudar")) << "the pause screen is gone";
    // No axis is held, so she should not have moved along x; the small tolerance allows for
    // physics settling.
    EXPECT_NEAR(PlayerController::sharedInstance->gameObject().position().x, antes.x, 0.01f);
}

TEST_F(PantallaDePausa, RestartAndBackToTheMapLeaveWithTimeRunning) {
    const struct { const char* boton; const char* escena; } casos[] = {
        {"BotonReiniciarNivel", "Nivel1"}, {"BotonVolverAlMapaPausa", "MapaDeEcsenarios"}};
    for (const auto& c : casos) {
        // The first case uses the pause opened by the fixture. After the restart the level runs
        // unpaused, so the second case has to load and pause it again.
        if (!GameMaster::sharedInstance || !GameMaster::sharedInstance->activo) SetUp();
        // Taken after `SetUp`, which adds a load of its own. The count is what proves the restart,
        // because the scene name is "Nivel1" before and after it.
        const std::size_t escenas = h.engine().sceneHistory().size();
        Pulsar(c.boton);
        EXPECT_EQ(h.engine().sceneHistory().size(), escenas + 1) << c.boton;
        EXPECT_EQ(h.engine().activeSceneName(), c.escena) << c.boton;
        EXPECT_EQ(h.engine().time().timeScale, 1.0f) << c.boton;
        // Looked at only in the level, as the map need not have a level master.
        if (std::string(c.escena) == "Nivel1") {
            EXPECT_FALSE(GameMaster::sharedInstance->activo);
        }
    }
}

TEST_F(PantallaDePausa, TheTitleSitsOnAPanelThatHidesTheLevelsHint) {
    // The guide's greeting holds the first hint back at the start; any hint of the level will do.
    GameObject* textoDePista = h.FindAnywhere("PistaText");
    ASSERT_NE(textoDePista, nullptr);
    textoDePista->GetComponent<Label>()->text = IdiomaManager::Traducido("PISTA_NIVEL1_CORRER", "PISTA_NIVEL1_CORRER");
    // The layout is taken as drawing order: what comes later in the list lies over what comes
    // earlier.
    const std::vector<engine::UiElement> dibujo = engine::LayoutUi(h.engine());
    const auto posicion = [&](const char* nombre) {
        return std::find_if(dibujo.begin(), dibujo.end(), [&](const auto& e) { return e.object->name() == nombre; });
    };
    const auto pista = posicion("PistaText"), titulo = posicion("PausaText");
    ASSERT_NE(pista, dibujo.end());
    ASSERT_NE(titulo, dibujo.end());
    const engine::UiBox t = titulo->box;
    // Searches only the elements drawn after the hint and before the title, which requires the
    // hint to come first. An image counts if it has a sprite and its box encloses the title's
    // whole box: x = 100 with width 400 covers a title at 200 with width 200, since 100 <= 200 and
    // 500 >= 400.
    const bool tapada = std::any_of(pista + 1, titulo, [&](const engine::UiElement& e) {
        const Image* imagen = e.object->GetComponent<Image>();
        return imagen && imagen->sprite && e.box.x <= t.x && e.box.y <= t.y && e.box.x + e.box.w >= t.x + t.w &&
               e.box.y + e.box.h >= t.y + t.h;
    });
    EXPECT_TRUE(tapada) << "the hint shows through behind the pause title";
}

}  // namespace
}  // namespace lumbre
