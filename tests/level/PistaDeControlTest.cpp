// Nivel1's control hints: the run hint at the start; in the area of the exit door the HUD names
// the action button of the device played with last, and the hint goes when she leaves.

#include <gtest/gtest.h>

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
    EXPECT_EQ(pista->text, "\u25C0 \u25B6 para correr") << "at the start, on touch, the run hint";
    GameObject& heroina = PlayerController::sharedInstance->gameObject();
    Input& input = h.engine().mutableInput();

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

}  // namespace
}  // namespace lumbre
