/*
 * The trigger callbacks record whether the player is at the door, and the per-frame update turns
 * that into fade requests and a check of the action button. Opening sets `abrio`, which ends both
 * for good.
 */
#include "level/PuertaFinalDeNivel.hpp"

#include "camera_sound/SonidoManagerExtras.hpp"
#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "persistence/ManagerDeDatosGuardados.hpp"
#include "platform/Animator.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void PuertaFinalDeNivel::Start() {
    anim.reset(GetComponent<Animator>());
    abrio = false;
}

void PuertaFinalDeNivel::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) estaEnPuerta = true;
}

void PuertaFinalDeNivel::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) estaEnPuerta = false;
}

void PuertaFinalDeNivel::Update() {
    if (!estaEnPuerta || abrio) return;
    // Called on every frame spent at the unopened door, not once on entry.
    if (auto* sonido = SonidoManagerExtras::sharedInstance.get()) sonido->DisminuirElSonidoGeneralSegundaCancion();
    const Input& input = world().input();
    if (input.GetKeyDown(Key::B) || input.GetButtonDown("B_Button")) Abrir();
}

void PuertaFinalDeNivel::Abrir() {
    if (anim) anim->SetBool("Abierto", true);
    if (auto* player = PlayerController::sharedInstance.get()) player->TransparentePersonaje();
    if (auto* master = GameMaster::sharedInstance.get()) master->FinalDeNivel();
    // Set outside the null checks, so the door opens only once even when the animator or a manager
    // is absent.
    abrio = true;
    // Comes after the end-of-level call, so what that call has changed by its return is already in
    // place when saving starts.
    if (auto* guardado = ManagerDeDatosGuardados::sharedInstance.get()) guardado->Guardar();
}

void PuertaFinalDeNivel::Describe(ClassBuilder<PuertaFinalDeNivel>& c) {
    c.field("estaEnPuerta", &PuertaFinalDeNivel::estaEnPuerta).field("abrio", &PuertaFinalDeNivel::abrio);
}

}  // namespace lumbre
