// The start of the boss fight: the boss and the pickup are hidden from the start; the heroine's
// step shows both and holds her still for 5 s; the step fires once, unless it is re-armed while
// she is dead.

#include <gtest/gtest.h>

#include "core/TinyLevel.hpp"
#include "enemies/DesafioDeNivel5.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kLugar{8, 1, 0};

// A heroine's level with the boss, the pickup and the trigger step. With `completo` false both
// references stay empty, which leaves the two objects in the level but unknown to the step. The
// harness comes before the level because the level is built from it.
struct Nivel5 {
    Harness h;
    TinyLevel t{h};
    GameObject* jefe = nullptr;
    GameObject* cristal = nullptr;
    DesafioDeNivel5* desafio = nullptr;

    explicit Nivel5(bool completo = true) {
        jefe = &h.Create("Jefe", {20, 8, 0});
        cristal = &h.Create("Cristal", {15, 2, 0});
        ZonaTrigger(h, "Desafio5", "Untagged", kLugar, {1, 4}, [&](GameObject& o) {
            desafio = &o.AddComponent<DesafioDeNivel5>();
            if (!completo) return;
            desafio->enemigoFinal.reset(jefe);
            desafio->objetoParaAtacarAlEnemigo.reset(cristal);
        });
        h.RunFrames(2);
    }
    // Moves her onto the step and runs a few frames so that physics can report the contact. She
    // must be elsewhere beforehand for this to count as a new entry.
    void Entrar() {
        t.Llevar(kLugar);
        h.RunFrames(3);
    }
    bool Congelada() const { return !t.player->movement && !t.player->movementEjeY; }
};

TEST(DesafioDeNivel5, RevealsTheBossAndThePickupAndHoldsTheHeroineFiveSeconds) {
    Nivel5 n;
    EXPECT_FALSE(n.jefe->activeSelf());
    EXPECT_FALSE(n.cristal->activeSelf());
    EXPECT_EQ(n.desafio->boxCol.get(), n.desafio->gameObject().GetComponent<BoxCollider>());

    n.Entrar();
    EXPECT_TRUE(n.jefe->activeSelf());
    EXPECT_TRUE(n.cristal->activeSelf());
    EXPECT_TRUE(n.Congelada());
    EXPECT_FALSE(n.desafio->boxCol->enabled());
    // Together with the 0.3 s below, this brackets the hold: still frozen shortly before 5 s and
    // free shortly after.
    n.h.RunSeconds(4.8);
    EXPECT_TRUE(n.Congelada());
    n.h.RunSeconds(0.3);
    EXPECT_TRUE(n.t.player->movement);
    EXPECT_TRUE(n.t.player->movementEjeY);
}

TEST(DesafioDeNivel5, FiresOnceUnlessReArmedWhileTheHeroineIsDead) {
    Nivel5 n;
    n.Entrar();
    // Outlasts the 5 s hold, so a freeze seen after the second entry could not be left over from
    // the first.
    n.h.RunSeconds(5.5);
    // Hidden by hand so that a second reveal would be visible.
    n.jefe->SetActive(false);
    n.t.Llevar(TinyLevel::kInicio);
    n.h.RunFrames(3);
    n.Entrar();
    EXPECT_FALSE(n.jefe->activeSelf()) << "the step is switched off";
    EXPECT_FALSE(n.Congelada());

    n.desafio->ReestablecerPartida();
    EXPECT_FALSE(n.desafio->boxCol->enabled()) << "she is alive: nothing to re-arm";
    n.t.master->ObtenerDano(n.t.master->maxHp);
    n.h.RunFrames(1);
    // Called by name through the engine this time, and before she revives, because the same call
    // did nothing while she was alive.
    ASSERT_TRUE(n.h.engine().CallOperation(*n.desafio, "ReestablecerPartida", {}));
    EXPECT_TRUE(n.desafio->boxCol->enabled());
    n.h.RunSeconds(5);  // back on her feet at the start
    n.Entrar();
    EXPECT_TRUE(n.jefe->activeSelf());
}

TEST(DesafioDeNivel5, WithoutBossOrPickupSaysSoAndStillHoldsTheHeroine) {
    Nivel5 n(false);
    EXPECT_TRUE(n.h.log().Contains("DesafioDeNivel5: 'Desafio5' no tiene enemigoFinal"));
    EXPECT_TRUE(n.h.log().Contains("DesafioDeNivel5: 'Desafio5' no tiene objetoParaAtacarAlEnemigo"));
    n.Entrar();
    EXPECT_TRUE(n.Congelada());
    EXPECT_TRUE(n.jefe->activeSelf()) << "nothing named it, so nothing hid it";
}

}  // namespace
}  // namespace lumbre::test
