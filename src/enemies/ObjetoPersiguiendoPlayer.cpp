/*
 * Acts only while a collider stays in the trigger: OnTriggerStay brightens the light for the
 * heroine alone, but copies the target's position and scale for any collider. Either reference may
 * be missing, and the other half still works.
 */
#include "enemies/ObjetoPersiguiendoPlayer.hpp"

#include <algorithm>
#include <string>

#include "platform/Collider.hpp"
#include "platform/Light2D.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kBrilloMaximo = 2.5f;  // reached after 2.5 s of the heroine's stay
}  // namespace

void ObjetoPersiguiendoPlayer::Start() {
    const std::string nombre = "ObjetoPersiguiendoPlayer: '" + gameObject().name() + "' ";
    if (!objetoPerseguido) world().log().Write(nombre + "no tiene objetoPerseguido");
    if (!luces) {
        world().log().Write(nombre + "no tiene luces");
        return;
    }
    luces->intensity = 0;
}

void ObjetoPersiguiendoPlayer::OnTriggerStay(Collider& other) {
    // Adds one physics step's duration per call, so at 0.02 s a step 25 calls add 0.5; min then
    // holds the cap.
    if (luces && other.gameObject().CompareTag("Player"))
        luces->intensity = std::min(luces->intensity + world().time().fixedDeltaTime, kBrilloMaximo);
    if (!objetoPerseguido) return;
    gameObject().setPosition(objetoPerseguido->position());
    gameObject().setLocalScale(objetoPerseguido->localScale());
}

void ObjetoPersiguiendoPlayer::Describe(ClassBuilder<ObjetoPersiguiendoPlayer>& c) {
    c.field("objetoPerseguido", &ObjetoPersiguiendoPlayer::objetoPerseguido)
        .field("luces", &ObjetoPersiguiendoPlayer::luces);
}

}  // namespace lumbre
