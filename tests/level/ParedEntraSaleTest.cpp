// The blinking block: passable (box off, dark, drawn back) and solid (box on, bright, in front)
// in turn, after a first delay, for as long as ActivarWhile holds at the top of a cycle; it
// flickers, still solid, in the last half second before it turns passable.

#include <gtest/gtest.h>

#include <ostream>

#include "core/TinyLevel.hpp"
#include "level/ParedEntraSale.hpp"
#include "platform/SpriteRenderer.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kBloque{5, 3, 0};
// White is the full-brightness tone, and it doubles as the untouched sprite colour that every
// state check compares against.
constexpr Color kBrillante{1, 1, 1, 1};
constexpr Color kOscuro{0.33f, 0.33f, 0.33f, 1};
constexpr Color kAviso{1, 0.45f, 0.35f, 1};

// The names run opposite to what they may suggest: `aparece` is how long the block stays passable
// before it appears, and `desaparece` how long it stays solid before it goes. With only a delay
// given, both last 2 s, so a block with no delay is solid from 2 s to 4 s. The lambda fills
// `pared` through a reference, so the returned reference relies on Armar having run it.
ParedEntraSale& PonerBloque(Harness& h, float retraso, float aparece = 2, float desaparece = 2) {
    ParedEntraSale* pared = nullptr;
    Armar(h, "Bloque", kBloque, [&](GameObject& o) {
        o.AddComponent<Body>().type = BodyType::Static;
        o.AddComponent<BoxCollider>().size = {1, 1};
        o.AddComponent<SpriteRenderer>();
        pared = &o.AddComponent<ParedEntraSale>();
        pared->tiempoDeEmpezarLaCorutina = retraso;
        pared->tiempoDelBloqueAparece = aparece;
        pared->tiempoDelBloqueDesaparece = desaparece;
    });
    return *pared;
}

// Checks that the flag, the box, the material tone and the draw order all agree on one state.
// During the warning either tone passes, because the sampled frame may fall on either half of the
// flicker.
void EsperarSolido(const ParedEntraSale& pared, bool solido) {
    EXPECT_EQ(pared.visibleElBloque, solido);
    EXPECT_EQ(pared.boxCol->enabled(), solido);
    const Color color = pared.spriteBlock->materialColor;
    if (!solido)
        EXPECT_EQ(color, kOscuro);
    else if (pared.avisando)
        EXPECT_TRUE(color == kBrillante || color == kAviso);
    else
        EXPECT_EQ(color, kBrillante);
    EXPECT_EQ(pared.spriteBlock->sortingOrder, solido ? 1 : -3);
    EXPECT_EQ(pared.spriteBlock->color, kBrillante);  // the sprite colour is left alone
}

// `segundos` counts from the block's creation, so it includes the delay. `name` becomes part of
// the generated test's name, so it must be unique and made of letters and digits only.
struct Fase {
    const char* name;
    float retraso, aparece, desaparece;
    double segundos;
    bool solido;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Fase.
void PrintTo(const Fase& f, std::ostream* os) {
    *os << "delay " << f.retraso << ", passable " << f.aparece << " s, solid " << f.desaparece << " s: at "
        << f.segundos << " s " << (f.solido ? "solid" : "passable");
}

class ParedEntraSaleFase : public ::testing::TestWithParam<Fase> {};

TEST_P(ParedEntraSaleFase, ShowsThePhaseOfItsCycle) {
    const Fase f = GetParam();
    Harness h;
    ParedEntraSale& pared = PonerBloque(h, f.retraso, f.aparece, f.desaparece);
    h.RunSeconds(f.segundos);
    EsperarSolido(pared, f.solido);
}

// A cycle is delay, passable, solid, passable again. With delay 1 and 2 s for each phase, the
// block turns solid at 3 s, passable at 5 s and solid at 7 s. The samples sit 0.1 s to either side
// of a switch, so a frame of rounding cannot change the result.
INSTANTIATE_TEST_SUITE_P(
    Cycles, ParedEntraSaleFase,
    ::testing::Values(Fase{"DefaultsPassableAtFirst", 0, 2, 2, 1.9, false}, Fase{"DefaultsSolidAfterTwo", 0, 2, 2, 2.1, true},
                      Fase{"DefaultsPassableAgainAfterFour", 0, 2, 2, 4.1, false},
                      Fase{"DelayedPassableUntilThree", 1, 2, 2, 2.9, false},
                      Fase{"DelayedSolidFromThree", 1, 2, 2, 3.1, true}, Fase{"DelayedSolidUntilFive", 1, 2, 2, 4.9, true},
                      Fase{"DelayedPassableFromFive", 1, 2, 2, 5.1, false},
                      Fase{"DelayedPassableUntilSeven", 1, 2, 2, 6.9, false},
                      Fase{"DelayedSolidAgainAfterSeven", 1, 2, 2, 7.1, true},
                      Fase{"ShortPassableLongSolid", 0, 0.5f, 1.5f, 1.9, true},
                      Fase{"ShortPassableLongSolidEnds", 0, 0.5f, 1.5f, 2.1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParedEntraSale, StoppingTheCycleWhileSolidLetsTheSolidPhaseFinishThenStaysPassable) {
    Harness h;
    ParedEntraSale& pared = PonerBloque(h, 0);
    h.RunSeconds(2.5);
    EsperarSolido(pared, true);
    pared.ActivarWhile = false;
    h.RunSeconds(1.4);  // 3.9 s
    EsperarSolido(pared, true);
    // This reaches 11.9 s. A cycle still running would repeat every 4 s and be solid from 10 s to
    // 12 s, so finding the block passable here shows that it really stopped.
    h.RunSeconds(8);
    EsperarSolido(pared, false);
}

struct Aviso {
    const char* name;
    float aparece, desaparece;
    double segundos;
    bool avisando;
};

void PrintTo(const Aviso& a, std::ostream* os) {
    *os << "passable " << a.aparece << " s, solid " << a.desaparece << " s: at " << a.segundos << " s "
        << (a.avisando ? "flickering" : "steady");
}

class ParedEntraSaleAviso : public ::testing::TestWithParam<Aviso> {};

TEST_P(ParedEntraSaleAviso, FlickersOnlyInTheLastMomentsOfTheSolidPhase) {
    const Aviso a = GetParam();
    Harness h;
    ParedEntraSale& pared = PonerBloque(h, 0, a.aparece, a.desaparece);
    h.RunSeconds(a.segundos);
    EXPECT_EQ(pared.avisando, a.avisando);
}

// With 1 s passable and 3 s solid, the block is solid from 1 s to 4 s and flickers from 3.5 s; the
// next cycle flickers from 7.5 s to 8 s. A solid phase of 0.4 s is shorter than the usual half
// second of warning, so only its second half flickers, from 1.2 s to 1.4 s.
INSTANTIATE_TEST_SUITE_P(
    Warnings, ParedEntraSaleAviso,
    ::testing::Values(Aviso{"SteadyWhilePassable", 1, 3, 0.9, false}, Aviso{"SteadyEarlyInTheSolidPhase", 1, 3, 1.2, false},
                      Aviso{"SteadyUntilHalfASecondIsLeft", 1, 3, 3.4, false},
                      Aviso{"FlickersInTheLastHalfSecond", 1, 3, 3.6, true},
                      Aviso{"FlickersToTheEnd", 1, 3, 3.95, true}, Aviso{"SteadyOnceGone", 1, 3, 4.1, false},
                      Aviso{"FlickersAgainNextCycle", 1, 3, 7.7, true},
                      Aviso{"ShortSolidPhaseWarnsOnlyInItsSecondHalf", 1, 0.4f, 1.1, false},
                      Aviso{"ShortSolidPhaseWarnsInItsSecondHalf", 1, 0.4f, 1.3, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ParedEntraSale, WhileItFlickersItStaysSolidAndShowsBothTones) {
    Harness h;
    ParedEntraSale& pared = PonerBloque(h, 0, 1, 3);
    // The warning starts at 3.5 s, so this lands just inside it. Had it not begun, the loop below
    // would be skipped and both tone flags would stay false, failing the test.
    h.RunSeconds(3.52);
    bool brillante = false, aviso = false;
    // Sampling frame by frame until the warning clears catches both tones, and leaves the block at
    // the moment it should have turned passable.
    while (pared.avisando) {
        EXPECT_TRUE(pared.boxCol->enabled());
        brillante |= pared.spriteBlock->materialColor == kBrillante;
        aviso |= pared.spriteBlock->materialColor == kAviso;
        h.RunFrames(1);
    }
    EXPECT_TRUE(brillante && aviso) << "the flicker must be visible";
    EXPECT_FALSE(pared.visibleElBloque);
}

TEST(ParedEntraSale, WhatRestsOnItFallsThroughWhenItTurnsPassable) {
    Harness h;
    PonerBloque(h, 0);
    h.RunSeconds(2.2);
    // The box is added only once the block is solid, since 2 s. It settles with its centre 0.5 +
    // 0.25 = 0.75 above the block's centre, half of each height.
    GameObject& caja = Armar(h, "Caja", kBloque + Vec3{0, 1, 0}, [](GameObject& o) {
        o.AddComponent<Body>();
        o.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
    });
    h.RunSeconds(1.5);  // 3.7 s: resting on top
    EXPECT_NEAR(caja.position().y, kBloque.y + 0.75f, 0.05f);
    h.RunSeconds(1.0);  // 4.7 s: passable since 4 s
    EXPECT_LT(caja.position().y, kBloque.y - 1);
}

TEST(ParedEntraSale, WithoutItsShapeOrSpriteItSaysSoAndKeepsCounting) {
    Harness h;
    // The object gets neither a sprite nor a box, yet the flag must still turn true after the
    // default 2 s of the passable phase.
    GameObject& o = h.Create("BloqueSinNada", kBloque);
    auto& pared = o.AddComponent<ParedEntraSale>();
    h.RunSeconds(2.1);
    EXPECT_TRUE(pared.visibleElBloque);
    EXPECT_TRUE(h.log().Contains("ParedEntraSale: a 'BloqueSinNada' le falta SpriteRenderer o BoxCollider"));
}

}  // namespace
}  // namespace lumbre::test
