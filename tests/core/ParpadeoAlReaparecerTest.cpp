// After a death the shipped heroine reappears at 2 s and waits still until control returns at
// 4.5 s; all that wait she blinks, so the player sees that she is not yet hers to move, and she is
// whole again in the very frame control returns.

#include <gtest/gtest.h>

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "platform/SpriteRenderer.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

TEST(ParpadeoAlReaparecer, SheBlinksFromHerReappearanceUntilControlReturns) {
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(1);
    PlayerController& heroina = *PlayerController::sharedInstance;
    ASSERT_TRUE(heroina.spr);
    GameMaster::sharedInstance->ObtenerDano(5);

    int transparentes = 0, opacas = 0, framesQuieta = 0;
    int frame = 0;
    for (; !heroina.movement && frame < 400; ++frame) {
        h.RunFrames(1);
        const bool vuelta = !heroina.muerto;  // reappeared at 2 s
        const float alfa = heroina.spr->materialColor.a;
        if (!vuelta) {
            EXPECT_EQ(alfa, 1.0f) << "no blinking while she lies dead, frame " << frame;
            continue;
        }
        if (heroina.movement) break;
        ++framesQuieta;
        (alfa < 1.0f ? transparentes : opacas)++;
    }
    ASSERT_TRUE(heroina.movement);
    EXPECT_NEAR(frame / 60.0, 4.5, 0.05) << "control still returns at 4.5 s";
    EXPECT_EQ(heroina.spr->materialColor.a, 1.0f) << "whole again as control returns";
    EXPECT_GT(transparentes, framesQuieta / 4);
    EXPECT_GT(opacas, framesQuieta / 4);
    h.RunSeconds(1);
    EXPECT_EQ(heroina.spr->materialColor.a, 1.0f);
}

}  // namespace
}  // namespace lumbre
