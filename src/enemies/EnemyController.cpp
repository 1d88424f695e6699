/*
 * Moves a walker by physics and decides what contact with the heroine means. Start caches the
 * walker's own components; FixedUpdate then pushes, caps and, when stalled, reverses the body.
 * OnTriggerEnter compares heights and passes the heroine to Pisado, which pays and schedules
 * removal, or to Golpear, which takes health and sends a knock-back. The shared instances these
 * two reach may be null, and each is then skipped without stopping the remaining steps.
 */
#include "enemies/EnemyController.hpp"

#include <cmath>

#include "core/GameMaster.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "platform/Animator.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/World.hpp"
#include "platform/Math.hpp"
#include "progression/MisionesDiarias.hpp"

namespace lumbre {

namespace {
constexpr float kAlturaDePisoton = 0.86f;       // the heroine must be more than this above the walker's feet
constexpr float kVelocidadDeBloqueo = 0.0001f;  // slower than this, something stops the walker
constexpr float kSegundosHastaRetirar = 0.75f;  // the death animation plays meanwhile
}  // namespace

void EnemyController::Start() {
    rb2d.reset(GetComponent<Body>());
    anim.reset(GetComponent<Animator>());
    spr.reset(GetComponent<SpriteRenderer>());
    audioEnemigo.reset(GetComponent<AudioSource>());
    if (!rb2d) world().log().Write("EnemyController: '" + gameObject().name() + "' no tiene Body");
}

void EnemyController::FixedUpdate() {
    if (!rb2d) return;
    rb2d->AddForce({speed, 0});
    Vec2 v = rb2d->velocity();
    // Caps only the horizontal part: with maxSpeed 1, a v.x of -1.3 becomes -1, while falling
    // speed stays untouched.
    v.x = Clamp(v.x, -maxSpeed, maxSpeed);
    rb2d->setVelocity(v);
    if (std::abs(v.x) < kVelocidadDeBloqueo) {
        speed = -speed;
        // Starting at the new speed, not at rest, lifts the velocity over the stall threshold, so
        // the next step does not simply turn the walker round again.
        rb2d->setVelocity({speed, v.y});
    }
    if (!spr) return;
    if (speed > 0)
        spr->flipX = false;
    else if (speed < 0)
        spr->flipX = true;
}

void EnemyController::OnTriggerEnter(Collider& other) {
    GameObject& player = other.gameObject();
    if (!player.CompareTag("Player")) return;
    // With the walker at y 2, a heroine at 2.9 stomps it and one at 2.5 is hurt; exactly at the
    // limit counts as a hurt.
    if (player.position().y > gameObject().position().y + kAlturaDePisoton)
        Pisado(player);
    else
        Golpear(player);
}

void EnemyController::Pisado(GameObject& player) {
    if (auto* registro = ObjetosNoDestruibles::sharedInstance.get())
        registro->dineroDelJuego = SaturatingAdd(registro->dineroDelJuego, cantidadDeRecompensaPorMuerte);
    if (auto* misiones = MisionesDiarias::sharedInstance.get()) {
        misiones->numeroDeMonedasGanadas = SaturatingAdd(misiones->numeroDeMonedasGanadas, cantidadDeRecompensaPorMuerte);
        misiones->numeroDeEnemigosMuertos = SaturatingAdd(misiones->numeroDeEnemigosMuertos, 1);
    }
    if (audioEnemigo) audioEnemigo->Play();
    // The walker stays in the world until its delayed removal, so this shape is switched off now
    // to stop it colliding meanwhile.
    if (auto* forma = gameObject().GetComponentInChildren<PolygonCollider>()) forma->setEnabled(false);
    world().SendMessage(player, "EnemyJump");
    if (anim) anim->SetBool("IsLive", true);
    world().Destroy(gameObject(), kSegundosHastaRetirar);
}

void EnemyController::Golpear(GameObject& player) {
    if (auto* master = GameMaster::sharedInstance.get()) master->ObtenerDano(puntosDeDano);
    world().SendMessage(player, "EnemyKnockBack", Arg{gameObject().position().x});
}

void EnemyController::Describe(ClassBuilder<EnemyController>& c) {
    c.field("speed", &EnemyController::speed)
        .field("maxSpeed", &EnemyController::maxSpeed)
        .field("rb2d", &EnemyController::rb2d)
        .field("spr", &EnemyController::spr)
        .field("anim", &EnemyController::anim)
        .field("puntosDeDano", &EnemyController::puntosDeDano)
        .field("audioEnemigo", &EnemyController::audioEnemigo)
        .field("cantidadDeRecompensaPorMuerte", &EnemyController::cantidadDeRecompensaPorMuerte);
}

}  // namespace lumbre
