// The shipped walker and the shipped heroine under real physics: landing on its back is a stomp
// however high she falls from; running into it hurts and throws her back.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "core/NivelDePrueba.hpp"
#include "enemies/EnemyController.hpp"
#include "progression/MisionesDiarias.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kLugarCaminante{4, 0.02f, 0};

// Puts the shipped walker and the heroine in one level and waits until she stands on the ground.
// The harness is declared first, so it is built before the level that uses it and destroyed after
// it.
class CaminanteDePlantilla : public ::testing::Test {
protected:
    void SetUp() override {
        nivel.emplace(h);
        misiones = &h.Create("Misiones").AddComponent<MisionesDiarias>();
        player = &nivel->CrearJugador();
        GameObject* o = h.engine().Instantiate(nivel->Plantilla("prefabs/walker.json"), kLugarCaminante);
        ASSERT_NE(o, nullptr);
        walker = o->GetComponent<EnemyController>();
        ASSERT_NE(walker, nullptr);
        // Tests ask this reference whether the walker still exists. The raw walker pointer can't
        // tell, and must not be used once the object is gone.
        objeto.reset(o);
        ASSERT_TRUE(nivel->CorrerHasta([&] { return nivel->EnElSuelo(); }, 3.0));
    }

    Harness h;
    std::optional<NivelDePrueba> nivel;
    MisionesDiarias* misiones = nullptr;
    PlayerController* player = nullptr;
    EnemyController* walker = nullptr;
    Ref<GameObject> objeto;
};

struct Caida {
    const char* name;
    float altura;  // of her feet above the walker's
};

void PrintTo(const Caida& c, std::ostream* os) { *os << c.name << ": dropped from " << c.altura; }

// The parameter comes in through WithParamInterface because the fixture already derives from Test;
// TestWithParam would bring in a second Test base.
class CaminanteCaida : public CaminanteDePlantilla, public ::testing::WithParamInterface<Caida> {};

TEST_P(CaminanteCaida, LandingOnItsBackIsAStomp) {
    walker->speed = 0;  // stands still under her
    walker->rb2d->setVelocity({0, 0});
    h.RunSeconds(0.2);
    // Read before the stomp, while the walker is sure to exist, since the reward is compared after
    // its death.
    const int reward = walker->cantidadDeRecompensaPorMuerte;
    ASSERT_GT(reward, 0);
    const int dinero = nivel->registro->dineroDelJuego;
    const Vec3 abajo = walker->gameObject().position();
    nivel->puntoInicio->setPosition(abajo + Vec3{0, GetParam().altura, 0});
    player->gameObject().setPosition(abajo + Vec3{0, GetParam().altura, 0});

    // The kill counter marks the moment of the stomp, so the same wait serves both the short and
    // the long fall.
    ASSERT_TRUE(nivel->CorrerHasta([&] { return misiones->numeroDeEnemigosMuertos > 0; }, 2.0));
    EXPECT_EQ(nivel->registro->dineroDelJuego, dinero + reward);
    EXPECT_FLOAT_EQ(nivel->master->hp, nivel->master->maxHp);
    h.RunSeconds(0.1);
    EXPECT_GT(nivel->Velocidad().y, 0) << "she bounces off";
    h.RunSeconds(0.7);
    EXPECT_FALSE(objeto);
    // Checked 0.8 s after the kill, with the walker already gone, so a single stomp that counted
    // twice would show up here.
    EXPECT_EQ(misiones->numeroDeEnemigosMuertos, 1);
}

INSTANTIATE_TEST_SUITE_P(Alturas, CaminanteCaida,
                         ::testing::Values(Caida{"FromJustAbove", 1.8f}, Caida{"FromHighUp", 8.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CaminanteDePlantilla, RunningIntoItHurtsAndThrowsHerBack) {
    // The walker sets off towards her (its first step turns it left).
    nivel->Eje(1);
    ASSERT_TRUE(nivel->CorrerHasta([&] { return nivel->master->hp < nivel->master->maxHp; }, 3.0));
    // The wait ends at the first loss of health, so the drop must equal exactly one hit.
    EXPECT_FLOAT_EQ(nivel->master->hp, nivel->master->maxHp - walker->puntosDeDano);
    EXPECT_FALSE(player->movement);
    h.RunSeconds(0.1);
    // The axis is still held to the right, so a leftward velocity shows that the throw wins over
    // her input while movement is off.
    EXPECT_LT(nivel->Velocidad().x, 0);
    EXPECT_EQ(misiones->numeroDeEnemigosMuertos, 0);
    EXPECT_TRUE(objeto);
}

}  // namespace
}  // namespace lumbre::test
