// The shipped Nivel5's approach: the heart under the last chain ball stays within reach minutes
// into the level, when the ball only sways: she takes it between two swings, unhurt; and a death
// at the chain balls brings her back past the cannon, not to the level's start.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/Collectables.hpp"
#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "enemies/CadenaBolaDeHierro.hpp"
#include "enemies/Canon.hpp"
#include "platform/Body.hpp"
#include "platform/Input.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

template <class C>
void Buscar(GameObject& o, std::vector<C*>& encontrados) {
    if (auto* c = o.GetComponent<C>()) encontrados.push_back(c);
    for (GameObject* hijo : o.children()) Buscar(*hijo, encontrados);
}

template <class C>
std::vector<C*> Todos(Harness& h) {
    std::vector<C*> encontrados;
    for (GameObject* o : h.engine().Roots()) Buscar(*o, encontrados);
    return encontrados;
}

/// The heart whose x is nearest to x.
GameObject* CorazonCercaDe(Harness& h, float x) {
    GameObject* mejor = nullptr;
    for (Collectables* c : Todos<Collectables>(h)) {
        if (c->tipo != TipoDeItem::corazon) continue;
        GameObject& o = c->gameObject();
        if (!mejor || std::abs(o.position().x - x) < std::abs(mejor->position().x - x)) mejor = &o;
    }
    return mejor;
}

TEST(Nivel5Cadenas, MinutesInTheHeartUnderTheLastChainBallIsStillTakenUnhurtBetweenTwoSwings) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel5"));
    h.RunFrames(2);
    std::vector<CadenaBolaDeHierro*> bolas = Todos<CadenaBolaDeHierro>(h);
    ASSERT_FALSE(bolas.empty());
    GameObject* bola = &bolas.front()->gameObject();
    for (CadenaBolaDeHierro* b : bolas)
        if (b->gameObject().position().x > bola->position().x) bola = &b->gameObject();
    GameObject* corazon = CorazonCercaDe(h, bola->position().x);
    ASSERT_NE(corazon, nullptr);
    const float xCorazon = corazon->position().x;

    // A careful first run reaches it minutes in, when the swing has died down to a slow sway.
    h.RunSeconds(180);
    PlayerController* player = PlayerController::sharedInstance.get();
    GameObject& ella = player->gameObject();
    ella.setPosition({xCorazon - 3.0f, 3.05f, 0});
    ella.GetComponent<Body>()->setVelocity({0, 0});
    h.RunFrames(2);
    const int corazones = player->numeroDeCorazones;
    const float salud = GameMaster::sharedInstance->hp;

    // She waits for the ball to swing past the heart away from her, then walks in.
    float antes = bola->position().x;
    for (int f = 0; f < 60 * 10; ++f) {
        h.RunFrames(1);
        const float ahora = bola->position().x;
        if (antes < xCorazon && ahora >= xCorazon) break;
        antes = ahora;
    }
    ASSERT_GE(bola->position().x, xCorazon) << "the ball no longer swings past the heart";
    Input& input = h.engine().mutableInput();
    input.SetAxis("Horizontal", "test", 1);
    for (int f = 0; f < 60 * 2 && player->numeroDeCorazones == corazones; ++f) h.RunFrames(1);
    input.SetAxis("Horizontal", "test", 0);

    EXPECT_EQ(player->numeroDeCorazones, corazones + 1) << "the heart could not be reached";
    EXPECT_FLOAT_EQ(GameMaster::sharedInstance->hp, salud) << "the ball hurt her on the way to the heart";
}

TEST(Nivel5Faroles, ADeathAtTheLastChainBallBringsHerBackToTheLanternPastTheCannon) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel5"));
    h.RunSeconds(0.5);
    PlayerController* player = PlayerController::sharedInstance.get();
    GameObject* farol = h.FindAnywhere("FarolTrasElCanon");
    const std::vector<Canon*> canones = Todos<Canon>(h);
    ASSERT_TRUE(player && farol);
    ASSERT_EQ(canones.size(), 1u);
    EXPECT_GT(farol->position().x, canones.front()->gameObject().position().x + 1.5f)
        << "the lantern stands behind the cannon's mouth, out of its line of fire";

    GameObject& ella = player->gameObject();
    const float suelo = ella.position().y;
    ella.setPosition({farol->position().x - 1.5f, suelo, 0});
    ella.GetComponent<Body>()->setVelocity({0, 0});
    h.RunRightPast(ella, farol->position().x + 1.0f, 120);
    ASSERT_GT(ella.position().x, farol->position().x + 0.5f);

    GameObject* bajoLaBola = CorazonCercaDe(h, 57);
    ASSERT_TRUE(bajoLaBola);
    ella.setPosition({bajoLaBola->position().x - 2, suelo, 0});
    ella.GetComponent<Body>()->setVelocity({0, 0});
    h.RunFrames(2);
    GameMaster::sharedInstance->ObtenerDano(10);
    h.RunSeconds(2.1);
    EXPECT_NEAR(ella.position().x, farol->position().x, 0.1f);
}

}  // namespace
}  // namespace lumbre::test
