// The glowing follower: dark at start, brightens by one unit a second while the heroine stays in
// its area up to 2.5, never fades; while anything stays in its area it sits on its target.

#include <gtest/gtest.h>

#include <ostream>

#include "enemies/Enemigos.hpp"
#include "enemies/ObjetoPersiguiendoPlayer.hpp"
#include "platform/Light2D.hpp"
#include "support/ParamNames.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kLugar{0, 5, 0};
constexpr Vec3 kLejos{30, 5, 0};
constexpr Vec3 kObjetivo{-6, 2, 0};

struct Luz {
    Harness h;
    GameObject* objetivo = nullptr;
    Light2D* luz = nullptr;
    ObjetoPersiguiendoPlayer* luces = nullptr;

    explicit Luz(Vec3 lugarObjetivo = kObjetivo) {
        objetivo = &h.Create("Objetivo", lugarObjetivo);
        objetivo->setLocalScale({-1, 1, 1});
        Armar(h, "LuzPerseguidora", kLugar, [&](GameObject& o) {
            auto& area = o.AddComponent<CircleCollider>();
            area.isTrigger = true;
            area.radius = 1;
            luz = &o.AddComponent<Light2D>();  // its data intensity is 1: the start puts it out
            luces = &o.AddComponent<ObjetoPersiguiendoPlayer>();
            luces->objetoPerseguido.reset(objetivo);
            luces->luces.reset(luz);
        });
    }
    Vec3 Posicion() const { return luces->gameObject().position(); }
};

struct Estancia {
    const char* name;
    double segundos;
    float brillo;
};

void PrintTo(const Estancia& e, std::ostream* os) { *os << e.name << ": " << e.segundos << " s inside glows " << e.brillo; }

class LuzEstancia : public ::testing::TestWithParam<Estancia> {};

TEST_P(LuzEstancia, GlowsOneUnitASecondOfTheHeroinesStayUpTo2_5) {
    const Estancia e = GetParam();
    Luz l(kLugar);  // its target is where it stands, so it stays round her
    l.h.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(l.luz->intensity, 0);
    EspiaDelPlayer& heroina = Tocador(l.h, kLugar);
    l.h.RunSeconds(e.segundos);
    EXPECT_NEAR(l.luz->intensity, e.brillo, 0.03f);
    EXPECT_LE(l.luz->intensity, 2.5f);

    // Leaving keeps the glow where it is.
    const float brillo = l.luz->intensity;
    heroina.gameObject().setPosition(kLejos);
    l.h.RunSeconds(1);
    EXPECT_FLOAT_EQ(l.luz->intensity, brillo);
}

INSTANTIATE_TEST_SUITE_P(Segundos, LuzEstancia,
                         ::testing::Values(Estancia{"Half", 0.5, 0.5f}, Estancia{"Full", 2.5, 2.5f},
                                           Estancia{"LongStayStaysAtTheTop", 5.0, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ObjetoPersiguiendoPlayer, AnythingStayingInItsAreaSetsItOnItsTargetWithoutTheGlow) {
    Luz l;
    l.h.RunSeconds(0.2);
    EXPECT_EQ(l.Posicion(), kLugar);
    Tocador(l.h, kLugar, {0.4f, 0.4f}, "Untagged");
    l.h.RunSeconds(0.2);
    EXPECT_EQ(l.Posicion(), kObjetivo);
    EXPECT_EQ(l.luces->gameObject().localScale(), (Vec3{-1, 1, 1}));
    EXPECT_FLOAT_EQ(l.luz->intensity, 0);

    // Away from the box now, it stays where it was last put even when the target moves on.
    l.objetivo->setPosition({-10, 0, 0});
    l.h.RunSeconds(0.5);
    EXPECT_EQ(l.Posicion(), kObjetivo);
}

TEST(ObjetoPersiguiendoPlayer, WithoutTargetOrLightItSaysWhyAndKeepsStill) {
    Harness h;
    ObjetoPersiguiendoPlayer* luces = nullptr;
    Armar(h, "LuzSola", kLugar, [&](GameObject& o) {
        o.AddComponent<CircleCollider>().isTrigger = true;
        luces = &o.AddComponent<ObjetoPersiguiendoPlayer>();
    });
    Tocador(h, kLugar);
    h.RunSeconds(0.5);
    EXPECT_TRUE(h.log().Contains("ObjetoPersiguiendoPlayer: 'LuzSola' no tiene objetoPerseguido"));
    EXPECT_TRUE(h.log().Contains("ObjetoPersiguiendoPlayer: 'LuzSola' no tiene luces"));
    EXPECT_EQ(luces->gameObject().position(), kLugar);
}

}  // namespace
}  // namespace lumbre::test
