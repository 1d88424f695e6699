// The shipped Nivel3 never leaves the heroine stuck: the high ledge needs the box and is climbed
// with it, a box lost in the pit is replaced from the dispenser, a death puts the sinking bridges
// back and takes the guardian away until she walks into its hall again; the stones over the
// spike pit are two blocks wide that blink in step, stand solid most of the time and flicker
// before they vanish; a death after a lantern brings her back to the last one she passed, and
// one stands past the wave stones; the guided platform meets both floors long enough to walk on.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <fstream>
#include <string>
#include <vector>

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "enemies/DesafioFinalNivel3.hpp"
#include "level/MoverCaja.hpp"
#include "level/ParedEntraSale.hpp"
#include "level/ParedQueSeCierra.hpp"
#include "persistence/DataSave.hpp"
#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/SpriteRenderer.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr float kAlturaDelSaliente = 12.0f;  // top of the high ledge the box is for
constexpr Vec3 kJuntoAlDispensador{104.0f, 4.0f, 0};
constexpr Vec3 kEnElHoyo{101.6f, 3.5f, 0};  // the little pit beside the dispenser
constexpr Vec3 kAntesDeLaCaja{105.0f, 4.0f, 0};

class Nivel3 : public ::testing::Test {
protected:
    void SetUp() override {
        DataSave partida;
        partida.numeroDeVIdas = 5;
        partida.nivelesDesbloqueados = 2;
        const std::vector<std::uint8_t> bytes = WriteDataSave(partida);
        std::ofstream(h.dataDir() / "save.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(h.LoadScene("Nivel3"));
        h.RunSeconds(0.5);
        player = PlayerController::sharedInstance.get();
        ASSERT_NE(player, nullptr);
    }

    /// Puts the heroine (or a box) somewhere at rest.
    static void Poner(GameObject& o, Vec3 donde) {
        o.setPosition(donde);
        if (auto* body = o.GetComponent<Body>()) body->setVelocity({0, 0});
    }
    void PonerHeroina(Vec3 donde) { Poner(player->gameObject(), donde); }
    Input& input() { return h.engine().mutableInput(); }
    void Tecla(Key k) {
        input().SetKey(k, true);
        h.RunFrames(1);
        input().SetKey(k, false);
    }
    void Salto(bool held) { input().SetButton("A_Button", "test", held); }
    /// Dies and waits until she stands again at her respawn point.
    void Morir() {
        GameMaster::sharedInstance->ObtenerDano(10);
        h.RunFrames(1);
        ASSERT_TRUE(player->muerto);
        h.RunSeconds(3.0);
        ASSERT_FALSE(player->muerto);
    }
    std::vector<GameObject*> Cajas() {
        std::vector<GameObject*> cajas;
        for (GameObject* o : h.engine().Roots())
            if (o->GetComponent<MoverCaja>()) cajas.push_back(o);
        for (GameObject* capa : h.engine().Roots())
            for (GameObject* o : capa->children())
                if (o->GetComponent<MoverCaja>()) cajas.push_back(o);
        return cajas;
    }
    /// Runs right against the high wall and makes three full jumps (onto the box, up to the ledge's
    /// edge, over it), each held and followed by the air jump, held too, near its top; the highest
    /// her feet got.
    float SubirAlSaliente(Vec3 desde) {
        PonerHeroina(desde);
        input().SetAxis("Horizontal", "test", 1);
        h.RunSeconds(1.2);
        float altura = 0;
        for (int intento = 0; intento < 3; ++intento) {
            for (int f = 0; f < 100; ++f) {
                Salto(f < 27 || (f > 28 && f < 70));
                h.RunFrames(1);
                altura = std::max(altura, player->gameObject().position().y);
            }
        }
        input().SetAxis("Horizontal", "test", 0);
        return altura;
    }

    Harness h;
    PlayerController* player = nullptr;
};

TEST_F(Nivel3, TheHighLedgeIsClimbedFromTheBoxAndNotWithoutIt) {
    std::vector<GameObject*> cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1u);
    Poner(*cajas[0], {109.5f, 4.5f, 0});  // pushed to the foot of the wall
    EXPECT_GE(SubirAlSaliente(kAntesDeLaCaja), kAlturaDelSaliente);
    EXPECT_GT(player->gameObject().position().x, 110.0f) << "she stands on the ledge";

    Poner(*cajas[0], kEnElHoyo);  // lost in the little pit
    EXPECT_LT(SubirAlSaliente(kAntesDeLaCaja), kAlturaDelSaliente);
    EXPECT_LT(player->gameObject().position().x, 110.0f);
}

TEST_F(Nivel3, ABoxLostInThePitIsReplacedFromTheDispenser) {
    std::vector<GameObject*> cajas = Cajas();
    ASSERT_EQ(cajas.size(), 1u);
    Poner(*cajas[0], kEnElHoyo);
    PonerHeroina(kJuntoAlDispensador);
    h.RunSeconds(0.3);
    Tecla(Key::B);
    h.RunSeconds(2.0);
    GameObject* perdida = cajas[0];
    cajas = Cajas();
    ASSERT_EQ(cajas.size(), 2u);
    GameObject* repuesta = cajas[0] == perdida ? cajas[1] : cajas[0];
    EXPECT_NEAR(perdida->position().y, kEnElHoyo.y, 0.1f) << "the lost one stays in the pit";
    const Vec3 nueva = repuesta->position();
    EXPECT_NEAR(nueva.x, 105.5f, 0.5f) << "it falls between the dispenser and the wall";
    EXPECT_NEAR(nueva.y, 4.5f, 0.1f) << "and rests on the floor";
    Poner(*repuesta, {109.5f, 4.5f, 0});
    EXPECT_GE(SubirAlSaliente(kAntesDeLaCaja), kAlturaDelSaliente);
}

struct Puente {
    const char* nombre;
    Vec3 encima;  // on the bridge
    Vec3 atras;   // back on the floor before it
};

class Nivel3Puentes : public Nivel3, public ::testing::WithParamInterface<Puente> {};

TEST_P(Nivel3Puentes, ADeathPutsASinkingBridgeBackInPlace) {
    GameObject* raiz = h.FindAnywhere(GetParam().nombre);
    ASSERT_NE(raiz, nullptr);
    ParedQueSeCierra* pared = raiz->GetComponentInChildren<ParedQueSeCierra>();
    ASSERT_NE(pared, nullptr);
    const Vec3 inicio = pared->gameObject().position();
    PonerHeroina(GetParam().encima);
    h.RunSeconds(0.4);
    PonerHeroina(GetParam().atras);  // she turns back: the bridge stops low and loses its box
    h.RunSeconds(2.5);
    EXPECT_LT(pared->gameObject().position().y, inicio.y - 0.5f);
    EXPECT_FALSE(pared->boxCol->enabled());
    Morir();
    EXPECT_EQ(pared->gameObject().position(), inicio);
    EXPECT_TRUE(pared->boxCol->enabled());
}

INSTANTIATE_TEST_SUITE_P(Nivel3, Nivel3Puentes,
                         ::testing::Values(Puente{"PuenteQueSeHunde1", {58.5f, 4.0f, 0}, {55.0f, 4.0f, 0}},
                                           Puente{"PuenteQueSeHunde2", {71.5f, 4.0f, 0}, {66.0f, 4.0f, 0}}),
                         [](const ::testing::TestParamInfo<Puente>& info) { return std::string(info.param.nombre); });

TEST_F(Nivel3, EachStoneOverTheSpikePitIsTwoBlocksThatStandSolidTogetherThreeSecondsInFour) {
    const std::pair<const char*, const char*> piedras[] = {{"PiedraOla1", "PiedraOla1Izquierda"},
                                                           {"PiedraOla2", "PiedraOla2Derecha"}};
    std::vector<std::pair<ParedEntraSale*, ParedEntraSale*>> pares;
    for (const auto& [una, otra] : piedras) {
        GameObject* a = h.FindAnywhere(una);
        GameObject* b = h.FindAnywhere(otra);
        ASSERT_TRUE(a && b) << una << " " << otra;
        EXPECT_FLOAT_EQ(std::abs(a->position().x - b->position().x), 1.0f) << una << ": side by side";
        pares.emplace_back(a->GetComponent<ParedEntraSale>(), b->GetComponent<ParedEntraSale>());
        ASSERT_TRUE(pares.back().first && pares.back().second);
    }
    constexpr int kFrames = 60 * 8;  // two whole cycles
    std::vector<int> solido(pares.size(), 0);
    for (int f = 0; f < kFrames; ++f) {
        h.RunFrames(1);
        for (std::size_t i = 0; i < pares.size(); ++i) {
            ASSERT_EQ(pares[i].first->visibleElBloque, pares[i].second->visibleElBloque) << piedras[i].first << " frame " << f;
            solido[i] += pares[i].first->visibleElBloque;
        }
    }
    for (std::size_t i = 0; i < pares.size(); ++i)
        EXPECT_GE(solido[i], kFrames * 7 / 10) << piedras[i].first << " is solid too little of the time";
}

TEST_F(Nivel3, EveryBlinkingStoneFlickersForSomeTenthsOfASecondBeforeItVanishes) {
    struct Seguimiento {
        ParedEntraSale* pared;
        bool eraSolido = false;
        int framesAvisando = 0;
        bool tonos[2] = {false, false};
        int desapariciones = 0;
    };
    std::vector<Seguimiento> piedras;
    for (const char* nombre : {"PiedraIntermitente1", "PiedraIntermitente2", "PiedraOla1", "PiedraOla1Izquierda",
                               "PiedraOla2", "PiedraOla2Derecha"}) {
        GameObject* o = h.FindAnywhere(nombre);
        ASSERT_NE(o, nullptr) << nombre;
        piedras.push_back({o->GetComponent<ParedEntraSale>()});
        ASSERT_NE(piedras.back().pared, nullptr) << nombre;
    }
    constexpr int kFramesMinimos = 60 * 4 / 10;
    for (int f = 0; f < 60 * 9; ++f) {
        h.RunFrames(1);
        for (Seguimiento& p : piedras) {
            const bool solido = p.pared->visibleElBloque;
            if (p.pared->avisando) {
                ++p.framesAvisando;
                p.tonos[p.pared->spriteBlock->materialColor == Color{1, 1, 1, 1}] = true;
            }
            if (p.eraSolido && !solido) {
                EXPECT_GE(p.framesAvisando, kFramesMinimos) << p.pared->gameObject().name() << " vanished unannounced";
                EXPECT_TRUE(p.tonos[0] && p.tonos[1]) << p.pared->gameObject().name() << " did not visibly flicker";
                ++p.desapariciones;
            }
            if (!solido) {
                p.framesAvisando = 0;
                p.tonos[0] = p.tonos[1] = false;
            }
            p.eraSolido = solido;
        }
    }
    for (const Seguimiento& p : piedras) EXPECT_GE(p.desapariciones, 1) << p.pared->gameObject().name();
}

TEST_F(Nivel3, TheGuardianGoesWithADeathAndWakesAgainInItsHall) {
    GameObject* desafio = h.FindAnywhere("DesafioDelTaller");
    ASSERT_NE(desafio, nullptr);
    auto* componente = desafio->GetComponent<DesafioFinalNivel3>();
    ASSERT_NE(componente, nullptr);
    const Vec3 enLaEntrada{desafio->position().x, 8.05f, 0};
    PonerHeroina(enLaEntrada);
    h.RunSeconds(0.5);
    GameObject* guardian = h.engine().Find("objetoParaDestruir");
    ASSERT_NE(guardian, nullptr);
    EXPECT_FALSE(componente->boxCol->enabled());
    PonerHeroina({170.0f, 8.0f, 0});
    Morir();
    EXPECT_EQ(h.engine().Find("objetoParaDestruir"), nullptr);
    EXPECT_TRUE(componente->boxCol->enabled());
    PonerHeroina(enLaEntrada);
    h.RunSeconds(0.5);
    EXPECT_NE(h.engine().Find("objetoParaDestruir"), nullptr);
}

// She runs into a lantern and dies further on: she comes back to that lantern, whether it is the
// one before the wave stones, the one past them (before the sinking bridges), the one on the
// high ledge or the one before the guardian's hall.
TEST_F(Nivel3, ADeathBringsHerBackToTheLastLanternShePassed) {
    const auto farolX = [&](const char* nombre) {
        const GameObject* farol = h.FindAnywhere(nombre);
        return farol ? farol->position().x : -1.0f;
    };
    const float antesDeLasOlas = farolX("FarolAntesDeLasOlas");
    const float trasLasOlas = farolX("FarolTrasLasOlas");
    const float antesDelGuardian = farolX("FarolAntesDelGuardian");
    ASSERT_GT(antesDeLasOlas, 0.0f);
    ASSERT_GT(trasLasOlas, 0.0f);
    ASSERT_GT(antesDelGuardian, 0.0f);
    const struct Caso {
        Vec3 desde;
        float farolX;
        Vec3 dondeMuere;
    } casos[] = {
        {{antesDeLasOlas - 2.5f, 4.05f, 0}, antesDeLasOlas, {43.5f, 4.05f, 0}},  // over the wave stones' pit
        {{trasLasOlas - 2.5f, 4.05f, 0}, trasLasOlas, {71.5f, 4.05f, 0}},        // on the bridge over spikes
        {{112.0f, 12.05f, 0}, 114.5f, {121.5f, 12.05f, 0}},                      // under the nightmare
        {{antesDelGuardian - 2.5f, 8.05f, 0}, antesDelGuardian, {180.0f, 8.05f, 0}},  // in the guardian's hall
    };
    for (const Caso& c : casos) {
        PonerHeroina(c.desde);
        input().SetAxis("Horizontal", "test", 1);
        for (int f = 0; f < 240 && player->gameObject().position().x < c.farolX; ++f) h.RunFrames(1);
        input().SetAxis("Horizontal", "test", 0);
        ASSERT_GT(player->gameObject().position().x, c.farolX - 0.4f) << "ran into the lantern at " << c.farolX;
        PonerHeroina(c.dondeMuere);
        Morir();
        EXPECT_NEAR(player->gameObject().position().x, c.farolX, 0.1f);
    }
}

// The lantern past the wave stones stands on the safe ground between them and the first sinking
// bridge, so a death further on never makes her cross the stones again.
TEST_F(Nivel3, TheLanternPastTheWaveStonesStandsOnSafeGroundBeforeTheBridges) {
    const GameObject* farol = h.FindAnywhere("FarolTrasLasOlas");
    ASSERT_NE(farol, nullptr);
    float ultimaPiedra = 0.0f;
    for (const char* nombre : {"PiedraOla2", "PiedraOla2Derecha"})
        if (const GameObject* piedra = h.FindAnywhere(nombre)) ultimaPiedra = std::max(ultimaPiedra, piedra->position().x);
    const GameObject* puente = h.FindAnywhere("PuenteQueSeHunde1");
    ASSERT_GT(ultimaPiedra, 0.0f);
    ASSERT_NE(puente, nullptr);
    EXPECT_GT(farol->position().x, ultimaPiedra + 2.0f);
    EXPECT_LT(farol->position().x, puente->position().x - 2.0f);

    PonerHeroina({farol->position().x, farol->position().y + 0.05f, 0});
    h.RunSeconds(1.0);
    EXPECT_NEAR(player->gameObject().position().y, farol->position().y, 0.1f) << "she stands on firm ground there";
    EXPECT_FALSE(player->muerto);
}

// The lantern-guided platform over the long spike pit slides a tile into each floor it serves and
// back, so it meets each for most of a second: she walks onto it from the low floor, rides it and
// walks off onto the far floor, no leap over the spikes needed.
TEST_F(Nivel3, TheGuidedPlatformDocksAtBothFloorsLongEnoughToWalkOnAndOff) {
    constexpr float kFinDelSueloBajo = 130.0f;  // the low floor ends at the spike pit
    constexpr float kSueloLejano = 148.0f;      // the far floor begins
    constexpr float kMedioAncho = 1.5f;
    constexpr double kAtraqueMinimo = 0.8;      // seconds of each meeting
    GameObject* plataforma = h.FindAnywhere("PlataformaGuiada");
    ASSERT_NE(plataforma, nullptr);
    const auto Izquierda = [&] { return plataforma->position().x - kMedioAncho; };
    const auto Derecha = [&] { return plataforma->position().x + kMedioAncho; };

    double atraqueBajo = 0, atraqueLejano = 0, seguidoBajo = 0, seguidoLejano = 0;
    for (int f = 0; f < 16 * 60; ++f) {
        h.RunFrames(1);
        seguidoBajo = Izquierda() <= kFinDelSueloBajo ? seguidoBajo + Harness::kFrameSeconds : 0;
        seguidoLejano = Derecha() >= kSueloLejano ? seguidoLejano + Harness::kFrameSeconds : 0;
        atraqueBajo = std::max(atraqueBajo, seguidoBajo);
        atraqueLejano = std::max(atraqueLejano, seguidoLejano);
    }
    EXPECT_GE(atraqueBajo, kAtraqueMinimo);
    EXPECT_GE(atraqueLejano, kAtraqueMinimo);

    const auto EsperarA = [&](auto cond) {
        for (int f = 0; f < 20 * 60 && !cond(); ++f) h.RunFrames(1);
        return cond();
    };
    const auto Caminar = [&](double segundos) {
        input().SetAxis("Horizontal", "test", 1);
        h.RunSeconds(segundos);
        input().SetAxis("Horizontal", "test", 0);
    };
    PonerHeroina({kFinDelSueloBajo - 0.8f, 8.05f, 0});
    ASSERT_TRUE(EsperarA([&] { return Derecha() > kSueloLejano - 1; }));  // away at the far end
    ASSERT_TRUE(EsperarA([&] { return Izquierda() <= kFinDelSueloBajo - 0.5f; })) << "it docks";
    Caminar(0.3);
    h.RunSeconds(2.0);
    EXPECT_FALSE(player->muerto);
    EXPECT_GT(player->gameObject().position().x, kFinDelSueloBajo + 1) << "she rides it";
    EXPECT_NEAR(player->gameObject().position().y, 8.0f, 0.1f);

    ASSERT_TRUE(EsperarA([&] { return Derecha() >= kSueloLejano + 0.5f; })) << "it docks at the far floor";
    Caminar(0.6);
    h.RunSeconds(0.5);
    EXPECT_FALSE(player->muerto);
    EXPECT_GT(player->gameObject().position().x, kSueloLejano + 0.3f) << "she walked off onto the far floor";
    EXPECT_NEAR(player->gameObject().position().y, 8.0f, 0.1f);
}

// The fifth heart turns the camera to the heart door for seconds, away from her: on her way from
// the guided platform to the heart's stand, and on the stand while the camera is away, no
// nightmare reaches her.
TEST_F(Nivel3, WhileTheCameraShowsTheHeartDoorNoNightmareReachesHerAtTheLastHeart) {
    constexpr Vec3 kDondeDejaLaPlataforma{151.5f, 8.05f, 0};  // a few steps past the platform
    constexpr float kAntesDelPedestal = 156.5f;   // the floor before the heart's stand
    constexpr double kSegundosDeLaPuerta = 8.0;   // the door opens and its camera goes away
    GameMaster* master = GameMaster::sharedInstance.get();
    ASSERT_NE(master, nullptr);
    player->numeroDeCorazones = 4;
    PonerHeroina(kDondeDejaLaPlataforma);
    h.RunSeconds(2.0);  // a look around where the platform left her
    EXPECT_FLOAT_EQ(master->hp, master->maxHp) << "nothing hurt her where she stepped off";
    input().SetAxis("Horizontal", "test", 1);
    for (int f = 0; f < 180 && player->gameObject().position().x < kAntesDelPedestal; ++f) h.RunFrames(1);
    input().SetAxis("Horizontal", "test", 0);
    h.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(master->hp, master->maxHp) << "nothing hurt her on the way";
    PonerHeroina({kAntesDelPedestal, 8.05f, 0});
    input().SetAxis("Horizontal", "test", 1);
    Salto(true);
    h.RunSeconds(0.2);
    Salto(false);
    h.RunSeconds(0.25);
    input().SetAxis("Horizontal", "test", 0);
    h.RunSeconds(0.5);
    ASSERT_EQ(player->numeroDeCorazones, 5) << "she hopped onto the stand through the heart";
    h.RunSeconds(kSegundosDeLaPuerta);
    EXPECT_FALSE(player->muerto);
    EXPECT_FLOAT_EQ(master->hp, master->maxHp) << "nothing hurt her while the camera was away";
}

}  // namespace
}  // namespace lumbre::test
