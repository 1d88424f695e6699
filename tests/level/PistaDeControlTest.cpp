// Nivel1's control hints: the run hint at the start; in the area of the exit door the HUD names
// the action button of the device played with last, and the hint goes when she leaves.

#include <gtest/gtest.h>

#include "core/PlayerController.hpp"
#include "engine/Engine.hpp"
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

    heroina.setPosition({188, 13.1f});
    h.RunSeconds(0.3);
    EXPECT_EQ(pista->text, "") << "the hint goes when she leaves";
}

}  // namespace
}  // namespace lumbre
