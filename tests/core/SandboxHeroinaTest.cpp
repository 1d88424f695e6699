// The heroine's sandbox level loads from its Tiled map with the shared level objects, and the
// heroine starts on the ground at its start point.

#include <gtest/gtest.h>

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

TEST(SandboxHeroina, LoadsAndTheHeroineStandsAtTheStartPoint) {
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("SandboxHeroina"));
    h.RunSeconds(1.0);
    PlayerController* player = PlayerController::sharedInstance.get();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->puntoInicio);
    ASSERT_TRUE(player->checkPoint);
    EXPECT_TRUE(player->grounded);
    EXPECT_NEAR(player->gameObject().position().x, player->puntoInicio->position().x, 0.05f);
    EXPECT_TRUE(player->anim);
    EXPECT_EQ(h.engine().FindAllWithTag("Plataform").size(), 3u);  // shuttling, falling and guided
    ASSERT_TRUE(GameMaster::sharedInstance);
    EXPECT_EQ(GameMaster::sharedInstance->hp, GameMaster::sharedInstance->maxHp);
}

}  // namespace
}  // namespace lumbre
