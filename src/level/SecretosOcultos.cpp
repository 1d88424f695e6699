/*
 * Reacts to the "Player" tag crossing a trigger: entry plays a shared sound, exit destroys this
 * object.
 */
#include "level/SecretosOcultos.hpp"

#include "camera_sound/SonidoManagerExtras.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/World.hpp"

namespace lumbre {

void SecretosOcultos::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    SonidoManagerExtras* sonidos = SonidoManagerExtras::sharedInstance.get();
    // With no sound manager or source, entry is silent and exit still removes the spot.
    if (sonidos && sonidos->audioEfectoRecompensaExtra) sonidos->audioEfectoRecompensaExtra->Play();
}

void SecretosOcultos::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) world().Destroy(gameObject());
}

}  // namespace lumbre
