/*
 * Every frame polls the player's hearts, and a match starts one timed routine. The routine drives
 * the animation and reports back through `completoLaFase`, on which the same per-frame check
 * retires the camera. The door must therefore outlive that flag by some frames.
 */
#include "level/PuertaCorazonOpen.hpp"

#include "core/PlayerController.hpp"
#include "platform/Animator.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<PuertaCorazonOpen> PuertaCorazonOpen::sharedInstance;

namespace {
constexpr float kEsperaAnimacionSegundos = 4.0f;
constexpr float kAnimacionAperturaSegundos = 3.0f;
constexpr float kRetiroPuertaSegundos = 3.0f;
constexpr float kRetiroCamaraSegundos = 5.0f;
}  // namespace

void PuertaCorazonOpen::Start() {
    sharedInstance.reset(this);
    anim.reset(GetComponent<Animator>());
    if (camaraPuerta) camaraPuerta->SetActive(false);
}

void PuertaCorazonOpen::Update() { OpenDoorCorazon(); }

void PuertaCorazonOpen::OpenDoorCorazon() {
    // One opening: every frame tick at five hearts once started a run of the same steps, and
    // while paused they piled up by the hundred.
    const PlayerController* player = PlayerController::sharedInstance.get();
    if (player && player->numeroDeCorazones == kCorazonesParaAbrir && !seAbrioLaPuerta)
        StartRoutine("AbriendoPuertaCorru", AbriendoPuertaCorru());
    // True from about 7 s after the opening began until the door goes at 10 s. The camera is
    // switched off at once and, counted from the first request, removed at about 12 s.
    if (completoLaFase && camaraPuerta) {
        camaraPuerta->SetActive(false);
        world().Destroy(*camaraPuerta, kRetiroCamaraSegundos);  // the first request holds
    }
}

Routine PuertaCorazonOpen::AbriendoPuertaCorru() {
    if (camaraPuerta) camaraPuerta->SetActive(true);
    // Set ahead of the first wait: set after it, the frames of those 4 s would each start another
    // run.
    seAbrioLaPuerta = true;
    co_await WaitSeconds(kEsperaAnimacionSegundos);
    if (anim) anim->SetBool("Abierta", true);
    co_await WaitSeconds(kAnimacionAperturaSegundos);
    completoLaFase = true;
    world().Destroy(gameObject(), kRetiroPuertaSegundos);
}

void PuertaCorazonOpen::Describe(ClassBuilder<PuertaCorazonOpen>& c) {
    c.field("seAbrioLaPuerta", &PuertaCorazonOpen::seAbrioLaPuerta)
        .field("camaraPuerta", &PuertaCorazonOpen::camaraPuerta)
        .field("completoLaFase", &PuertaCorazonOpen::completoLaFase)
        .op("OpenDoorCorazon", &PuertaCorazonOpen::OpenDoorCorazon);
}

}  // namespace lumbre
