// A spawned object with the self-removal timer goes its time after its first frame tick; an
// earlier removal request still holds.

#include <gtest/gtest.h>

#include "enemies/DestruyendoPico.hpp"
#include "platform/World.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

TEST(DestruyendoPico, GoesItsTimeAfterItsFirstFrame) {
    Harness h;
    h.RunSeconds(1);  // the timer counts from the object's own first frame, not the run's
    GameObject& pico = h.Create("Pico");
    pico.AddComponent<DestruyendoPico>().tiempoDeDestruccion = 0.5f;
    Ref<GameObject> vivo(&pico);
    h.RunSeconds(0.45);
    EXPECT_TRUE(vivo);
    h.RunSeconds(0.1);
    EXPECT_FALSE(vivo);
}

TEST(DestruyendoPico, AnEarlierRequestHoldsEitherWay) {
    Harness h;
    GameObject& antes = h.Create("PicoAntes");
    h.engine().Destroy(antes, 0.3f);
    antes.AddComponent<DestruyendoPico>().tiempoDeDestruccion = 2;
    GameObject& despues = h.Create("PicoDespues");
    h.engine().Destroy(despues, 2);
    despues.AddComponent<DestruyendoPico>().tiempoDeDestruccion = 0.3f;
    Ref<GameObject> a(&antes), b(&despues);

    h.RunSeconds(0.5);
    EXPECT_FALSE(a);
    EXPECT_TRUE(b);
    h.RunSeconds(1.6);
    EXPECT_FALSE(b);
}

}  // namespace
}  // namespace lumbre::test
