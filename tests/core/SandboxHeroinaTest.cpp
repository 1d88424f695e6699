// The heroine's sandbox level loads from its Tiled map with the shared level objects, and the
// heroine starts on the ground at its start point; on its tiles her feet neither perch on ledge
// corners nor cling to the sides of half-height platform tiles.

#include <gtest/gtest.h>

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "platform/Body.hpp"
#include "platform/Input.hpp"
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

// Places of the sandbox map, in world units: the right edge of the tower's top, five tiles above
// the ground, and the left end of the half-height platform tiles above the start.
constexpr float kBordeX = 41.0f;
constexpr float kBordeArribaY = 9.0f;
constexpr float kLosaX = 10.0f;
constexpr float kLosaArribaY = 7.0f;

enum class Acaba { Quieta, Encima, Abajo };

// Put at rest by a ledge's corner or beside a half tile, pushing or not, she ends standing where
// she was put, up on the half tile, or fallen below: never held on a corner or a side.
TEST(SandboxHeroina, HerFeetNeitherPerchOnCornersNorClingToTheSidesOfHalfTiles) {
    const struct Caso {
        const char* que;
        Vec2 pies;   // where her feet are put, at rest
        float eje;   // held for the first quarter second
        Acaba acaba;
    } casos[] = {
        {"on the ledge, a tenth in from its edge", {kBordeX - 0.1f, kBordeArribaY}, 0, Acaba::Quieta},
        {"a fifth past the ledge's edge", {kBordeX + 0.2f, kBordeArribaY}, 0, Acaba::Abajo},
        {"a third past the ledge's edge", {kBordeX + 0.33f, kBordeArribaY}, 0, Acaba::Abajo},
        {"a fifth past the ledge's edge, pushing back towards it", {kBordeX + 0.2f, kBordeArribaY}, -1,
         Acaba::Quieta},
        {"feet just below the half tile's top, pushing into it", {kLosaX - 0.2f, kLosaArribaY - 0.05f}, 1,
         Acaba::Encima},
        {"feet a tenth below the half tile's top, pushing into it", {kLosaX - 0.2f, kLosaArribaY - 0.1f}, 1,
         Acaba::Encima},
        {"feet just below the half tile's top, not pushing", {kLosaX - 0.26f, kLosaArribaY - 0.05f}, 0,
         Acaba::Abajo},
        {"feet a third below the half tile's top, pushing into it", {kLosaX - 0.36f, kLosaArribaY - 0.33f}, 1,
         Acaba::Abajo},
    };
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("SandboxHeroina"));
    h.RunSeconds(1.0);
    PlayerController* player = PlayerController::sharedInstance.get();
    ASSERT_NE(player, nullptr);
    for (const Caso& c : casos) {
        player->gameObject().setPosition({c.pies.x, c.pies.y, 0});
        player->rbd2->setVelocity({0, 0});
        Input& input = h.engine().mutableInput();
        input.SetAxis("Horizontal", "test", c.eje);
        h.RunSeconds(0.25);
        input.SetAxis("Horizontal", "test", 0);
        h.RunSeconds(0.75);

        const Vec3 donde = player->gameObject().position();
        switch (c.acaba) {
        case Acaba::Quieta:
            EXPECT_NEAR(donde.y, c.pies.y, 0.05f) << c.que;
            EXPECT_TRUE(player->grounded) << c.que;
            break;
        case Acaba::Encima:
            EXPECT_NEAR(donde.y, kLosaArribaY, 0.05f) << c.que;
            EXPECT_GT(donde.x, kLosaX) << c.que;
            EXPECT_TRUE(player->grounded) << c.que;
            break;
        case Acaba::Abajo:
            EXPECT_LT(donde.y, c.pies.y - 1.0f) << c.que;
            break;
        }
    }
}

}  // namespace
}  // namespace lumbre
