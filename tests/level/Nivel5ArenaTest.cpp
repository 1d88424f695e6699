// The shipped Nivel5's arena as a player meets it: the crystal's hint is read on the way in and is
// gone once the boss shows itself, so it never covers the face.

#include <gtest/gtest.h>

#include "core/PlayerController.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "platform/Body.hpp"
#include "platform/Input.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr float kSuelo = 3.05f;  // just above the arena's floor

TEST(Nivel5Arena, TheCrystalsHintIsReadOnTheWayInAndGoneWhileTheBossAppears) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel5"));
    h.RunFrames(2);
    CaraCuerpoEnemigoFinal* cara = CaraCuerpoEnemigoFinal::sharedInstance.get();
    GameObject* pista = h.FindAnywhere("Pista");
    GameObject* etiqueta = h.FindAnywhere("PistaText");
    ASSERT_TRUE(cara && pista && etiqueta);
    Label* texto = etiqueta->GetComponent<Label>();
    ASSERT_NE(texto, nullptr);

    GameObject& ella = PlayerController::sharedInstance->gameObject();
    ella.setPosition({pista->position().x - 4.0f, kSuelo, 0});
    ella.GetComponent<Body>()->setVelocity({0, 0});
    h.RunFrames(2);
    Input& input = h.engine().mutableInput();
    input.SetAxis("Horizontal", "test", 1);
    bool leida = false;
    for (int f = 0; f < 60 * 6 && !cara->gameObject().activeInHierarchy(); ++f) {
        h.RunFrames(1);
        leida = leida || !texto->text.empty();
    }
    input.SetAxis("Horizontal", "test", 0);
    ASSERT_TRUE(cara->gameObject().activeInHierarchy()) << "she never reached the boss";
    EXPECT_TRUE(leida) << "the hint never showed on the way in";

    for (int f = 0; f < 60 * 5; ++f) {
        h.RunFrames(1);
        ASSERT_TRUE(texto->text.empty()) << "the hint covers the boss's face " << f << " frames after it appears";
    }
}

}  // namespace
}  // namespace lumbre::test
