/*
 * Gives an item's gain once and then clears the item away. A touch by the player leads to Recoger,
 * which marks the item as taken, hides it through DestruirItem and then gives what its kind holds:
 * lives and money go to the shared record, health to the level master and hearts to the player.
 * Each of these is looked up at that moment, and a missing one is skipped. The reward operations
 * write to the same record without picking anything up.
 */
#include "core/Collectables.hpp"

#include "core/GameMaster.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "core/PlayerController.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Light2D.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/World.hpp"
#include "platform/Math.hpp"
#include "progression/MisionesDiarias.hpp"

namespace lumbre {

namespace {
constexpr float kRetiroItemSegundos = 2.5f;  // the pickup sound plays on until then
constexpr float kEfectoVidaSegundos = 0.5f;
constexpr float kEfectoPosionSegundos = 2.0f;
constexpr float kEfectoCorazonSegundos = 0.6f;
constexpr float kEfectoMonedaSegundos = 0.5f;
constexpr float kSaludMaximaPosion = 1.0f;
}  // namespace

void Collectables::Start() {
    audioCollectable.reset(GetComponent<AudioSource>());
    colCap.reset(GetComponent<CapsuleCollider>());
    sprRenderer.reset(GetComponent<SpriteRenderer>());
}

void Collectables::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) Recoger();
}

void Collectables::Recoger() {
    // Two shapes of the player may enter in the same physics step; the item gives once.
    if (recogido_) return;
    recogido_ = true;
    // Hiding comes first but the object itself stays for 2.5 s, so its audio source can still play
    // the clip in the cases below.
    DestruirItem();

    float efectoSegundos = 0;
    switch (tipo) {
        case TipoDeItem::vida:
            if (auto* registro = ObjetosNoDestruibles::sharedInstance.get()) registro->numeroDeVIdas = SaturatingAdd(registro->numeroDeVIdas, 1);
            efectoSegundos = kEfectoVidaSegundos;
            break;
        case TipoDeItem::posionDeVida:
            if (audioCollectable) audioCollectable->PlayOneShot(audioClipCollectable);
            // The level master caps the result at maxHp: with maxHp 1, a potion of 0.5 taken at
            // 0.8 leaves 1. It restores health only and does not end the dead state.
            if (auto* master = GameMaster::sharedInstance.get()) master->RecuperacionPuntosDeSalud(valorIncrementoSalud);
            efectoSegundos = kEfectoPosionSegundos;
            break;
        case TipoDeItem::corazon:
            if (audioCollectable) audioCollectable->PlayOneShot(audioClipCollectable);
            // The counter is raised before it is added, so an item whose data says 0 gives one
            // heart and one that says 2 gives three.
            incrementoCorazon += 1;
            if (auto* player = PlayerController::sharedInstance.get()) player->numeroDeCorazones += incrementoCorazon;
            efectoSegundos = kEfectoCorazonSegundos;
            break;
        case TipoDeItem::dineroDelJuego:
            if (audioCollectable) audioCollectable->PlayOneShot(audioClipCollectable);
            if (auto* registro = ObjetosNoDestruibles::sharedInstance.get())
                registro->dineroDelJuego = SaturatingAdd(registro->dineroDelJuego, valorPorDineroDelJuego);
            // Coins also count towards the daily missions, by the same amount as the money gained.
            if (auto* misiones = MisionesDiarias::sharedInstance.get())
                misiones->numeroDeMonedasGanadas = SaturatingAdd(misiones->numeroDeMonedasGanadas, valorPorDineroDelJuego);
            efectoSegundos = kEfectoMonedaSegundos;
            break;
        default:
            return;  // an unknown kind gives nothing and leaves no effect
    }

    if (!particula) return;
    // The burst is a separate object with its own lifetime, so it does not depend on when the item
    // is removed.
    if (GameObject* efecto = world().Instantiate(particula, gameObject().position(), 0))
        world().Destroy(*efecto, efectoSegundos);
}

// Switches off the picture, touch area and glow at once and delays only the removal. It gives no
// gain; that is the part of Recoger.
void Collectables::DestruirItem() {
    if (sprRenderer) sprRenderer->setEnabled(false);
    if (colCap) colCap->setEnabled(false);
    // Its glow goes with its picture, not when the object is removed later.
    if (auto* luz = GetComponent<Light2D>()) luz->setEnabled(false);
    world().Destroy(gameObject(), kRetiroItemSegundos);
}

// Uses nothing of this item, neither its kind nor recogido_, so it can be called repeatedly;
// without a record the lives are not added.
void Collectables::AumentarVidasPorPublicidad(int aumento) {
    if (auto* registro = ObjetosNoDestruibles::sharedInstance.get()) registro->numeroDeVIdas = SaturatingAdd(registro->numeroDeVIdas, aumento);
}

// Adds to the money alone: unlike a coin pickup, it leaves the daily missions' count as it was.
void Collectables::AumentarDineroPorPublicidad(int aumento) {
    if (auto* registro = ObjetosNoDestruibles::sharedInstance.get()) registro->dineroDelJuego = SaturatingAdd(registro->dineroDelJuego, aumento);
}

void Collectables::CogerpuntosDeSalud(float /*puntos*/) {
    // Only the stored amount changes, for a later pickup: 1.5 becomes 1, while 0.4 stays 0.4.
    if (valorIncrementoSalud >= kSaludMaximaPosion) valorIncrementoSalud = kSaludMaximaPosion;
}

void Collectables::Describe(ClassBuilder<Collectables>& c) {
    c.field("tipo", &Collectables::tipo)
        .field("incrementoCorazon", &Collectables::incrementoCorazon)
        .field("valorIncrementoSalud", &Collectables::valorIncrementoSalud)
        .field("valorPorDineroDelJuego", &Collectables::valorPorDineroDelJuego)
        .field("particula", &Collectables::particula)
        .field("audioCollectable", &Collectables::audioCollectable)
        .field("audioClipCollectable", &Collectables::audioClipCollectable)
        .field("colCap", &Collectables::colCap)
        .field("sprRenderer", &Collectables::sprRenderer)
        .op("Recoger", &Collectables::Recoger)
        .op("DestruirItem", &Collectables::DestruirItem)
        .op("AumentarVidasPorPublicidad", &Collectables::AumentarVidasPorPublicidad)
        .op("AumentarDineroPorPublicidad", &Collectables::AumentarDineroPorPublicidad)
        .op("CogerpuntosDeSalud", &Collectables::CogerpuntosDeSalud);
}

}  // namespace lumbre
