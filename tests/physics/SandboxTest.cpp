// The physics sandbox scene from its data file: ground, wall, box, moving kinematic platform,
// trigger area, a ball and a chain ball, running headless.

#include <gtest/gtest.h>

#include <vector>

#include "physics/PhysicsScene.hpp"

namespace lumbre::test {
namespace {

TEST(SandboxTest, SceneLoadsAndEverythingMovesAsBuilt) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("SandboxFisica")) << (h.log().lines().empty() ? "" : h.log().lines().back());
    engine::Engine& e = h.engine();
    auto& zone = e.Find("Zona")->AddComponent<EventRecorder>();
    GameObject& box = *e.Find("Caja");
    GameObject& platform = *e.Find("Plataforma");
    GameObject& chainBall = *e.Find("BolaCadena");
    const float platformStartX = platform.position().x;

    float platformFarthest = 0, chainLength = 0;
    for (int i = 0; i < 240; ++i) {
        h.RunFrames(1);
        platformFarthest = std::max(platformFarthest, platform.position().x - platformStartX);
        chainLength = std::max(chainLength, (chainBall.position().xy() - Vec2{-9, 6}).length());
    }
    EXPECT_NEAR(box.position().y, 0.5f, 0.03f);  // fell through the area onto the tile ground
    EXPECT_NEAR(box.position().x, -4.0f, 0.01f);
    EXPECT_EQ(zone.changes(), (std::vector<std::string>{"TriggerEnter Untagged", "TriggerExit Untagged"}));
    EXPECT_NEAR(platformFarthest, 5.0f, 0.02f);  // went to the far end of its run
    EXPECT_FLOAT_EQ(platform.position().y, 2.5f);
    EXPECT_NEAR(chainLength, 2.0f, 0.05f);
    EXPECT_FLOAT_EQ(e.Find("Pared")->position().x, 9.5f);
    EXPECT_TRUE(h.log().lines().empty());
}

// A level recorded on its own must play the same inside a longer run: the physics steps of a scene
// do not depend on how long the game ran before it was loaded.
TEST(SandboxTest, ASceneMovesTheSameWhateverRanBeforeIt) {
    auto caidaDeLaCaja = [](int framesBefore) {
        Harness h;
        h.RunFrames(framesBefore);
        EXPECT_TRUE(h.LoadScene("SandboxFisica"));
        std::vector<float> alturas;
        for (int i = 0; i < 30; ++i) {
            h.RunFrames(1);
            alturas.push_back(h.engine().Find("Caja")->position().y);
        }
        return alturas;
    };
    const std::vector<float> sinNadaAntes = caidaDeLaCaja(0);
    for (const int frames : {1, 7, 61}) EXPECT_EQ(caidaDeLaCaja(frames), sinNadaAntes) << frames << " frames before";
}

}  // namespace
}  // namespace lumbre::test
