// The assist options on the shipped heroine and level master: unlimited double jumps, and hazards
// that knock her back without costing health. Off, the game is as it always was.

#include <gtest/gtest.h>

#include "core/GameMaster.hpp"
#include "core/NivelDePrueba.hpp"
#include "platform/Assists.hpp"

namespace lumbre {
namespace {

using test::Harness;
using test::NivelDePrueba;

// Plays the same actions with an assist off and on, each time in a fresh harness, and compares
// health, lives and movement. The setting is written before the level is built, and the heroine
// must stand on the ground before the test acts. Hits go through the level master, while the
// knock-back is sent to her object as a message.
TEST(Asistencias, UnlimitedDoubleJumpsLetHerJumpAgainAndAgainInTheAir) {
    for (const bool asistencia : {false, true}) {
        SCOPED_TRACE(asistencia ? "assist on" : "assist off");
        Harness h;
        h.settings().SetInt(assists::kInfiniteJumpsKey, asistencia ? 1 : 0);
        NivelDePrueba n(h);
        n.CrearJugador();
        ASSERT_TRUE(n.CorrerHasta([&] { return n.EnElSuelo(); }, 3.0));
        n.Saltar();
        for (int saltoEnElAire = 1; saltoEnElAire <= 3; ++saltoEnElAire) {
            // Waiting until she falls means that an upward speed after the press can only come
            // from a new jump.
            ASSERT_TRUE(n.CorrerHasta([&] { return !n.EnElSuelo() && n.Velocidad().y < 0.0f; }, 3.0));
            n.Saltar();
            h.RunFrames(2);
            // The first air jump is the normal double jump and works either way; the second and
            // third rise only with the assist.
            EXPECT_EQ(n.Velocidad().y > 0.0f, saltoEnElAire == 1 || asistencia) << "air jump " << saltoEnElAire;
        }
    }
}

TEST(Asistencias, InvincibilityTakesNoHealthButTheKnockBackStillComes) {
    for (const bool asistencia : {false, true}) {
        SCOPED_TRACE(asistencia ? "assist on" : "assist off");
        Harness h;
        h.settings().SetInt(assists::kInvincibleKey, asistencia ? 1 : 0);
        NivelDePrueba n(h);
        PlayerController& player = n.CrearJugador();
        ASSERT_TRUE(n.CorrerHasta([&] { return n.EnElSuelo(); }, 3.0));
        // Four hits of 0.25 use up a full health of 1, so without the assist she dies and goes
        // from 3 lives to 2.
        for (int golpe = 0; golpe < 4; ++golpe) n.master->ObtenerDano(0.25f);
        EXPECT_EQ(n.master->hp, asistencia ? n.master->maxHp : 0.0f);
        EXPECT_EQ(player.muerto, !asistencia);
        EXPECT_EQ(n.registro->numeroDeVIdas, asistencia ? 3 : 2);
    }
}

TEST(Asistencias, AnInvincibleHeroineIsStillKnockedBackByAHazard) {
    Harness h;
    h.settings().SetInt(assists::kInvincibleKey, 1);
    NivelDePrueba n(h);
    PlayerController& player = n.CrearJugador();
    ASSERT_TRUE(n.CorrerHasta([&] { return n.EnElSuelo(); }, 3.0));
    const float x = n.Posicion().x;
    n.master->ObtenerDano(0.25f);
    h.engine().SendMessage(player.gameObject(), "EnemyKnockBack", Arg{x - 1.0f});  // a hazard on her left
    h.RunSeconds(0.3);
    EXPECT_GT(n.Posicion().x, x + 0.2f) << "knocked back to the right";
    EXPECT_EQ(n.master->hp, n.master->maxHp);
}

}  // namespace
}  // namespace lumbre
