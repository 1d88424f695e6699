// The exit portal sounds for the first passage only and removes itself 9 s later.

#include <gtest/gtest.h>

#include "core/TinyLevel.hpp"
#include "level/PasandoAlPortalDeSalida.hpp"

namespace lumbre::test {
namespace {

TEST(PasandoAlPortalDeSalida, FirstPassageOnly) {
    Harness h;
    TinyLevel nivel(h);
    GameObject& o = ZonaTrigger(h, "Portal", "Untagged", {6, 1, 0}, {1, 2});
    o.AddComponent<AudioSource>();
    auto& portal = o.AddComponent<PasandoAlPortalDeSalida>();
    Ref<GameObject> ref(&o);
    h.RunSeconds(0.5);
    EXPECT_EQ(portal.audioPortal.get(), o.GetComponent<AudioSource>());
    ASSERT_TRUE(o.GetComponent<BoxCollider>()->enabled());

    nivel.Llevar({6, 0.7f, 0});
    h.RunFrames(3);
    EXPECT_FALSE(o.GetComponent<BoxCollider>()->enabled());
    h.RunSeconds(8.8);
    EXPECT_TRUE(ref);
    h.RunSeconds(0.3);
    EXPECT_FALSE(ref);
}

}  // namespace
}  // namespace lumbre::test
