// The main camera with the shipped heroine: small hops leave the view still, it looks down from
// the edge of a drop and into a fall, and she never leaves the screen or goes under the HUD, in a
// long fall, through the whole recorded run of Nivel1, or in the first frame of every level; a
// level's fixed view of an area shows her wherever its zone holds her.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/InputScript.hpp"
#include "camera_sound/CamaraVirtualTrigger.hpp"
#include "camera_sound/CameraFollow.hpp"
#include "core/NivelDePrueba.hpp"
#include "core/PlayerController.hpp"
#include "engine/Engine.hpp"
#include "persistence/DataSave.hpp"
#include "platform/Camera.hpp"
#include "platform/Collider.hpp"

namespace lumbre::test {
namespace {

constexpr float kMedioAlto = 5.625f;
constexpr float kMedioAncho = 10.0f;
constexpr float kAltoHeroina = 1.4f;
constexpr float kAltoHud = 2.0f;  // the HUD's rows of counters and the health bar

/// Whether the whole heroine standing at `pies` shows in the view centred on `camara`, below the HUD.
::testing::AssertionResult EnPantalla(const Vec3& camara, const Vec3& pies) {
    const bool dentro = std::abs(pies.x - camara.x) <= kMedioAncho && pies.y >= camara.y - kMedioAlto &&
                        pies.y + kAltoHeroina <= camara.y + kMedioAlto - kAltoHud;
    if (dentro) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "heroine at (" << pies.x << ", " << pies.y << "), camera at (" << camara.x
                                         << ", " << camara.y << ")";
}

class CamaraConLaHeroina : public ::testing::Test {
protected:
    void SetUp() override {
        nivel.emplace(h);
        GameObject& objeto = h.Create("MainCamera", {0, 0.7f, -10});
        objeto.AddComponent<Camera>();
        camara = &objeto.AddComponent<CameraFollow>();
        camara->minCamPos = {-100, -100};
        camara->maxCamPos = {100, 100};
        camara->smoothTime = 0.3f;
        camara->follow.reset(&nivel->CrearJugador().gameObject());
        ASSERT_TRUE(nivel->CorrerHasta([&] { return nivel->EnElSuelo(); }, 3.0));
        h.RunSeconds(3);
    }
    Vec3 Camara() const { return camara->gameObject().position(); }

    Harness h;
    std::optional<NivelDePrueba> nivel;
    CameraFollow* camara = nullptr;
};

TEST_F(CamaraConLaHeroina, AHopLeavesTheViewStillAFullJumpRaisesIt) {
    const struct { double segundosPulsado; bool mueveLaVista; } casos[] = {{Harness::kFrameSeconds, false}, {0.6, true}};
    for (const auto& c : casos) {
        const float antes = Camara().y;
        float mayor = 0;
        nivel->Saltar();
        for (double t = Harness::kFrameSeconds; t < 1.5; t += Harness::kFrameSeconds) {
            if (t >= c.segundosPulsado) nivel->SoltarSalto();
            h.RunFrames(1);
            mayor = std::max(mayor, std::abs(Camara().y - antes));
            EXPECT_TRUE(EnPantalla(Camara(), nivel->Posicion()));
        }
        EXPECT_EQ(mayor > 0.2f, c.mueveLaVista) << "held " << c.segundosPulsado << " s: the view moved " << mayor;
        h.RunSeconds(2);
    }
}

TEST_F(CamaraConLaHeroina, ALongFallNeverTakesHerOffTheScreen) {
    nivel->player->gameObject().setPosition({0, 40});
    h.RunFrames(1);
    while (!nivel->EnElSuelo() && h.engine().time().time < 10) {
        h.RunFrames(1);
        ASSERT_TRUE(EnPantalla(Camara(), nivel->Posicion())) << "at " << h.engine().time().time << " s";
    }
    EXPECT_TRUE(nivel->EnElSuelo());
    h.RunSeconds(3);
    EXPECT_NEAR(Camara().y, nivel->Posicion().y, 0.05f) << "settles on her again";
}

// On the heroine's sandbox: the tower's top, five tiles above the ground, ends at x = 41.
TEST(CamaraEnElSandbox, LooksDownFromTheEdgeOfADropAndIntoAFall) {
    constexpr float kBordeX = 41.0f, kArribaY = 9.0f;
    Harness h;
    ASSERT_TRUE(h.LoadScene("SandboxHeroina"));
    h.RunSeconds(1.0);
    GameObject& heroina = PlayerController::sharedInstance->gameObject();
    const CameraFollow* camara = CameraFollow::sharedInstance.get();
    ASSERT_NE(camara, nullptr);
    const auto quietaEn = [&](float x) {
        heroina.setPosition({x, kArribaY, 0});
        h.RunSeconds(2.0);
        EXPECT_TRUE(EnPantalla(camara->gameObject().position(), heroina.position()));
        return camara->gameObject().position().y;
    };
    Input& input = h.engine().mutableInput();
    input.SetAxis("Horizontal", "test", 1);  // face the drop
    h.RunFrames(2);
    input.SetAxis("Horizontal", "test", 0);
    const float enMedio = quietaEn(kBordeX - 4);
    const float alBorde = quietaEn(kBordeX - 0.3f);
    EXPECT_LT(alBorde, enMedio - 1.5f) << "standing at the drop, the view shows what is below";
    EXPECT_LT(alBorde, kArribaY) << "the view's centre goes below her feet";

    input.SetAxis("Horizontal", "test", 1);
    float masAbajo = 100;  // the view's centre against her feet
    for (int i = 0; i < 90 && heroina.position().y > 4.5f; ++i) {
        h.RunFrames(1);
        ASSERT_TRUE(EnPantalla(camara->gameObject().position(), heroina.position()));
        masAbajo = std::min(masAbajo, camara->gameObject().position().y - heroina.position().y);
    }
    EXPECT_LT(masAbajo, -1.0f) << "falling, the view leads her down";
}

TEST(CamaraEnNivel1, SheStaysInViewThroughTheWholeRecordedRun) {
    std::ifstream in(std::filesystem::path(LUMBRE_SOURCE_ASSETS).parent_path() / "tests/replays/Nivel1.input");
    std::stringstream texto;
    texto << in.rdbuf();
    app::InputScriptError error;
    auto eventos = app::ParseInputScript(texto.str(), error);
    ASSERT_TRUE(eventos) << "line " << error.line << ": " << error.what;
    app::InputScriptPlayer guion(*eventos);
    Harness h;
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.engine().beforeFrame = [&](engine::Engine& e) { guion.Apply(e, e.time().realtime); };

    int framesEnNivel = 0;
    while (!guion.finished() && h.engine().time().realtime < 120) {
        h.RunFrames(1);
        if (h.engine().activeSceneName() != "Nivel1") continue;
        const PlayerController* heroina = PlayerController::sharedInstance.get();
        const CameraFollow* camara = CameraFollow::sharedInstance.get();
        if (!heroina || !camara || !heroina->anim) continue;
        ++framesEnNivel;
        ASSERT_TRUE(EnPantalla(camara->gameObject().position(), heroina->gameObject().position()))
            << "at " << h.engine().time().realtime << " s";
    }
    EXPECT_GT(framesEnNivel, 60 * 50) << "the run plays most of a minute in the level";
}

struct InicioDeNivel {
    const char* nivel;
    int vidas;  // 0: the game-over screen stands over a level where nothing moves
};

void PrintTo(const InicioDeNivel& c, std::ostream* os) { *os << c.nivel << " with " << c.vidas << " lives"; }

class CamaraAlEmpezar : public ::testing::TestWithParam<InicioDeNivel> {};

TEST_P(CamaraAlEmpezar, TheFirstFrameShowsHerAndSoDoTheNext) {
    DataSave partida;
    partida.numeroDeVIdas = GetParam().vidas;
    partida.nivelesDesbloqueados = 4;
    partida.personajeComprado0 = true;
    Harness h;
    const std::vector<std::uint8_t> bytes = WriteDataSave(partida);
    std::ofstream(h.dataDir() / "save.dat", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(h.LoadScene(GetParam().nivel));
    // The window's first frame can come before any time has passed: then no physics step runs
    // before it is drawn, and with no lives none runs after it either.
    for (int frame = 1; frame <= 30; ++frame) {
        h.RunFrames(1, frame == 1 ? 0.0 : Harness::kFrameSeconds);
        const PlayerController* heroina = PlayerController::sharedInstance.get();
        const CameraFollow* camara = CameraFollow::sharedInstance.get();
        ASSERT_TRUE(heroina && camara);
        std::printf("DBG %d cam %f %f her %f %f ts %f\n", frame, camara->gameObject().position().x, camara->gameObject().position().y, heroina->gameObject().position().x, heroina->gameObject().position().y, h.engine().time().timeScale);
        ASSERT_TRUE(EnPantalla(camara->gameObject().position(), heroina->gameObject().position())) << "frame " << frame;
    }
}

INSTANTIATE_TEST_SUITE_P(Niveles, CamaraAlEmpezar,
                         ::testing::Values(InicioDeNivel{"Nivel1", 0}, InicioDeNivel{"Nivel2", 0},
                                           InicioDeNivel{"Nivel3", 0}, InicioDeNivel{"Nivel4", 0},
                                           InicioDeNivel{"Nivel5", 0}, InicioDeNivel{"Nivel2", 3}));

// A fixed view is on while her body overlaps its zone: from the first overlap to the last, the
// whole of her must be inside the view's sides.
TEST(VistasFijas, EveryZoneOfAShippedLevelLiesWithinItsView) {
    constexpr float kMedioAnchoCuerpo = 0.35f;  // her body's half width, which the zone sees
    constexpr float kMedioAnchoFigura = 0.5f;   // her sprite's half width, which the player sees
    int zonas = 0;
    for (const char* nivel : {"Nivel1", "Nivel2", "Nivel3", "Nivel4", "Nivel5"}) {
        Harness h;
        ASSERT_TRUE(h.LoadScene(nivel));
        const auto revisar = [&](const auto& self, GameObject& o) -> void {
            const CamaraVirtualTrigger* zona = o.GetComponent<CamaraVirtualTrigger>();
            const BoxCollider* caja = o.GetComponent<BoxCollider>();
            if (zona && caja && zona->camaraTrigger) {
                ++zonas;
                const Camera* vista = zona->camaraTrigger->GetComponent<Camera>();
                ASSERT_NE(vista, nullptr) << nivel << " " << o.name();
                const float medioAncho = vista->orthographicSize * 16.0f / 9.0f;
                const float centroVista = zona->camaraTrigger->position().x;
                const float centroZona = o.position().x + caja->offset.x;
                EXPECT_GE(centroZona - caja->size.x / 2 - kMedioAnchoCuerpo, centroVista - medioAncho + kMedioAnchoFigura)
                    << nivel << " " << o.name() << ": she enters the zone outside the view's left side";
                EXPECT_LE(centroZona + caja->size.x / 2 + kMedioAnchoCuerpo, centroVista + medioAncho - kMedioAnchoFigura)
                    << nivel << " " << o.name() << ": she leaves the zone outside the view's right side";
            }
            for (GameObject* hijo : o.children()) self(self, *hijo);
        };
        for (GameObject* raiz : h.engine().Roots()) revisar(revisar, *raiz);
    }
    EXPECT_GE(zonas, 2) << "the clearing of Nivel2 and the arena of Nivel5 have fixed views";
}

}  // namespace
}  // namespace lumbre::test
