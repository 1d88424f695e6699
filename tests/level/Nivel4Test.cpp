// The shipped Nivel4's cannons fire only at a heroine they can be seen from: a cannon just
// beyond the edge of the view stays silent, one inside it fires, and the first to fire at her
// leaves her a second to see its ball. A death among the chain balls brings her back to the
// lantern at the mirror's way out, not to the start. A fall into a spike pit costs one hit.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "enemies/BolaDeCanon.hpp"
#include "enemies/Canon.hpp"
#include "enemies/PicoQueCae.hpp"
#include "platform/Body.hpp"
#include "platform/Camera.hpp"
#include "platform/Input.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr float kAspectoDeLaVista = 16.0f / 9.0f;

struct Distancia {
    const char* name;
    float fueraDeLaVista;  // units beyond the edge of the view (negative: inside it)
    bool dispara;
};

void PrintTo(const Distancia& d, std::ostream* os) { *os << d.name; }

class Nivel4ConCanones : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.LoadScene("Nivel4"));
        h.RunSeconds(0.5);
        player = PlayerController::sharedInstance.get();
        ASSERT_NE(player, nullptr);
        inicio = player->gameObject().position();
        for (GameObject* o : h.engine().Roots()) Buscar(*o);
        ASSERT_GT(mitadDeLaVista, 0);
        ASSERT_GE(canones.size(), 3u);
    }
    void Buscar(GameObject& o) {
        if (auto* camara = o.GetComponent<Camera>(); camara && camara->enabled())
            mitadDeLaVista = std::max(mitadDeLaVista, camara->orthographicSize * kAspectoDeLaVista);
        if (auto* canon = o.GetComponent<Canon>()) canones.push_back(canon);
        for (GameObject* hijo : o.children()) Buscar(*hijo);
    }
    /// A cannon ball in flight, if any (each lives a few seconds).
    GameObject* Bola() {
        GameObject* bola = h.FindAnywhere("BolaDeCanon");
        return bola && bola->GetComponent<BolaDeCanon>() ? bola : nullptr;
    }

    Harness h;
    PlayerController* player = nullptr;
    Vec3 inicio;
    float mitadDeLaVista = 0;
    std::vector<Canon*> canones;
};

class Nivel4Canones : public Nivel4ConCanones, public ::testing::WithParamInterface<Distancia> {};

TEST_P(Nivel4Canones, EachCannonFiresOnlyWhenItIsInView) {
    const Distancia d = GetParam();
    for (Canon* canon : canones) {
        const Vec3 donde = canon->gameObject().position() - Vec3{mitadDeLaVista + d.fueraDeLaVista, 0, 0};
        ASSERT_EQ(Bola(), nullptr);
        bool disparo = false;
        for (int f = 0; f < 60 * 4 && !disparo; ++f) {  // longer than the wait between two shots
            player->gameObject().setPosition(donde);
            if (auto* body = player->gameObject().GetComponent<Body>()) body->setVelocity({0, 0});
            h.RunFrames(1);
            disparo = Bola() != nullptr;
        }
        EXPECT_EQ(disparo, d.dispara) << "cannon at x " << canon->gameObject().position().x;
        player->gameObject().setPosition(inicio);  // back at the start while its balls go
        h.RunSeconds(6);
    }
}

INSTANTIATE_TEST_SUITE_P(Nivel4, Nivel4Canones,
                         ::testing::Values(Distancia{"SilentJustBeyondTheEdgeOfTheView", 0.5f, false},
                                           Distancia{"SilentFarAway", 8.0f, false},
                                           Distancia{"FiresWellInsideTheView", -3.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Nivel4Faroles, ADeathAmongTheChainBallsBringsHerBackToTheLanternBeforeThem) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel4"));
    h.RunSeconds(0.5);
    PlayerController* player = PlayerController::sharedInstance.get();
    GameObject* farol = h.FindAnywhere("FarolAntesDeLasCadenas");
    GameObject* espejo = h.FindAnywhere("DestinoEspejoMuro");
    ASSERT_TRUE(player && farol && espejo);
    GameObject& ella = player->gameObject();
    ella.setPosition({espejo->position().x, 3.05f, 0});  // where the mirror puts her
    ella.GetComponent<Body>()->setVelocity({0, 0});
    h.RunRightPast(ella, farol->position().x + 1.0f, 120);
    ASSERT_GT(ella.position().x, farol->position().x + 0.5f);

    GameMaster::sharedInstance->ObtenerDano(10);
    h.RunSeconds(2.1);
    EXPECT_NEAR(ella.position().x, farol->position().x, 0.1f);
    EXPECT_GT(farol->position().x, espejo->position().x) << "the lantern stands past the mirror's way out";
}

// The first cannon that fires at her as she comes gives her time to see its ball: shot at the
// edge of its range, the ball meets her running at it full speed no sooner than a second later.
TEST_F(Nivel4ConCanones, ItsBallMeetsHerRunningAtItNoSoonerThanASecondAfterTheShot) {
    constexpr double kSegundosParaReaccionar = 1.0;
    Canon* canon = nullptr;  // the first, from the left, of those that fire to the left
    for (Canon* c : canones) {
        const GameObject& o = c->gameObject();
        if (o.lossyScale().x < 0 && (!canon || o.position().x < canon->gameObject().position().x)) canon = c;
    }
    ASSERT_NE(canon, nullptr) << "a cannon that fires to the left, at her";
    GameObject& ella = player->gameObject();
    Body* cuerpo = ella.GetComponent<Body>();
    const Vec3 alBordeDelAlcance =
        canon->gameObject().position() - Vec3{std::abs(canon->distanciaPlayer) - 0.05f, 0, 0};
    for (int f = 0; f < 60 * 4 && !Bola(); ++f) {
        ella.setPosition({alBordeDelAlcance.x, alBordeDelAlcance.y + 0.05f, 0});
        cuerpo->setVelocity({player->maximaVelocidad, 0});
        h.RunFrames(1);
    }
    ASSERT_NE(Bola(), nullptr);
    GameMaster* master = GameMaster::sharedInstance.get();
    master->hp = master->maxHp;
    h.engine().mutableInput().SetAxis("Horizontal", "test", 1);
    int frames = 0;
    while (frames < 60 * 3 && master->hp >= master->maxHp) {
        h.RunFrames(1);
        ++frames;
    }
    h.engine().mutableInput().SetAxis("Horizontal", "test", 0);
    EXPECT_LT(master->hp, master->maxHp) << "the ball meets her";
    EXPECT_GE(frames / 60.0, kSegundosParaReaccionar);
}

// A heroine who misses a pillar and drops into a pit under a spike fall is hurt once, not once
// for every spike of the stream: whether she walks off the pillar before it, runs off it or
// drops straight into the stream.
struct CaidaAlHoyo {
    const char* name;
    float desdeElChorro;  // x offset of the start from the spike stream
    float desdeLaBoca;    // height of the start over the mouth of the pit (the floor is 4 below)
    float eje;            // horizontal axis held for the first half second
    bool salta;           // jump held for the first half second
};

void PrintTo(const CaidaAlHoyo& c, std::ostream* os) { *os << c.name; }

class Nivel4Hoyos : public ::testing::TestWithParam<CaidaAlHoyo> {};

TEST_P(Nivel4Hoyos, AFallIntoASpikePitCostsOneHit) {
    const CaidaAlHoyo caida = GetParam();
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel4"));
    h.RunSeconds(0.5);
    PlayerController* player = PlayerController::sharedInstance.get();
    GameMaster* master = GameMaster::sharedInstance.get();
    ASSERT_TRUE(player && master);
    std::vector<const GameObject*> chorros;
    const std::function<void(const GameObject&)> buscar = [&](const GameObject& o) {
        if (o.GetComponent<PicoQueCae>()) chorros.push_back(&o);
        for (const GameObject* hijo : o.children()) buscar(*hijo);
    };
    for (const GameObject* o : h.engine().Roots()) buscar(*o);
    ASSERT_GE(chorros.size(), 4u);
    GameObject& ella = player->gameObject();
    Input& input = h.engine().mutableInput();
    for (const GameObject* chorro : chorros) {
        master->hp = master->maxHp;
        const Vec3 p = chorro->position();
        ella.setPosition({p.x + caida.desdeElChorro, p.y + 0.25f + caida.desdeLaBoca, 0});
        ella.GetComponent<Body>()->setVelocity({0, 0});
        input.SetAxis("Horizontal", "test", caida.eje);
        input.SetButton("A_Button", "test", caida.salta);
        float peor = 0;
        for (int f = 0; f < 60 * 3; ++f) {
            h.RunFrames(1);
            if (f == 30) {
                input.SetAxis("Horizontal", "test", 0);
                input.SetButton("A_Button", "test", false);
            }
            peor = std::max(peor, master->maxHp - master->hp);
        }
        const float golpes = peor / 0.25f;
        EXPECT_LE(golpes, 1.01f) << "pit under the spike fall at x " << p.x;
        EXPECT_FALSE(player->muerto);
    }
    input.SetAxis("Horizontal", "test", 0);
}

INSTANTIATE_TEST_SUITE_P(Nivel4, Nivel4Hoyos,
                         ::testing::Values(CaidaAlHoyo{"StraightIntoTheStream", 0.0f, 1.0f, 0.0f, false},
                                           CaidaAlHoyo{"WalksOffThePillar", -0.9f, 0.0f, 0.4f, false},
                                           CaidaAlHoyo{"RunsOffThePillar", -1.5f, 0.0f, 1.0f, false},
                                           CaidaAlHoyo{"RunsOffThePillarBackwards", 3.2f, 0.0f, -1.0f, false},
                                           CaidaAlHoyo{"JumpsOutForwards", 0.6f, -4.0f, 1.0f, true},
                                           CaidaAlHoyo{"JumpsStraightUpBesideTheStream", 0.6f, -4.0f, 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre::test
