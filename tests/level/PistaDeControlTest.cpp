// Nivel1's control hints: the guide's greeting at the start, then the run hint; in the area of the
// exit door the HUD names the action button of the device played with last (the key the player
// bound, on the keyboard), and the hint goes when she leaves; the heart door's hint goes quiet
// once she holds the five hearts; no hint shows through the game-over screen.

#include <gtest/gtest.h>

#include "core/ObjetosNoDestruibles.hpp"
#include "core/PlayerController.hpp"
#include "engine/Engine.hpp"
#include "level/PistaDeControl.hpp"
#include "platform/KeyBindings.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

TEST(PistaDeControl, TheExitDoorNamesTheActionButtonOfTheDeviceUsedLast) {
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(0.5);
    GameObject* objeto = h.engine().Find("PistaText");
    ASSERT_TRUE(objeto);
    const Label* pista = objeto->GetComponent<Label>();
    GameObject& heroina = PlayerController::sharedInstance->gameObject();
    Input& input = h.engine().mutableInput();
    const GameObject* panel = h.FindAnywhere("PanelDialogo");
    ASSERT_TRUE(panel);
    EXPECT_TRUE(panel->activeInHierarchy()) << "the guide greets her at the start";
    EXPECT_EQ(h.FindAnywhere("NombreText")->GetComponent<Label>()->text, "Don Anselmo");
    EXPECT_EQ(pista->text, "") << "the run hint waits for the greeting";
    for (int i = 0; i < 2; ++i) {
        input.SetKey(Key::B, true);
        h.RunFrames(1);
        input.SetKey(Key::B, false);
        h.RunSeconds(0.2);
    }
    EXPECT_FALSE(panel->activeInHierarchy()) << "two presses of B end the greeting";
    EXPECT_EQ(pista->text, "\u25C0 \u25B6 para correr") << "then, on touch, the run hint";

    input.ReportDevice(InputDevice::Keyboard);
    heroina.setPosition({195.5f, 13.1f});
    h.RunSeconds(0.3);
    EXPECT_EQ(pista->text, "B para abrir la puerta");
    input.ReportDevice(InputDevice::Gamepad);
    h.RunFrames(1);
    EXPECT_EQ(pista->text, "X para abrir la puerta");

    ASSERT_FALSE(KeyBindings::Bind(h.settings(), GameAction::Action, "E"));
    input.ReportDevice(InputDevice::Keyboard);
    h.RunFrames(1);
    EXPECT_EQ(pista->text, "E para abrir la puerta") << "the key the player bound";

    heroina.setPosition({188, 13.1f});
    h.RunSeconds(0.3);
    EXPECT_EQ(pista->text, "") << "the hint goes when she leaves";
}

// The heart door's hint asks for the hearts only while some are missing.
TEST(PistaDeControl, TheHeartDoorHintGoesQuietOnceTheFiveHeartsAreHeld) {
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(0.5);
    const Label* pista = h.engine().Find("PistaText")->GetComponent<Label>();
    const GameObject* puerta = nullptr;
    const auto buscar = [&](const auto& self, GameObject& o) -> void {
        if (const PistaDeControl* p = o.GetComponent<PistaDeControl>(); p && p->clave == "PISTA_NIVEL1_PUERTA_CORAZON")
            puerta = &o;
        for (GameObject* hijo : o.children()) self(self, *hijo);
    };
    for (GameObject* o : h.engine().Roots()) buscar(buscar, *o);
    ASSERT_NE(puerta, nullptr);
    PlayerController& heroina = *PlayerController::sharedInstance;
    heroina.numeroDeCorazones = 4;
    heroina.gameObject().setPosition(puerta->position() + Vec3{0, 0.1f, 0});
    h.RunSeconds(0.3);
    EXPECT_EQ(pista->text, "Reúne los 5 corazones y esta puerta se abrirá");
    heroina.numeroDeCorazones = 5;
    h.RunFrames(1);
    EXPECT_EQ(pista->text, "") << "with the five hearts, while she stands there";
    heroina.gameObject().setPosition(puerta->position() + Vec3{-12, 0.1f, 0});
    h.RunSeconds(0.3);
    heroina.gameObject().setPosition(puerta->position() + Vec3{0, 0.1f, 0});
    h.RunSeconds(0.3);
    EXPECT_EQ(pista->text, "") << "nor when she comes back";
}

// With no lives left the game-over screen is the one thing to read: the hint under it goes, and
// comes back when a video gives the lives back while she still stands in its area.
TEST(PistaDeControl, NoHintShowsThroughTheGameOverScreen) {
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(0.5);
    const Label* pista = h.engine().Find("PistaText")->GetComponent<Label>();
    h.engine().mutableInput().ReportDevice(InputDevice::Keyboard);
    PlayerController::sharedInstance->gameObject().setPosition({195.5f, 13.1f});
    h.RunSeconds(0.3);
    ASSERT_EQ(pista->text, "B para abrir la puerta");

    ObjetosNoDestruibles::sharedInstance->numeroDeVIdas = 0;
    h.RunFrames(2);
    ASSERT_TRUE(h.FindAnywhere("GameOverCanvas")->activeInHierarchy());
    EXPECT_EQ(pista->text, "");

    ObjetosNoDestruibles::sharedInstance->numeroDeVIdas = 3;  // a video paid out
    h.RunFrames(2);
    EXPECT_EQ(pista->text, "B para abrir la puerta");
}

// She arrives at the start and then meets the guide, so his greeting is typed in the chosen language.
TEST(PistaDeControl, TheGuidesGreetingIsInTheChosenLanguage) {
    test::Harness h;
    h.settings().SetInt("idIdioma", 2);
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(1.5);
    EXPECT_EQ(h.FindAnywhere("FraseText")->GetComponent<Label>()->text.rfind("Good morning", 0), 0u);
}

// Standing in the greeting's trigger from the first physics step, before any selection component
// has started, she still reads it in the chosen language: the table follows the stored choice from
// the language manager's wake.
TEST(PistaDeControl, AGreetingOpenedInTheScenesFirstStepIsInTheChosenLanguage) {
    test::Harness h;
    h.settings().SetInt("idIdioma", 2);
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    const GameObject* conversacion = h.FindAnywhere("Conversacion");
    GameObject* inicio = h.FindAnywhere("PuntoInicio");
    ASSERT_TRUE(conversacion && inicio);
    inicio->setPosition(conversacion->position());
    h.RunSeconds(1.5);
    EXPECT_EQ(h.FindAnywhere("NombreText")->GetComponent<Label>()->text, "Don Anselmo");
    EXPECT_EQ(h.FindAnywhere("FraseText")->GetComponent<Label>()->text.rfind("Good morning", 0), 0u);
}

}  // namespace
}  // namespace lumbre
