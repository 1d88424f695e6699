// Every scene of the shipped scene list loads from its data files and runs.

#include "engine/data/DataSceneSource.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

namespace lumbre::test {
namespace {

TEST(ShippedScenesTest, EveryListedSceneLoadsAndRuns) {
    const std::vector<std::string> scenes = data::ReadSceneOrder(data::AssetFiles(LUMBRE_SOURCE_ASSETS));
    ASSERT_FALSE(scenes.empty());
    for (const std::string& name : scenes) {
        SCOPED_TRACE(name);
        Harness h;
        ASSERT_TRUE(h.LoadScene(name)) << h.log().lines().back();
        h.RunSeconds(0.5);
        EXPECT_FALSE(h.engine().Roots().empty());
    }
}

}  // namespace
}  // namespace lumbre::test
