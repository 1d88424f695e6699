#pragma once
// Rewarded adverts: starts the advertising service, shows a placement when a button asks for it
// and pays out when a rewarded video has been watched to the end: the lives video sets the lives
// to 3 (the way on after game over), the coins video adds 30 coins. Each payout is saved at once.

#include <string>

#include "platform/Adverts.hpp"
#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Button;
class Label;

class AdManager final : public Component, public AdvertsListener {
public:
    static constexpr int kVidasPorVideo = 3;     // the lives are set to this, not raised by it
    static constexpr int kMonedasPorVideo = 30;  // the coins are raised by this

    /// The advertising service's game identifiers of the two store builds (build configuration).
    std::string playStoreId;
    std::string appStoreId;
    std::string interstitialAd = "video";
    std::string rewardedVideoAd = "rewardedVideo";
    std::string rewardedVideoDineroAd = "rewardedVideoDinero";
    /// Scene settings: which store's identifier to start with, and the service's test mode.
    bool isTargetPlayStore = false;
    bool isTestAd = false;
    /// Optional: the buttons of the two rewarded videos and the labels that say when each is
    /// offered again while the service holds it back; a held-back button cannot be pressed.
    Ref<Button> botonVideo;
    Ref<Label> esperaVideo;
    Ref<Button> botonVideoDinero;
    Ref<Label> esperaVideoDinero;

    AdManager();

    /// Each shows its placement if the service has it ready; otherwise the press does nothing.
    void PlayInsterstitialAd();
    void PlayRewardedVideoAd();
    void PlayRewardedVideoDineroAd();

    void Start() override;
    void Update() override;
    /// The service stops telling a removed manager anything.
    void OnDestroy() override;

    void OnAdvertReady(std::string_view placementId) override;
    void OnAdvertError(std::string_view message) override;
    void OnAdvertStart(std::string_view placementId) override;
    void OnAdvertFinish(std::string_view placementId, ShowResult result) override;

    static void Describe(ClassBuilder<AdManager>& c);

private:
    void Mostrar(const std::string& placementId);
    void Guardar();
    /// Tells the player on screen what a video paid: the text of `clave` with its {N} as `cantidad`.
    void AvisarDelPago(std::string_view clave, int cantidad);
    void MostrarEspera(const std::string& placementId, const Ref<Button>& boton, const Ref<Label>& espera);
    bool escuchando_ = false;
};

}  // namespace lumbre
