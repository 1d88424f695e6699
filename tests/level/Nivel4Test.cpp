// The shipped Nivel4's cannons fire only at a heroine they can be seen from: a cannon just
// beyond the edge of the view stays silent, one inside it fires. A death among the chain balls
// brings her back to the lantern at the mirror's way out, not to the start.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "enemies/BolaDeCanon.hpp"
#include "enemies/Canon.hpp"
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

class Nivel4Canones : public ::testing::TestWithParam<Distancia> {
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
    Input& input = h.engine().mutableInput();
    input.SetAxis("Horizontal", "test", 1);
    for (int f = 0; f < 120 && ella.position().x < farol->position().x + 1.0f; ++f) h.RunFrames(1);
    input.SetAxis("Horizontal", "test", 0);
    ASSERT_GT(ella.position().x, farol->position().x + 0.5f);

    GameMaster::sharedInstance->ObtenerDano(10);
    h.RunSeconds(2.1);
    EXPECT_NEAR(ella.position().x, farol->position().x, 0.1f);
    EXPECT_GT(farol->position().x, espejo->position().x) << "the lantern stands past the mirror's way out";
}

}  // namespace
}  // namespace lumbre::test
