// The blinking block: passable (box off, dark, drawn back) and solid (box on, bright, in front)
// in turn, after a first delay, for as long as ActivarWhile holds at the top of a cycle.

#include <gtest/gtest.h>

#include <ostream>

#include "core/TinyLevel.hpp"
#include "level/ParedEntraSale.hpp"
#include "platform/SpriteRenderer.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kBloque{5, 3, 0};
constexpr Color kBrillante{1, 1, 1, 1};
constexpr Color kOscuro{0.33f, 0.33f, 0.33f, 1};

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

void EsperarSolido(const ParedEntraSale& pared, bool solido) {
    EXPECT_EQ(pared.visibleElBloque, solido);
    EXPECT_EQ(pared.boxCol->enabled(), solido);
    EXPECT_EQ(pared.spriteBlock->materialColor, solido ? kBrillante : kOscuro);
    EXPECT_EQ(pared.spriteBlock->sortingOrder, solido ? 1 : -3);
    EXPECT_EQ(pared.spriteBlock->color, kBrillante);  // the sprite colour is left alone
}

struct Fase {
    const char* name;
    float retraso, aparece, desaparece;
    double segundos;
    bool solido;
};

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
    h.RunSeconds(8);
    EsperarSolido(pared, false);
}

TEST(ParedEntraSale, WhatRestsOnItFallsThroughWhenItTurnsPassable) {
    Harness h;
    PonerBloque(h, 0);
    h.RunSeconds(2.2);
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
    GameObject& o = h.Create("BloqueSinNada", kBloque);
    auto& pared = o.AddComponent<ParedEntraSale>();
    h.RunSeconds(2.1);
    EXPECT_TRUE(pared.visibleElBloque);
    EXPECT_TRUE(h.log().Contains("ParedEntraSale: a 'BloqueSinNada' le falta SpriteRenderer o BoxCollider"));
}

}  // namespace
}  // namespace lumbre::test
