// The shipped boss hands in the shipped boss arena, with the real heroine: a dropped hand lands on
// the floor and rests on it, one attack is one run however long the window stays open over her,
// and a broken hand lets go of its attack, floats home and never attacks or hurts again.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "core/DamageChuzos.hpp"
#include "core/PlayerController.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "enemies/ManosEnemigoFinal.hpp"
#include "engine/Engine.hpp"
#include "platform/Body.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr float kDelCentroAlPie = 1.25f;  // from a shipped hand's centre down to the sole of its foot

class ManosEnLaArena : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.LoadScene("SandboxJefe"));
        h.RunFrames(2);
        cara = CaraCuerpoEnemigoFinal::sharedInstance.get();
        ASSERT_TRUE(cara && cara->manoIz && cara->manoDer);
        izquierda = cara->manoIz->GetComponent<ManosEnemigoFinal>();
        ASSERT_TRUE(izquierda);
        // She steps in: the boss appears and holds her still for five seconds.
        Llevar(h.FindAnywhere("DesafioJefe")->position().x);
        h.RunSeconds(5.5);
        ASSERT_TRUE(cara->gameObject().activeInHierarchy());
        suelo = Heroina().position().y;
    }

    GameObject& Heroina() { return PlayerController::sharedInstance->gameObject(); }
    void Llevar(float x) {
        Heroina().setPosition({x, Heroina().position().y + 0.05f, 0});
        h.RunFrames(2);
    }
    /// Runs until the face opens its attack window; true if it opened within 16 s.
    bool HastaLaVentana() {
        for (int frame = 0; frame < 16 * 60 && !cara->activarAtaque; ++frame) h.RunFrames(1);
        return cara->activarAtaque;
    }
    int Llamados(const std::string& name) {
        int n = 0;
        for (GameObject* o : h.engine().Roots()) n += o->name() == name;
        return n;
    }

    Harness h;
    CaraCuerpoEnemigoFinal* cara = nullptr;
    ManosEnemigoFinal* izquierda = nullptr;
    float suelo = 0;
};

TEST_F(ManosEnLaArena, ADroppedHandLandsOnTheFloorAndRestsThere) {
    GameObject& mano = izquierda->gameObject();
    const float casaX = izquierda->posicionInicial->position().x;
    Llevar(casaX - 2);  // under the hand's window, the hand over her
    ASSERT_TRUE(HastaLaVentana());
    const double apertura = h.engine().time().time;
    const std::size_t antes = h.engine().scheduler().liveRuns();
    h.RunFrames(1);
    Llevar(casaX + 2);  // she steps aside: the hand has chosen where it drops
    std::size_t mayor = 0;
    while (h.engine().time().time < apertura + 1.1) {
        h.RunFrames(1);
        mayor = std::max(mayor, h.engine().scheduler().liveRuns());
    }
    EXPECT_LE(mayor, antes + 2) << "the open window started a run on every frame";

    h.RunSeconds(apertura + 2.4 - h.engine().time().time);
    ASSERT_EQ(izquierda->rb2d->type, BodyType::Static);
    EXPECT_GE(Llamados("SombraDelJefe"), 1) << "the hand never met the ground";
    const float pie = mano.position().y - kDelCentroAlPie;
    EXPECT_NEAR(pie, suelo, 0.06f) << "the foot rests on the floor, not above it or in it";
    h.RunSeconds(1.5);
    EXPECT_NEAR(mano.position().y - kDelCentroAlPie, pie, 0.001f) << "it stays where it landed";

    // It rises home in the second after its rest and follows her again at its hover height.
    h.RunSeconds(apertura + 8 - h.engine().time().time);
    EXPECT_TRUE(izquierda->movement);
    EXPECT_NEAR(mano.position().y, izquierda->posicionInicial->position().y, 0.01f);
}

struct Rotura {
    const char* name;
    double segundosTrasLaVentana;  // when the hand breaks, after its window opened over her
};
void PrintTo(const Rotura& r, std::ostream* os) { *os << r.name; }

class ManoRota : public ManosEnLaArena, public ::testing::WithParamInterface<Rotura> {};

TEST_P(ManoRota, ABrokenHandFloatsHomeAndNeverAttacksOrHurtsAgain) {
    GameObject& mano = izquierda->gameObject();
    const Vec3 casa = izquierda->posicionInicial->position();
    Llevar(casa.x);
    if (GetParam().segundosTrasLaVentana >= 0) {
        ASSERT_TRUE(HastaLaVentana());
        Llevar(casa.x + 2);
        h.RunSeconds(GetParam().segundosTrasLaVentana);
        Llevar(casa.x);
    }
    izquierda->DamageEnemigo(izquierda->energiaEnemigo);
    ASSERT_TRUE(izquierda->muerteBoolIzquierda);
    EXPECT_FALSE(izquierda->GetComponent<DamageChuzos>()->enabled());

    // She stands under its home through two more attack windows: it stays up there.
    for (int ventana = 0; ventana < 2; ++ventana) {
        ASSERT_TRUE(HastaLaVentana());
        h.RunSeconds(4);
        EXPECT_FALSE(izquierda->anim->GetBool("PreparandoAtaque")) << "window " << ventana;
        EXPECT_NE(izquierda->rb2d->type, BodyType::Dynamic) << "window " << ventana;
        EXPECT_TRUE(SamePlace(mano.position(), casa)) << "window " << ventana << ": at " << mano.position().x
                                                      << ", " << mano.position().y;
    }
}

INSTANTIATE_TEST_SUITE_P(Momentos, ManoRota,
                         ::testing::Values(Rotura{"BeforeAnyAttack", -1}, Rotura{"WhileClenched", 0.5},
                                           Rotura{"WhileDropping", 1.6}, Rotura{"WhileResting", 3.0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre::test
