// A one-shot effect removes itself its lifetime after its start, counted in game time.

#include <gtest/gtest.h>

#include "level/DestruccionParticulas.hpp"
#include "platform/GameObject.hpp"
#include "platform/World.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

TEST(DestruccionParticulas, TheEffectIsRemovedItsLifetimeAfterItsStartAndPauseHoldsIt) {
    Harness h;
    Ref<GameObject> efecto(&h.Create("Efecto"));
    efecto->AddComponent<DestruccionParticulas>().segundosDes = 1.5f;
    h.RunSeconds(1.0);
    h.engine().setTimeScale(0);
    h.RunSeconds(2.0);
    EXPECT_TRUE(efecto);
    h.engine().setTimeScale(1);
    h.RunSeconds(0.45);
    EXPECT_TRUE(efecto);
    h.RunSeconds(0.1);
    EXPECT_FALSE(efecto);
}

}  // namespace
}  // namespace lumbre::test
