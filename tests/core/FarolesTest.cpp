// A level with several lanterns (the shipped checkpoint template): after a death the shipped
// heroine comes back to the last one she passed, or to the start point before any.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/NivelDePrueba.hpp"
#include "platform/GameObject.hpp"

namespace lumbre::test {
namespace {

constexpr float kFarolUnoX = 3;
constexpr float kFarolDosX = 8;

struct Recorrido {
    const char* name;
    float hastaX;     // she runs right from x = 0 until past this, then dies
    float vuelveAX;   // where she reappears
};

void PrintTo(const Recorrido& r, std::ostream* os) { *os << r.name; }

class Faroles : public ::testing::TestWithParam<Recorrido> {};

TEST_P(Faroles, SheReturnsToTheLastLanternShePassed) {
    const Recorrido& r = GetParam();
    Harness h;
    NivelDePrueba n(h, {.inicio = {0, 0.05f}});
    for (const float x : {kFarolUnoX, kFarolDosX})
        ASSERT_NE(h.engine().Instantiate(n.Plantilla("prefabs/checkpoint.json"), {x, 0, 0}), nullptr);
    PlayerController& p = n.CrearJugador();
    ASSERT_TRUE(n.CorrerHasta([&] { return n.EnElSuelo(); }, 3.0));
    n.Eje(1);
    ASSERT_TRUE(n.CorrerHasta([&] { return n.Posicion().x > r.hastaX; }, 4.0));
    n.Eje(0);
    h.RunSeconds(0.5);

    n.master->ObtenerDano(n.master->maxHp);
    ASSERT_TRUE(p.muerto);
    h.RunSeconds(2.1);
    EXPECT_NEAR(n.Posicion().x, r.vuelveAX, 0.05f);
    h.RunSeconds(2.5);
    EXPECT_TRUE(p.movement) << "free again where she came back";
    EXPECT_NEAR(n.Posicion().x, r.vuelveAX, 0.1f);
}

INSTANTIATE_TEST_SUITE_P(
    DosFaroles, Faroles,
    ::testing::Values(Recorrido{"BeforeAnyLanternToTheStart", 1.5f, 0},
                      Recorrido{"PastTheFirstOnlyToTheFirst", kFarolUnoX + 1.5f, kFarolUnoX},
                      Recorrido{"PastBothToTheSecond", kFarolDosX + 1.5f, kFarolDosX}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre::test
