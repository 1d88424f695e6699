// The main camera: the lift while a closed heart door waits, the bounds, the pan to the opening
// door and back, and the shake limits.

#include <gtest/gtest.h>

#include "camera_sound/CameraFollow.hpp"
#include "core/TinyLevel.hpp"
#include "level/PuertaCorazonOpen.hpp"
#include "platform/Camera.hpp"

namespace lumbre::test {
namespace {

/// The heroine, with her ground sensor, stands still at (x, 0.7); the camera starts on her. The
/// heart door's focus is 6 units to her right, so she stays in view while the camera rests there.
struct Escena {
    Escena(Harness& h, float x, bool conPuerta) : nivel(h, {x, 0.7f, 0}) {
        nivel.AgregarSensorDePies();
        GameObject& camObj = h.Create("MainCamera", {x, 0.7f, -10});
        camObj.AddComponent<Camera>();
        camara = &camObj.AddComponent<CameraFollow>();
        camara->follow.reset(nivel.playerObject);
        camara->minCamPos = {-100, -100};
        camara->maxCamPos = {100, 100};
        camara->smoothTime = 0.3f;
        if (conPuerta) {
            foco = &h.Create("FocoPuerta", {x + 6, 4, 0});
            camara->puertaCorazonFollow.reset(foco);
            GameObject& p = h.Create("PuertaCorazon", {x + 30, 1, 0});
            p.AddComponent<Animator>().controller = ParametrosDeAnimacion({"Abierta"});
            puerta.reset(&p.AddComponent<PuertaCorazonOpen>());
            puerta->camaraPuerta.reset(&h.Create("CamaraPuerta"));
        }
    }
    Vec3 Camara() const { return camara->gameObject().position(); }

    TinyLevel nivel;
    CameraFollow* camara = nullptr;
    GameObject* foco = nullptr;
    Ref<PuertaCorazonOpen> puerta;
};

TEST(CameraFollow, RidesAboutThreeUnitsHighWhileAHeartDoorWaits) {
    Harness h;
    Escena e(h, 5, true);
    h.RunSeconds(6);
    EXPECT_NEAR(e.Camara().x, e.nivel.playerObject->position().x, 1e-3);
    EXPECT_NEAR(e.Camara().y - e.nivel.playerObject->position().y, 3.1f, 0.05f);
    EXPECT_FLOAT_EQ(e.Camara().z, -10);
}

TEST(CameraFollow, FollowsAtThePlayersHeightWithoutAHeartDoor) {
    Harness h;
    Escena e(h, 5, false);
    h.RunSeconds(6);
    EXPECT_NEAR(e.Camara().x, e.nivel.playerObject->position().x, 1e-3);
    EXPECT_NEAR(e.Camara().y, e.nivel.playerObject->position().y, 1e-3);
}

TEST(CameraFollow, StaysInsideItsBounds) {
    Harness h;
    Escena e(h, 5, true);
    e.camara->minCamPos = {0, 0};
    e.camara->maxCamPos = {20, 2};
    h.RunFrames(1);  // the heroine has started at her start point
    e.nivel.Llevar({60, 0.7f, 0});
    h.RunSeconds(4);
    EXPECT_FLOAT_EQ(e.Camara().x, 20);
    EXPECT_FLOAT_EQ(e.Camara().y, 2);
    e.nivel.Llevar({-30, 0.7f, 0});
    h.RunSeconds(4);
    EXPECT_FLOAT_EQ(e.Camara().x, 0);
}

TEST(CameraFollow, PansToTheOpeningDoorAndComesBackOnceItIsGone) {
    Harness h;
    Escena e(h, 5, true);
    h.RunSeconds(3);
    e.nivel.player->numeroDeCorazones = 5;

    // At most `vel` units per physics step toward the door's focus (a 1/60 s frame holds one step at most).
    float antes = e.Camara().x;
    float mayorPaso = 0;
    for (int i = 0; i < 60; ++i) {
        h.RunFrames(1);
        mayorPaso = std::max(mayorPaso, e.Camara().x - antes);
        antes = e.Camara().x;
    }
    EXPECT_LE(mayorPaso, e.camara->vel + 1e-3f);
    EXPECT_GT(mayorPaso, 1.0f);
    EXPECT_NEAR(e.Camara().x, e.foco->position().x, 1e-3);
    EXPECT_NEAR(e.Camara().y, e.foco->position().y, 1e-3);
    h.RunSeconds(8);  // still opening at 9 s
    EXPECT_TRUE(e.puerta);
    EXPECT_NEAR(e.Camara().x, e.foco->position().x, 1e-3);

    for (int i = 0; i < 90 && e.puerta; ++i) h.RunFrames(1);  // gone: back on the player, smoothly
    ASSERT_FALSE(e.puerta);
    float mayorVuelta = 0;
    for (int i = 0; i < 10; ++i) {
        antes = e.Camara().x;
        h.RunFrames(1);
        mayorVuelta = std::max(mayorVuelta, antes - e.Camara().x);
    }
    EXPECT_GT(e.Camara().x, e.nivel.playerObject->position().x + 1);
    EXPECT_LT(mayorVuelta, 0.6f) << "no jump cut on the way back";
    h.RunSeconds(5);
    EXPECT_NEAR(e.Camara().x, e.nivel.playerObject->position().x, 1e-2);
    EXPECT_NEAR(e.Camara().y, e.nivel.playerObject->position().y, 1e-2);
}

TEST(CameraFollow, AShakeMovesAtMostOneUnitOnEachAxis) {
    Harness h;
    GameObject& camObj = h.Create("MainCamera", {4, 2, -10});
    auto& camara = camObj.AddComponent<CameraFollow>();
    float mayorX = 0, mayorY = 0;
    for (int i = 0; i < 200; ++i) {
        const Vec3 antes = camObj.position();
        camara.TerremotoCamara();
        const Vec3 d = camObj.position() - antes;
        mayorX = std::max(mayorX, std::abs(d.x));
        mayorY = std::max(mayorY, std::abs(d.y));
        EXPECT_FLOAT_EQ(d.z, 0);
    }
    EXPECT_LE(mayorX, 1.0f);
    EXPECT_LE(mayorY, 1.0f);
    EXPECT_GT(mayorX, 0.5f);  // it does shake
    EXPECT_EQ(CameraFollow::sharedInstance.get(), &camara);
}

}  // namespace
}  // namespace lumbre::test
