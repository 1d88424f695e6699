// Rewarded adverts: starting the service, showing a placement only when it is ready, the payout
// of a video watched to the end (saved at once), and the buttons of the game-over screen and
// the level map.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>

#include "core/GameMaster.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "engine/presentation/UiInput.hpp"
#include "persistence/DataSave.hpp"
#include "persistence/ManagerDeDatosGuardados.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "progression/AdManager.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr const char* kLogVidas = "Recompenzar al jugador con vidas ";
constexpr const char* kLogInterstitial = "Vio la publicidad completa";

/// The save file as it is on disk now, if there is one.
std::optional<DataSave> Guardado(Harness& h) {
    std::ifstream in(h.dataDir() / "save.dat", std::ios::binary);
    if (!in) return std::nullopt;
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    DataSave data;
    std::string error;
    if (!ReadDataSave(bytes, data, error)) return std::nullopt;
    return data;
}

/// A progress record, a save manager and an advert manager, started.
struct Escena {
    explicit Escena(bool isTargetPlayStore = true, bool isTestAd = false) {
        registro = &h.Create("Registro").AddComponent<ObjetosNoDestruibles>();
        registro->personajeCompradoCheck = {true};
        registro->objetoDcompradoCheck = {true};
        h.Create("GuardadoDatos").AddComponent<ManagerDeDatosGuardados>();
        anuncios = &h.Create("Publicidad").AddComponent<AdManager>();
        anuncios->playStoreId = "1234567";
        anuncios->appStoreId = "7654321";
        anuncios->isTargetPlayStore = isTargetPlayStore;
        anuncios->isTestAd = isTestAd;
        h.RunFrames(1);
    }
    Harness h;
    ObjetosNoDestruibles* registro = nullptr;
    AdManager* anuncios = nullptr;
};

struct Arranque {
    const char* name;
    bool isTargetPlayStore;
    bool isTestAd;
    const char* gameId;
};

void PrintTo(const Arranque& a, std::ostream* os) {
    *os << (a.isTargetPlayStore ? "Play Store" : "App Store") << (a.isTestAd ? ", test mode" : "") << ": starts with "
        << a.gameId;
}

class AdManagerArranque : public ::testing::TestWithParam<Arranque> {};

TEST_P(AdManagerArranque, ListensThenStartsTheServiceWithTheStoreIdentifier) {
    const Arranque& a = GetParam();
    Escena e(a.isTargetPlayStore, a.isTestAd);
    EXPECT_EQ(e.h.adverts().listenerCount(), 1u);
    ASSERT_EQ(e.h.adverts().starts().size(), 1u);
    EXPECT_EQ(e.h.adverts().starts()[0].gameId, a.gameId);
    EXPECT_EQ(e.h.adverts().starts()[0].testMode, a.isTestAd);
}

INSTANTIATE_TEST_SUITE_P(Stores, AdManagerArranque,
                         ::testing::Values(Arranque{"PlayStoreTest", true, true, "1234567"},
                                           Arranque{"AppStore", false, false, "7654321"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Boton {
    const char* operacion;
    const char* placement;
};

void PrintTo(const Boton& b, std::ostream* os) { *os << b.operacion << " shows " << b.placement; }

class AdManagerMostrar : public ::testing::TestWithParam<Boton> {};

TEST_P(AdManagerMostrar, ShowsItsOwnPlacementOnlyWhenTheServiceHasItReady) {
    const Boton& b = GetParam();
    Escena e;
    for (const char* otro : {"video", "rewardedVideo", "rewardedVideoDinero"})
        if (std::string(otro) != b.placement) e.h.adverts().SetReady(otro, true);

    ASSERT_TRUE(e.h.engine().CallOperation(*e.anuncios, b.operacion, {}));
    EXPECT_TRUE(e.h.adverts().shown().empty()) << "its own placement is not ready";

    e.h.adverts().SetReady(b.placement, true);
    e.h.engine().CallOperation(*e.anuncios, b.operacion, {});
    EXPECT_EQ(e.h.adverts().shown(), std::vector<std::string>{b.placement});
}

INSTANTIATE_TEST_SUITE_P(Operations, AdManagerMostrar,
                         ::testing::Values(Boton{"PlayInsterstitialAd", "video"},
                                           Boton{"PlayRewardedVideoAd", "rewardedVideo"},
                                           Boton{"PlayRewardedVideoDineroAd", "rewardedVideoDinero"}),
                         [](const auto& info) { return std::string(info.param.operacion); });

struct Pago {
    const char* name;
    const char* placement;
    ShowResult resultado;
    int vidasAntes, monedasAntes;
    int vidasDespues, monedasDespues;
    bool guarda;
    const char* log;    // the line it writes, or null
    const char* aviso;  // what the player is told on screen (English), or null
};

void PrintTo(const Pago& p, std::ostream* os) {
    *os << p.placement << " with " << p.vidasAntes << " lives and " << p.monedasAntes << " coins: " << p.vidasDespues
        << " lives, " << p.monedasDespues << " coins" << (p.guarda ? ", saved" : ", not saved");
}

class AdManagerPago : public ::testing::TestWithParam<Pago> {};

TEST_P(AdManagerPago, PaysOnlyAFinishedRewardedVideoAndSavesThePayout) {
    const Pago& p = GetParam();
    Escena e;
    e.registro->numeroDeVIdas = p.vidasAntes;
    e.registro->dineroDelJuego = p.monedasAntes;

    e.h.adverts().Finish(p.placement, p.resultado);

    EXPECT_EQ(e.registro->numeroDeVIdas, p.vidasDespues);
    EXPECT_EQ(e.registro->dineroDelJuego, p.monedasDespues);
    const std::optional<DataSave> guardado = Guardado(e.h);
    ASSERT_EQ(guardado.has_value(), p.guarda);
    if (guardado) {
        EXPECT_EQ(guardado->numeroDeVIdas, p.vidasDespues);
        EXPECT_EQ(guardado->dineroDelJuego, p.monedasDespues);
    }
    for (const char* linea : {kLogVidas, kLogInterstitial}) {
        const bool esperada = p.log && std::string(p.log) == linea;
        EXPECT_EQ(e.h.log().Contains(linea), esperada) << linea;
    }
    const auto& avisos = e.h.notices().shown();
    ASSERT_EQ(avisos.size(), p.aviso ? 1u : 0u);
    if (p.aviso) {
        EXPECT_EQ(avisos.front().english, p.aviso);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Finishes, AdManagerPago,
    ::testing::Values(
        Pago{"LivesVideoAtGameOver", "rewardedVideo", ShowResult::Finished, 0, 10, 3, 10, true, kLogVidas,
             "You have 3 lives"},
        Pago{"LivesVideoSetsNotRaises", "rewardedVideo", ShowResult::Finished, 7, 10, 3, 10, true, kLogVidas,
             "You have 3 lives"},
        Pago{"LivesVideoFailed", "rewardedVideo", ShowResult::Failed, 0, 10, 0, 10, false, nullptr, nullptr},
        Pago{"CoinsVideo", "rewardedVideoDinero", ShowResult::Finished, 2, 120, 2, 150, true, nullptr,
             "You got 30 gold coins"},
        Pago{"CoinsVideoSkipped", "rewardedVideoDinero", ShowResult::Skipped, 2, 120, 2, 120, false, nullptr, nullptr},
        Pago{"InterstitialPaysNothing", "video", ShowResult::Finished, 2, 120, 2, 120, false, kLogInterstitial, nullptr},
        Pago{"OtherPlacement", "banner", ShowResult::Finished, 2, 120, 2, 120, false, nullptr, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AdManager, ARemovedManagerIsNoLongerToldAndPaysNothing) {
    Escena e;
    e.h.engine().Destroy(*e.h.engine().Find("Publicidad"));
    e.h.RunFrames(1);
    EXPECT_EQ(e.h.adverts().listenerCount(), 0u);

    e.h.adverts().Finish("rewardedVideoDinero", ShowResult::Finished);
    EXPECT_EQ(e.registro->dineroDelJuego, 0);
    EXPECT_FALSE(Guardado(e.h).has_value());
}

void Pulsar(Harness& h, const std::string& boton) {
    const auto centro = engine::ButtonCentre(h.engine(), boton);
    ASSERT_TRUE(centro.has_value()) << boton << " is not on screen";
    EXPECT_TRUE(engine::ClickAt(h.engine(), *centro)) << boton;
}

TEST(AdManagerEnLasEscenas, TheLivesVideoOfTheGameOverScreenLetsThePlayerGoOn) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunFrames(2);
    ObjetosNoDestruibles::sharedInstance->numeroDeVIdas = 0;
    h.RunFrames(1);
    GameObject* gameOver = GameMaster::sharedInstance->gameOverCanvas.get();
    ASSERT_NE(gameOver, nullptr);
    ASSERT_TRUE(gameOver->activeSelf());

    h.adverts().SetReady("rewardedVideo", true);
    Pulsar(h, "BotonContinuarVideo");
    EXPECT_EQ(h.adverts().shown(), std::vector<std::string>{"rewardedVideo"});

    h.adverts().Finish("rewardedVideo", ShowResult::Finished);
    h.RunFrames(1);
    EXPECT_EQ(ObjetosNoDestruibles::sharedInstance->numeroDeVIdas, 3);
    EXPECT_FALSE(gameOver->activeSelf());
    ASSERT_TRUE(Guardado(h).has_value());
    EXPECT_EQ(Guardado(h)->numeroDeVIdas, 3);
}

TEST(AdManagerEnLasEscenas, TheCoinsVideoOfTheMapAddsThirtyCoinsToTheCounter) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    ObjetosNoDestruibles::sharedInstance->dineroDelJuego = 120;

    h.adverts().SetReady("rewardedVideoDinero", true);
    Pulsar(h, "BotonVideoRecompensa");
    EXPECT_EQ(h.adverts().shown(), std::vector<std::string>{"rewardedVideoDinero"});

    h.adverts().Finish("rewardedVideoDinero", ShowResult::Finished);
    h.RunFrames(1);
    EXPECT_EQ(h.engine().Find("DineroText")->GetComponent<Label>()->text, "150");
    ASSERT_TRUE(Guardado(h).has_value());
    EXPECT_EQ(Guardado(h)->dineroDelJuego, 150);
}

// While the service holds the coins video back, the map's button cannot be pressed and says when
// the next one is offered; once it is offered again the button works and the wait is gone.
TEST(AdManagerEnLasEscenas, TheMapSaysWhenTheNextCoinsVideoIsOffered) {
    Harness h;
    h.settings().SetInt("idIdioma", 2);
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.adverts().SetSecondsUntilReady("rewardedVideoDinero", 12 * 60 + 0.4);
    h.RunFrames(2);
    Button& boton = *h.engine().Find("BotonVideoRecompensa")->GetComponent<Button>();
    const Label& espera = *h.engine().Find("EsperaVideoRecompensa")->GetComponent<Label>();
    EXPECT_FALSE(boton.interactable);
    EXPECT_EQ(espera.text, "Next video in 12:01");

    h.adverts().SetSecondsUntilReady("rewardedVideoDinero", 0);
    h.RunFrames(1);
    EXPECT_TRUE(boton.interactable);
    EXPECT_EQ(espera.text, "");
}

}  // namespace
}  // namespace lumbre::test
