// The boss's face: its attack beat (a one-second window after every random pause of 10 to 15 s,
// for ever), the death test that reads each side's flag on its own hand, and what it does when the
// level gives it no hands.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "enemies/JefeFinal.hpp"

namespace lumbre::test {
namespace {

// A seed for the random pauses. Fixing it makes every run repeat the same sequence, so a failure
// can be reproduced.
struct Semilla {
    const char* name;
    std::uint64_t seed;
};
std::ostream& operator<<(std::ostream& os, const Semilla& s) { return os << "seed " << s.seed; }

class CaraCuerpoEnemigoFinalRitmo : public ::testing::TestWithParam<Semilla> {};

// Opening and closing times of the attack window over a long run, in seconds from the face's start.
TEST_P(CaraCuerpoEnemigoFinalRitmo, OpensForOneSecondAfterEveryPauseOfTenToFifteen) {
    HarnessOptions opciones;
    opciones.seed = GetParam().seed;
    JefeFinal j(false, opciones);
    const double inicio = j.h.engine().time().time;
    std::vector<double> aperturas, cierres;
    bool abierta = false;
    // 80 seconds at 60 frames each. Even if every pause lasted the full 15 s, the fifth window
    // would open at 15 + 4 × 16 = 79 s, so at least five openings must fit.
    for (int frame = 0; frame < 60 * 80; ++frame) {
        j.h.RunFrames(1);
        // The face's frame tick shows the window as it was before this frame's timer step.
        EXPECT_EQ(j.cara->anim->GetBool("Ataque"), abierta);
        // Records a time only when the flag flips, so openings and closings alternate, beginning
        // with an opening. The flip is stored after the animator check above, which needs the
        // previous frame's value.
        if (j.cara->activarAtaque != abierta) {
            abierta = j.cara->activarAtaque;
            (abierta ? aperturas : cierres).push_back(j.h.engine().time().time - inicio);
        }
    }
    ASSERT_GE(aperturas.size(), 5u);
    double anterior = 0;
    // Loops over the closings because the run may end with a window still open, leaving one
    // opening without its partner.
    for (std::size_t i = 0; i < cierres.size(); ++i) {
        // The pause runs from the last closing, or from the start for the first window. After a
        // closing at 13 s, the next opening must fall between 23 and 28 s, give or take a frame or
        // two for frame-stepped timing.
        EXPECT_GE(aperturas[i] - anterior, 10.0 - 1.5 / 60) << "window " << i;
        EXPECT_LE(aperturas[i] - anterior, 15.0 + 2.0 / 60) << "window " << i;
        EXPECT_NEAR(cierres[i] - aperturas[i], 1.0, 1.5 / 60) << "window " << i;
        anterior = cierres[i];
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, CaraCuerpoEnemigoFinalRitmo,
                         ::testing::Values(Semilla{"Seed1", 1}, Semilla{"Seed2", 2}, Semilla{"Seed77", 77}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two death flags of each hand and whether the face should die from them. The field names give
// the flag's side first and then the hand that carries it.
struct Banderas {
    const char* name;
    bool izquierdaDeLaIzquierda, derechaDeLaIzquierda, izquierdaDeLaDerecha, derechaDeLaDerecha;
    bool muere;
};
std::ostream& operator<<(std::ostream& os, const Banderas& b) { return os << b.name; }

class CaraCuerpoEnemigoFinalMuerte : public ::testing::TestWithParam<Banderas> {};

TEST_P(CaraCuerpoEnemigoFinalMuerte, DiesOnlyOnTheLeftHandsLeftFlagAndTheRightHandsRightFlag) {
    const Banderas& b = GetParam();
    JefeFinal j;
    EXPECT_EQ(j.cara->manoIz.get(), &j.izquierda->gameObject());
    EXPECT_EQ(j.cara->manoDer.get(), &j.derecha->gameObject());
    j.izquierda->muerteBoolIzquierda = b.izquierdaDeLaIzquierda;
    j.izquierda->muerteBoolDerecha = b.derechaDeLaIzquierda;
    j.derecha->muerteBoolIzquierda = b.izquierdaDeLaDerecha;
    j.derecha->muerteBoolDerecha = b.derechaDeLaDerecha;
    j.h.RunFrames(1);
    // Death needs the left hand's left flag and the right hand's right flag together. The crossed
    // flags count for nothing: raised alone they don't kill, and raised beside the right pair they
    // don't prevent it.
    EXPECT_EQ(j.cara->enemigoMuerto, b.muere);
    EXPECT_EQ(j.cara->anim->GetBool("Muerte"), b.muere);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, CaraCuerpoEnemigoFinalMuerte,
    ::testing::Values(Banderas{"NoneRaised", false, false, false, false, false},
                      Banderas{"OnlyTheLeftHandDead", true, false, false, false, false},
                      Banderas{"OnlyTheRightHandDead", false, false, false, true, false},
                      Banderas{"BothHandsDead", true, false, false, true, true},
                      Banderas{"CrossedFlagsOnly", false, true, true, false, false},
                      Banderas{"EveryFlag", true, true, true, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CaraCuerpoEnemigoFinal, StaysDeadAndKeepsItsBeatAfterDying) {
    JefeFinal j;
    // Goes through the hands' own death method instead of setting flags directly, which ties that
    // method to the flags the face reads.
    j.izquierda->MuerteSegunMano();
    j.derecha->MuerteSegunMano();
    j.h.RunFrames(1);
    ASSERT_TRUE(j.cara->enemigoMuerto);
    // Lowers one of the two flags the death depends on. The face then runs on until its next
    // attack window, so a death recomputed from the flags each frame would be undone by the last
    // check.
    j.izquierda->muerteBoolIzquierda = false;
    EXPECT_TRUE(j.HastaLaVentana()) << "the attack timer goes on after the boss's death";
    EXPECT_TRUE(j.cara->enemigoMuerto) << "never cleared";
}

TEST(CaraCuerpoEnemigoFinal, LaughsAndWincesWithTheirTriggersAndSounds) {
    JefeFinal j;
    EXPECT_TRUE(j.cara->anim->GetBool("ApareceEnemigo"));
    EXPECT_EQ(j.cara->audioEnemigo.get(), j.cara->gameObject().GetComponent<AudioSource>());
    j.cara->Celebracion();
    EXPECT_TRUE(j.cara->anim->GetBool("Celebracion"));
    EXPECT_FALSE(j.cara->anim->GetBool("Damage"));
    EXPECT_TRUE(j.cara->audioEnemigo->isPlaying());
    // Silenced first, so that the sound heard after the wince can't be the laugh still playing.
    j.cara->audioEnemigo->Stop();
    j.cara->DamageAnimacionEnemigo();
    EXPECT_TRUE(j.cara->anim->GetBool("Damage"));
    EXPECT_TRUE(j.cara->audioEnemigo->isPlaying());
}

TEST(CaraCuerpoEnemigoFinal, WithoutHandsSaysSoAndNeverDies) {
    JefeFinal j(false);
    EXPECT_TRUE(j.h.log().Contains("CaraCuerpoEnemigoFinal: 'Cara' no encuentra ninguna mano con la etiqueta ManoIzquierda"));
    EXPECT_TRUE(j.h.log().Contains("CaraCuerpoEnemigoFinal: 'Cara' no encuentra ninguna mano con la etiqueta ManoDerecha"));
    j.h.RunSeconds(1);
    // A missing hand counts as a living one: the frames run without hands and the death test stays
    // false.
    EXPECT_FALSE(j.cara->enemigoMuerto);
    // The face still registers itself as the shared instance when both hands are missing.
    EXPECT_EQ(CaraCuerpoEnemigoFinal::sharedInstance.get(), j.cara);
}

}  // namespace
}  // namespace lumbre::test
