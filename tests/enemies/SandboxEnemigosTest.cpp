// The enemies' sandbox: every patrolling and chasing enemy is placed and alive, and the heroine,
// played by a script, stomps the first walker: five coins in the record and in the missions,
// one enemy defeated.

#include <gtest/gtest.h>

#include <string>

#include "app/InputScript.hpp"
#include "core/GameMaster.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "core/PlayerController.hpp"
#include "enemies/BichoEnemigo.hpp"
#include "enemies/EnemigoPesadilla.hpp"
#include "enemies/EnemyController.hpp"
#include "enemies/ObjetoPersiguiendoPlayer.hpp"
#include "platform/Light2D.hpp"
#include "progression/MisionesDiarias.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

// The same script shows the stomp in the game:
//   lumbrevale --headless --scene SandboxEnemigos --input FILE --seconds 4 --screenshot 2.25 a.png
constexpr const char* kGuion =
    "# the first walker comes at her; she jumps and lands on it\n"
    "1.7 tap A_Button\n";

template <class T>
int Cuantos(test::Harness& h) {
    int n = 0;
    for (GameObject* raiz : h.engine().Roots()) {
        std::vector<GameObject*> pila{raiz};
        while (!pila.empty()) {
            GameObject* o = pila.back();
            pila.pop_back();
            n += static_cast<int>(o->GetComponents<T>().size());
            pila.insert(pila.end(), o->children().begin(), o->children().end());
        }
    }
    return n;
}

TEST(SandboxEnemigos, HoldsEveryEnemyAndTheHeroineStompsTheFirstWalker) {
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("SandboxEnemigos"));
    app::InputScriptError error;
    auto eventos = app::ParseInputScript(kGuion, error);
    ASSERT_TRUE(eventos) << error.what;
    app::InputScriptPlayer guion(*eventos);
    int frame = 0;
    h.engine().beforeFrame = [&](engine::Engine& e) { guion.Apply(e, frame++ * test::Harness::kFrameSeconds); };

    EXPECT_EQ(Cuantos<EnemyController>(h), 4);
    EXPECT_EQ(Cuantos<BichoEnemigo>(h), 1);
    EXPECT_EQ(Cuantos<EnemigoPesadilla>(h), 1);
    EXPECT_EQ(Cuantos<ObjetoPersiguiendoPlayer>(h), 1);
    h.RunFrames(1);
    EXPECT_TRUE(h.log().lines().empty());

    Ref<GameObject> primero(h.engine().Find("Caminante1"));
    auto* bicho = h.engine().Find("Bicho")->GetComponent<BichoEnemigo>();
    ASSERT_EQ(bicho->wayPoints.size(), 4u);
    const Vec3 inicioBicho = bicho->gameObject().position();
    auto* luz = h.engine().Find("LuzPerseguidora")->GetComponent<ObjetoPersiguiendoPlayer>();
    ASSERT_TRUE(luz->objetoPerseguido);
    EXPECT_EQ(luz->objetoPerseguido->name(), "Player_Padre");

    h.RunSeconds(3.5);
    EXPECT_FALSE(primero);
    EXPECT_EQ(ObjetosNoDestruibles::sharedInstance->dineroDelJuego, 5);
    EXPECT_EQ(MisionesDiarias::sharedInstance->numeroDeMonedasGanadas, 5);
    EXPECT_EQ(MisionesDiarias::sharedInstance->numeroDeEnemigosMuertos, 1);
    EXPECT_EQ(h.settings().GetInt("mision2", -1), 1);
    EXPECT_FLOAT_EQ(GameMaster::sharedInstance->hp, GameMaster::sharedInstance->maxHp);

    // Far from the heroine the others keep to themselves: the creature flies its loop, the
    // nightmare waits at home, the follower stays dark where it was placed.
    EXPECT_GT(bicho->posActual, 0);
    EXPECT_NE(bicho->gameObject().position(), inicioBicho);
    auto* pesadilla = h.engine().Find("Pesadilla")->GetComponent<EnemigoPesadilla>();
    EXPECT_FALSE(pesadilla->estaEnRango);
    EXPECT_EQ(pesadilla->gameObject().position(), pesadilla->posicionInicial);
    EXPECT_FLOAT_EQ(luz->luces->intensity, 0);
}

}  // namespace
}  // namespace lumbre
