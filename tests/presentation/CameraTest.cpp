/*
 * Checks which camera supplies the picture and how the picture moves from one camera to the next.
 * SelectCamera chooses among the cameras in the harness's engine, and CameraDirector::Update turns
 * that choice into a View with a centre and a half height. Tests of a change of camera call Update
 * repeatedly on one director and pass the elapsed seconds themselves, so a blend advances by exact
 * amounts.
 */
#include <gtest/gtest.h>

#include "engine/presentation/CameraDirector.hpp"
#include "platform/Camera.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

class CameraTest : public ::testing::Test {
protected:
    Camera& MakeCamera(const std::string& name, Vec3 at, int priority, float size = 5) {
        auto& c = h.Create(name, at).AddComponent<Camera>();
        c.priority = priority;
        c.orthographicSize = size;
        // One second for each camera, so the seconds passed to Update read directly as the
        // fraction of the blend.
        c.blendTime = 1.0f;
        return c;
    }
    test::Harness h;
};

TEST_F(CameraTest, TheHighestPriorityEnabledCameraOnAnActiveObjectShows) {
    EXPECT_EQ(engine::SelectCamera(h.engine()), nullptr);
    Camera& main = MakeCamera("Principal", {}, 0);
    Camera& door = MakeCamera("Puerta", {}, 10);
    EXPECT_EQ(engine::SelectCamera(h.engine()), &door);
    door.setEnabled(false);
    EXPECT_EQ(engine::SelectCamera(h.engine()), &main);
    // Enabled again first, so that the inactive object alone explains why the door camera is
    // passed over.
    door.setEnabled(true);
    door.gameObject().SetActive(false);
    EXPECT_EQ(engine::SelectCamera(h.engine()), &main);
}

TEST_F(CameraTest, OnATieTheCameraEnabledLastShows) {
    Camera& a = MakeCamera("A", {}, 3);
    Camera& b = MakeCamera("B", {}, 3);
    EXPECT_EQ(engine::SelectCamera(h.engine()), &b);
    // Both cameras keep priority 3. Turning A off and on makes it the latest enabled, which shows
    // that enabling order decides and not creation order.
    a.setEnabled(false);
    a.setEnabled(true);
    EXPECT_EQ(engine::SelectCamera(h.engine()), &a);
}

TEST_F(CameraTest, TheFirstCameraCutsInAndAChangeOfCameraBlends) {
    engine::CameraDirector director;
    MakeCamera("Principal", {0, 0, -10}, 0, 4);
    engine::View v = director.Update(h.engine(), 0.016f);
    EXPECT_FLOAT_EQ(v.centre.x, 0);
    EXPECT_FLOAT_EQ(v.halfHeight, 4);

    Camera& door = MakeCamera("Puerta", {10, 2, -10}, 5, 8);
    v = director.Update(h.engine(), 0.0f);
    EXPECT_FLOAT_EQ(v.centre.x, 0);  // the blend starts from what was on screen
    v = director.Update(h.engine(), 0.5f);
    EXPECT_NEAR(v.centre.x, 5, 1e-4);  // eased, so half the time is half the way
    EXPECT_NEAR(v.centre.y, 1, 1e-4);
    EXPECT_NEAR(v.halfHeight, 6, 1e-4);
    // 0.5 + 0.6 = 1.1 s runs past the one-second blend, and the view stops at the door camera's 10
    // without overshooting.
    v = director.Update(h.engine(), 0.6f);
    EXPECT_FLOAT_EQ(v.centre.x, 10);
    door.gameObject().setPosition({12, 2, -10});  // once there, it follows its camera
    v = director.Update(h.engine(), 0.016f);
    EXPECT_FLOAT_EQ(v.centre.x, 12);
}

TEST_F(CameraTest, ShakeAddsToTheView) {
    engine::CameraDirector director;
    MakeCamera("Principal", {}, 0);
    h.engine().CameraImpulse(1.0f);
    h.RunFrames(1);
    const Vec2 shake = h.engine().cameraShake();
    const engine::View v = director.Update(h.engine(), 0.016f);
    EXPECT_FLOAT_EQ(v.centre.x, shake.x);
    EXPECT_FLOAT_EQ(v.centre.y, shake.y);
    // Without this, a shake of zero would satisfy both equalities above.
    EXPECT_GT(shake.length(), 0.0f);
}

}  // namespace
}  // namespace lumbre
