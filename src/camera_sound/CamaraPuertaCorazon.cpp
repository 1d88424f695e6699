/*
 * Polls the shared heart door every frame and, once it reports open, starts a single routine that
 * switches the camera on, waits and destroys the whole object. While no door is live, nothing
 * starts. EfectoCamara is also registered as an operation, so the encendida_ flag keeps both ways
 * in to one run.
 */
#include "camera_sound/CamaraPuertaCorazon.hpp"

#include "level/PuertaCorazonOpen.hpp"
#include "platform/Camera.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kCamaraEncendidaSegundos = 3.5f;
}  // namespace

void CamaraPuertaCorazon::Awake() {
    cam.reset(GetComponent<Camera>());
    if (cam) cam->setEnabled(false);
}

void CamaraPuertaCorazon::Update() {
    EfectoCamara();
    // Once the routine has placed the object, this only pulls it back if something moves it: a
    // 0.05 s frame recovers at most 0.1 units.
    if (cam && cam->enabled()) {
        const Vec3 p = gameObject().position();
        gameObject().setPosition(MoveTowards(p, targetPuerta, kAjusteUnidadesPorSegundo * world().time().deltaTime));
    }
}

void CamaraPuertaCorazon::EfectoCamara() {
    // One run once the door opens (a run every frame tick once piled up while paused); it
    // removes the camera when it ends.
    const PuertaCorazonOpen* puerta = PuertaCorazonOpen::sharedInstance.get();
    if (puerta && puerta->seAbrioLaPuerta && !encendida_) {
        encendida_ = true;
        StartRoutine("PrendiendoCamaras", PrendiendoCamaras());
    }
}

Routine CamaraPuertaCorazon::PrendiendoCamaras() {
    if (cam) cam->setEnabled(true);
    gameObject().setPosition(targetPuerta);
    co_await WaitSeconds(kCamaraEncendidaSegundos);
    world().Destroy(gameObject());
}

void CamaraPuertaCorazon::Describe(ClassBuilder<CamaraPuertaCorazon>& c) {
    c.field("cam", &CamaraPuertaCorazon::cam)
        .field("targetPuerta", &CamaraPuertaCorazon::targetPuerta)
        .op("EfectoCamara", &CamaraPuertaCorazon::EfectoCamara);
}

}  // namespace lumbre
