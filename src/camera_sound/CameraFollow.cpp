#include "camera_sound/CameraFollow.hpp"

#include "level/PuertaCorazonOpen.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<CameraFollow> CameraFollow::sharedInstance;

void CameraFollow::Awake() { sharedInstance.reset(this); }

Vec3 CameraFollow::Limitar(float x, float y, float z) const {
    return {Clamp(x, minCamPos.x, maxCamPos.x), Clamp(y, minCamPos.y, maxCamPos.y), z};
}

void CameraFollow::FixedUpdate() {
    if (!follow) return;
    const float dt = world().time().fixedDeltaTime;
    const Vec3 actual = gameObject().position();
    const Vec3 objetivo = follow->position();
    const float sx = SmoothDamp(actual.x, objetivo.x, velocity.x, smoothTime, dt);
    const float sy = SmoothDamp(actual.y, objetivo.y, velocity.y, smoothTime, dt);

    // The lift builds up over the steps, so the camera settles well above the player.
    gameObject().setPosition(Limitar(sx, sy + kElevacionUnidades, actual.z));

    const PuertaCorazonOpen* puerta = PuertaCorazonOpen::sharedInstance.get();
    if (puerta && puerta->seAbrioLaPuerta && puertaCorazonFollow) {
        const Vec3 p = puertaCorazonFollow->position();
        gameObject().setPosition(MoveTowards(gameObject().position(), Limitar(p.x, p.y, actual.z), vel));
    }
    if (!puerta) gameObject().setPosition(Limitar(sx, sy, actual.z));
}

void CameraFollow::TerremotoCamara() {
    const Vec3 p = gameObject().position();
    Random& random = world().random();
    const float x = random.Range(p.x - kTerremotoUnidades, p.x + kTerremotoUnidades);
    const float y = random.Range(p.y - kTerremotoUnidades, p.y + kTerremotoUnidades);
    gameObject().setPosition({x, y, p.z});
}

void CameraFollow::Describe(ClassBuilder<CameraFollow>& c) {
    c.field("follow", &CameraFollow::follow)
        .field("minCamPos", &CameraFollow::minCamPos)
        .field("maxCamPos", &CameraFollow::maxCamPos)
        .field("smoothTime", &CameraFollow::smoothTime)
        .field("velocity", &CameraFollow::velocity)
        .field("puertaCorazonFollow", &CameraFollow::puertaCorazonFollow)
        .field("vel", &CameraFollow::vel)
        .op("TerremotoCamara", &CameraFollow::TerremotoCamara);
}

}  // namespace lumbre
