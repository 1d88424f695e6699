// The falling marker takes its own body at start; the object falls under physics.

#include <gtest/gtest.h>

#include "enemies/ObjetoFalling.hpp"
#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

TEST(ObjetoFalling, TakesItsBodyAtStartAndFalls) {
    Harness h;
    GameObject& o = h.Create("Roca", {0, 5, 0});
    Body& body = o.AddComponent<Body>();
    o.AddComponent<BoxCollider>().isTrigger = true;
    auto& marca = o.AddComponent<ObjetoFalling>();
    h.RunSeconds(0.5);
    EXPECT_EQ(marca.rb2d.get(), &body);
    EXPECT_LT(o.position().y, 4.0f);
}

TEST(ObjetoFalling, WithoutABodyItHoldsNothing) {
    Harness h;
    auto& marca = h.Create("Marca").AddComponent<ObjetoFalling>();
    h.RunFrames(2);
    EXPECT_FALSE(marca.rb2d);
}

}  // namespace
}  // namespace lumbre::test
