/*
 * Chases the player while she is inside the trigger area and otherwise heads back to where it
 * began. The enter and exit handlers set `estaEnRango` and drive the sound and the animation,
 * while `Update` reads that flag each frame and does all the moving. `Start` has to come first,
 * since it finds the player and records the point of return.
 */
#include "enemies/EnemigoPesadilla.hpp"

#include "platform/Animator.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
// The sign of x mirrors the picture. Each turn writes the whole scale, so a different size set on
// the object is replaced by 2 at the first turn.
constexpr Vec3 kMirandoDerecha{2, 2, 1};
constexpr Vec3 kMirandoIzquierda{-2, 2, 1};
}  // namespace

void EnemigoPesadilla::Start() {
    anim.reset(GetComponent<Animator>());
    audioEnemigo.reset(GetComponent<AudioSource>());
    player.reset(world().FindWithTag("Player"));
    if (!player) world().log().Write("EnemigoPesadilla: '" + gameObject().name() + "' no encuentra al Player");
    posicionInicial = gameObject().position();
}

void EnemigoPesadilla::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    estaEnRango = true;
    if (audioEnemigo) audioEnemigo->Play();
    // The flag and the sound are dealt with before this test, so a creature without an animator
    // still gives chase.
    if (!anim) return;
    anim->SetTrigger("PrepAtaque");
    anim->SetBool("Ataque", true);
}

void EnemigoPesadilla::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    estaEnRango = false;
    if (!anim) return;
    anim->SetBool("Ataque", false);
    anim->SetTrigger("TerAtaque");
}

void EnemigoPesadilla::Update() {
    GameObject& o = gameObject();
    // Both conditions are needed: without a player reference the creature goes home even while the
    // flag is up.
    const bool persigue = estaEnRango && player;
    const Vec3 objetivo = persigue ? player->position() : posicionInicial;
    if (persigue) {
        // At equal x neither branch runs and the last facing is kept, so the picture does not flip
        // while the two are level.
        if (o.position().x > objetivo.x)
            o.setLocalScale(kMirandoIzquierda);
        else if (o.position().x < objetivo.x)
            o.setLocalScale(kMirandoDerecha);
    }
    // The step is capped by the distance left, so it does not overshoot: at a speed of 3 and a
    // frame of 0.02 s it moves at most 0.06 units, and it rests once it has arrived.
    o.setPosition(MoveTowards(o.position(), objetivo, velocidad * world().time().deltaTime));
}

void EnemigoPesadilla::Describe(ClassBuilder<EnemigoPesadilla>& c) {
    c.field("anim", &EnemigoPesadilla::anim)
        .field("estaEnRango", &EnemigoPesadilla::estaEnRango)
        .field("radioDeVision", &EnemigoPesadilla::radioDeVision)
        .field("velocidad", &EnemigoPesadilla::velocidad)
        .field("player", &EnemigoPesadilla::player)
        .field("posicionInicial", &EnemigoPesadilla::posicionInicial)
        .field("audioEnemigo", &EnemigoPesadilla::audioEnemigo);
}

}  // namespace lumbre
