// The shipped Nivel1 paused at the heart door with five hearts: the frames go on but no work
// piles up (a run per frame and per step once reached tens of thousands in ten minutes), and the
// door still opens once the game goes on.

#include <gtest/gtest.h>

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "engine/Engine.hpp"
#include "level/PuertaCorazonOpen.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

TEST(PausaSinAcumular, PausedAtTheHeartDoorNoRunsPileUp) {
    Harness h;
    h.settings().SetInt("Cambio", 1);
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(1);
    const std::size_t enReposo = h.engine().scheduler().liveRuns();
    PlayerController::sharedInstance->numeroDeCorazones = 5;
    h.RunFrames(1);
    GameMaster::sharedInstance->PausaElJuego();
    ASSERT_EQ(h.engine().time().timeScale, 0.0f);
    h.RunSeconds(10);
    EXPECT_LE(h.engine().scheduler().liveRuns(), enReposo + 3);

    GameMaster::sharedInstance->PausaElJuego();
    h.RunSeconds(8);
    ASSERT_TRUE(PuertaCorazonOpen::sharedInstance);
    EXPECT_TRUE(PuertaCorazonOpen::sharedInstance->completoLaFase);
    EXPECT_LE(h.engine().scheduler().liveRuns(), enReposo + 3);
}

}  // namespace
}  // namespace lumbre::test
