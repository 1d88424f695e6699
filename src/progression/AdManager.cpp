/*
 * Connects the game's buttons to the advert service by placement name. Start registers the
 * component as a listener and then initialises the service; the Play operations go through
 * Mostrar, which only asks for a placement to be shown. The reward comes later, in OnAdvertFinish,
 * once the service reports how the video ended: the value in ObjetosNoDestruibles changes first,
 * then Guardar runs, then the player gets a notice. Between those calls, Update keeps each
 * rewarded button and its countdown label in step with the service's waiting time.
 */
#include "progression/AdManager.hpp"

#include <cmath>
#include <cstdio>

#include "core/ObjetosNoDestruibles.hpp"
#include "language/IdiomaManager.hpp"
#include "language/TextoConMarcas.hpp"
#include "persistence/ManagerDeDatosGuardados.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"
#include "platform/Math.hpp"
#include "platform/Notices.hpp"

namespace lumbre {

namespace {
constexpr const char* kClaveEspera = "UI_VIDEO_ESPERA";
constexpr const char* kTextoEspera = "Siguiente video en ";
constexpr int kSegundosPorMinuto = 60;
}  // namespace

// The store builds' game identifiers come from the build (CMake cache variables
// LUMBRE_ADS_PLAY_STORE_ID and LUMBRE_ADS_APP_STORE_ID).
AdManager::AdManager() : playStoreId(LUMBRE_ADS_PLAY_STORE_ID), appStoreId(LUMBRE_ADS_APP_STORE_ID) {}

void AdManager::Start() {
    Adverts& adverts = world().adverts();
    // The listener is added before Initialize so that an event raised while the service starts up
    // already reaches it.
    adverts.AddListener(*this);
    escuchando_ = true;
    adverts.Initialize(isTargetPlayStore ? playStoreId : appStoreId, isTestAd);
}

void AdManager::Update() {
    MostrarEspera(rewardedVideoAd, botonVideo, esperaVideo);
    MostrarEspera(rewardedVideoDineroAd, botonVideoDinero, esperaVideoDinero);
}

// The button and the label are independent: either may be missing. With both missing, the service
// is not asked at all.
void AdManager::MostrarEspera(const std::string& placementId, const Ref<Button>& boton, const Ref<Label>& espera) {
    if (!boton && !espera) return;
    const double segundos = world().adverts().SecondsUntilReady(placementId);
    // Written on each frame, so a value that other code gives to `interactable` on this button
    // lasts only until the next Update.
    if (Button* b = boton.get()) b->interactable = segundos <= 0;
    Label* texto = espera.get();
    if (!texto) return;
    if (segundos <= 0) {
        texto->text.clear();
        return;
    }
    // Rounded up so that the clock never reads 0:00 while the button is still held back: 0.3 s
    // gives "0:01", and 75.2 s becomes 76, shown as "1:16". The cast to long long matches the %lld
    // in the format.
    const auto total = static_cast<long long>(std::ceil(segundos));
    char reloj[32];
    std::snprintf(reloj, sizeof reloj, "%lld:%02lld", total / kSegundosPorMinuto, total % kSegundosPorMinuto);
    texto->text = IdiomaManager::Traducido(kClaveEspera, kTextoEspera) + reloj;
}

void AdManager::OnDestroy() {
    // An object can be removed before its Start has run; the flag keeps it from removing a
    // listener that was never added.
    if (escuchando_) world().adverts().RemoveListener(*this);
    escuchando_ = false;
}

void AdManager::PlayInsterstitialAd() { Mostrar(interstitialAd); }
void AdManager::PlayRewardedVideoAd() { Mostrar(rewardedVideoAd); }
void AdManager::PlayRewardedVideoDineroAd() { Mostrar(rewardedVideoDineroAd); }

void AdManager::Mostrar(const std::string& placementId) {
    Adverts& adverts = world().adverts();
    if (adverts.IsReady(placementId)) adverts.Show(placementId);
}

// Readiness is polled through SecondsUntilReady and IsReady, so these three events need no
// reaction, but the listener interface still calls for them.
void AdManager::OnAdvertReady(std::string_view /*placementId*/) {}
void AdManager::OnAdvertError(std::string_view /*message*/) {}
void AdManager::OnAdvertStart(std::string_view /*placementId*/) {}

void AdManager::OnAdvertFinish(std::string_view placementId, ShowResult result) {
    // A video that ended in any other way pays nothing and is not logged.
    if (result != ShowResult::Finished) return;
    ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    if (placementId == rewardedVideoAd) {
        if (registro) registro->numeroDeVIdas = kVidasPorVideo;
        world().log().Write("Recompenzar al jugador con vidas ");
        Guardar();
        AvisarDelPago("UI_VIDEO_PAGO_VIDAS", kVidasPorVideo);
    } else if (placementId == rewardedVideoDineroAd) {
        // Added to the current balance, so 100 coins become 130, whereas the lives above are
        // assigned.
        if (registro) registro->dineroDelJuego = SaturatingAdd(registro->dineroDelJuego, kMonedasPorVideo);
        Guardar();
        AvisarDelPago("UI_VIDEO_PAGO_MONEDAS", kMonedasPorVideo);
    }
    if (placementId == interstitialAd) world().log().Write("Vio la publicidad completa");
}

// The button says only "rewarded video": the player is told what it paid.
void AdManager::AvisarDelPago(std::string_view clave, int cantidad) {
    // Both languages are filled in with the same number, since the notice takes the two texts
    // together; for the coins, "{N}" becomes "30" in each.
    const auto [espanol, ingles] = IdiomaManager::EnAmbosIdiomas(clave);
    const std::string numero = std::to_string(cantidad);
    world().notices().Show(ReemplazarMarca(espanol, "{N}", numero), ReemplazarMarca(ingles, "{N}", numero));
}

// Without a save manager the reward stays in memory for this run, and the log tells that it was
// not stored.
void AdManager::Guardar() {
    if (ManagerDeDatosGuardados* guardado = ManagerDeDatosGuardados::sharedInstance.get())
        guardado->Guardar();
    else
        world().log().Write("AdManager: no hay un ManagerDeDatosGuardados en la escena; la recompensa no se guardó");
}

void AdManager::Describe(ClassBuilder<AdManager>& c) {
    c.field("playStoreId", &AdManager::playStoreId)
        .field("appStoreId", &AdManager::appStoreId)
        .field("interstitialAd", &AdManager::interstitialAd)
        .field("rewardedVideoAd", &AdManager::rewardedVideoAd)
        .field("rewardedVideoDineroAd", &AdManager::rewardedVideoDineroAd)
        .field("isTargetPlayStore", &AdManager::isTargetPlayStore)
        .field("isTestAd", &AdManager::isTestAd)
        .field("botonVideo", &AdManager::botonVideo)
        .field("esperaVideo", &AdManager::esperaVideo)
        .field("botonVideoDinero", &AdManager::botonVideoDinero)
        .field("esperaVideoDinero", &AdManager::esperaVideoDinero)
        .op("PlayInsterstitialAd", &AdManager::PlayInsterstitialAd)
        .op("PlayRewardedVideoAd", &AdManager::PlayRewardedVideoAd)
        .op("PlayRewardedVideoDineroAd", &AdManager::PlayRewardedVideoDineroAd);
}

}  // namespace lumbre
