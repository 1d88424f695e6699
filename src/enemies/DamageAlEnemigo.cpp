/*
 * Turns the player's touch into a drop of objects and takes the pickup out of play until some time
 * after her exit. The entry handler moves the pickup, drops the copies and switches off the
 * trigger area and the picture; the exit handler starts the routine that switches both on again.
 * Only those two components are switched, and the object itself stays active.
 */
#include "enemies/DamageAlEnemigo.hpp"

#include "platform/Collider.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kAnchoDeZona = 12.0f;  // units either side of `targetPos`
}  // namespace

void DamageAlEnemigo::Start() {
    boxCol.reset(GetComponent<BoxCollider>());
    spr.reset(GetComponent<SpriteRenderer>());
    if (!targetPos) world().log().Write("DamageAlEnemigo: '" + gameObject().name() + "' no tiene targetPos");
}

// Reads `targetPos` without testing it, so callers must do so first. Only x is random: with the
// centre at x = 100 the spot lies between 88 and 112, at the centre's own y and z.
Vec3 DamageAlEnemigo::PuntoDeLaZona() {
    const Vec3 centro = targetPos->position();
    return {world().random().Range(centro.x - kAnchoDeZona, centro.x + kAnchoDeZona), centro.y, centro.z};
}

void DamageAlEnemigo::MoviendoElObjetoDeAtaque() {
    if (targetPos) gameObject().setPosition(PuntoDeLaZona());
}

void DamageAlEnemigo::InstanciandoObjeto() {
    if (!targetPos) return;
    // Drawn once before the loop so that all the copies share it. The pickup's own move makes a
    // separate draw, so the objects do not land where the pickup goes except by chance.
    const Vec3 punto = PuntoDeLaZona();
    for (const Prefab& plantilla : objetosContraEnemigo) {
        // An empty entry is passed over, and the templates after it are still dropped.
        if (!plantilla) continue;
        if (GameObject* copia = world().Instantiate(plantilla, punto)) world().Destroy(*copia, tiempoDeDestruccion);
    }
}

void DamageAlEnemigo::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    MoviendoElObjetoDeAtaque();
    InstanciandoObjeto();
    // Hiding the picture alone would leave an unseen area that still reacts to touch, so both go
    // off together. Nothing here books their return: that begins in `OnTriggerExit`.
    if (boxCol) boxCol->setEnabled(false);
    if (spr) spr->setEnabled(false);
}

void DamageAlEnemigo::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) StartRoutine("TiempoDeInstancia", TiempoDeInstancia());
}

// Every exit starts its own run; runs are never stopped, so a second one re-arms nothing new.
Routine DamageAlEnemigo::TiempoDeInstancia() {
    co_await WaitSeconds(tiempoInst);
    if (boxCol) boxCol->setEnabled(true);
    if (spr) spr->setEnabled(true);
}

void DamageAlEnemigo::Describe(ClassBuilder<DamageAlEnemigo>& c) {
    c.field("tiempoInst", &DamageAlEnemigo::tiempoInst)
        .field("tiempoDeDestruccion", &DamageAlEnemigo::tiempoDeDestruccion)
        .field("targetPos", &DamageAlEnemigo::targetPos)
        .field("boxCol", &DamageAlEnemigo::boxCol)
        .field("spr", &DamageAlEnemigo::spr)
        .field("objetosContraEnemigo", &DamageAlEnemigo::objetosContraEnemigo)
        .op("InstanciandoObjeto", &DamageAlEnemigo::InstanciandoObjeto)
        .op("MoviendoElObjetoDeAtaque", &DamageAlEnemigo::MoviendoElObjetoDeAtaque);
}

}  // namespace lumbre
