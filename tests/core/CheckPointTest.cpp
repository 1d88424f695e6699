// The checkpoint greets the heroine once per life and is re-armed while she is dead.

#include <gtest/gtest.h>

#include "core/TinyLevel.hpp"

namespace lumbre::test {
namespace {

TEST(CheckPoint, GreetsOnceThenAgainAfterADeath) {
    Harness h;
    TinyLevel nivel(h);
    h.RunSeconds(0.5);
    Animator& anim = *nivel.checkPoint->gameObject().GetComponent<Animator>();
    BoxCollider& zona = *nivel.checkPoint->boxCol;

    nivel.Llevar(TinyLevel::kLugarCheckPoint);
    h.RunFrames(3);
    EXPECT_TRUE(anim.GetBool("Tomando"));
    EXPECT_FALSE(zona.enabled());
    EXPECT_TRUE(nivel.player->tomoElCheckPoint);

    // Walking through it again in the same life: silent.
    anim.ResetTrigger("Tomando");
    nivel.Llevar({25, 0.7f, 0});
    h.RunFrames(3);
    nivel.Llevar(TinyLevel::kLugarCheckPoint);
    h.RunFrames(3);
    EXPECT_FALSE(anim.GetBool("Tomando"));

    // A fatal hit far away: re-armed while dead, greeted again on the respawn at the checkpoint.
    nivel.Llevar({10, 0.7f, 0});
    h.RunFrames(3);
    nivel.master->ObtenerDano(nivel.master->maxHp);
    h.RunFrames(2);
    EXPECT_TRUE(nivel.player->muerto);
    EXPECT_TRUE(zona.enabled());
    h.RunSeconds(2.5);
    EXPECT_FALSE(nivel.player->muerto);
    EXPECT_NEAR(nivel.playerObject->position().x, TinyLevel::kLugarCheckPoint.x, 0.1f);
    EXPECT_TRUE(anim.GetBool("Tomando"));
    EXPECT_FALSE(zona.enabled());
}

TEST(CheckPoint, IgnoresOtherObjects) {
    Harness h;
    TinyLevel nivel(h);
    Armar(h, "Caja", TinyLevel::kLugarCheckPoint, [](GameObject& o) {
        o.AddComponent<Body>();
        o.AddComponent<BoxCollider>();
    });
    h.RunFrames(5);
    EXPECT_TRUE(nivel.checkPoint->boxCol->enabled());
}

}  // namespace
}  // namespace lumbre::test
