/*
 * Drives a light's intensity from trigger events and the frame tick, with `sePrendio` deciding
 * between them: entering sets it, which holds off the fade in `Update`, and leaving clears it.
 * Brightening runs on the physics step and fading on the frame, so each scales by its own time
 * step.
 */
#include "level/ActivarParticula.hpp"

#include <algorithm>

#include "platform/Collider.hpp"
#include "platform/Light2D.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kIntensidadMaxima = 2.5f;
// Both the brightening and the fade run at 1 unit of intensity per second.
constexpr float kIntensidadPorSegundo = 1.0f;
}  // namespace

void ActivarParticula::Start() {
    particulas.reset(GetComponentInChildren<ParticleEmitter>());
    if (particulas) particulas->Stop();
    if (luces) luces->SetActive(false);
}

void ActivarParticula::Update() {
    if (sePrendio) return;
    Light2D* luz = Luz();
    if (!luz) return;
    luz->intensity -= kIntensidadPorSegundo * world().time().deltaTime;
    if (luz->intensity <= 0) {
        // The last step can overshoot, for example 0.01 - 0.02 = -0.01, so the intensity is set
        // back to exactly 0 and the next visit brightens from there.
        luz->intensity = 0;
        luces->SetActive(false);
    }
}

void ActivarParticula::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (particulas) particulas->Play();
    sePrendio = true;
    if (luces) luces->SetActive(true);
}

void ActivarParticula::OnTriggerStay(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    Light2D* luz = Luz();
    if (!luz) return;
    // Brightening starts from what the fade left: gone for 1 s after full, she finds 1.5 and needs
    // 1 s more to reach 2.5.
    luz->intensity = std::min(luz->intensity + kIntensidadPorSegundo * world().time().fixedDeltaTime,
                              kIntensidadMaxima);
    if (luz->intensity >= kIntensidadMaxima) sePrendio = true;
}

void ActivarParticula::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (particulas) particulas->Stop();
    sePrendio = false;
}

Light2D* ActivarParticula::Luz() const { return luces ? luces->GetComponent<Light2D>() : nullptr; }

void ActivarParticula::Describe(ClassBuilder<ActivarParticula>& c) {
    c.field("particulas", &ActivarParticula::particulas)
        .field("luces", &ActivarParticula::luces)
        .field("sePrendio", &ActivarParticula::sePrendio);
}

}  // namespace lumbre
