// The closing wall: the player's entry sets it sliding down at 2.5 units a second until anything
// leaves its area, and switches its box off 2 s later; while the player is dead it waits at its
// starting place with its box on.

#include <gtest/gtest.h>

#include "core/TinyLevel.hpp"
#include "level/ParedQueSeCierra.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kPared{10, 1.5f, 0};
constexpr Vec3 kDentro{8.5f, 0.7f, 0};  // in the trigger area, beside the wall's box
constexpr Vec3 kFuera{3, 0.7f, 0};

struct Pared {
    explicit Pared(Harness& h, bool conPuntoInicial = true) {
        GameObject* marcador = conPuntoInicial ? &h.Create("InicioPared", {0, 20, 0}) : nullptr;
        objeto = &Armar(h, "Pared", kPared, [&](GameObject& o) {
            o.AddComponent<Body>().type = BodyType::Kinematic;
            auto& zona = o.AddComponent<BoxCollider>();  // listed first: the box must still be the solid one
            zona.isTrigger = true;
            zona.size = {4, 8};
            solida = &o.AddComponent<BoxCollider>();
            solida->size = {1, 3};
            pared = &o.AddComponent<ParedQueSeCierra>();
            pared->puntoInicial.reset(marcador);
        });
        inicio = marcador;
    }
    float y() const { return objeto->position().y; }

    GameObject* objeto = nullptr;
    GameObject* inicio = nullptr;
    BoxCollider* solida = nullptr;
    ParedQueSeCierra* pared = nullptr;
};

TEST(ParedQueSeCierra, TheEntrySlidesItDownAndSwitchesItsBoxOffTwoSecondsLater) {
    Harness h;
    TinyLevel nivel(h);
    Pared p(h);
    h.RunSeconds(0.5);
    EXPECT_EQ(p.pared->boxCol.get(), p.solida);
    EXPECT_EQ(p.inicio->position(), kPared);
    EXPECT_FLOAT_EQ(p.y(), kPared.y);

    nivel.Llevar(kDentro);
    h.RunFrames(2);
    EXPECT_TRUE(p.pared->elPlayerEntro);
    const float alEntrar = p.y();
    h.RunSeconds(1.0);
    EXPECT_NEAR(p.y(), alEntrar - 2.5f, 0.05f);
    EXPECT_FLOAT_EQ(p.objeto->position().x, kPared.x);
    h.RunSeconds(0.9);
    EXPECT_TRUE(p.solida->enabled());
    h.RunSeconds(0.2);
    EXPECT_FALSE(p.solida->enabled());
    EXPECT_EQ(p.inicio->position(), kPared);
}

TEST(ParedQueSeCierra, AnythingLeavingTheAreaStopsItWhileThePlayerStaysIn) {
    Harness h;
    TinyLevel nivel(h);
    Pared p(h);
    GameObject& caja = Armar(h, "Caja", {11.5f, 0.5f, 0}, [](GameObject& o) {
        o.AddComponent<Body>();
        o.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
    });
    h.RunSeconds(0.5);
    nivel.Llevar(kDentro);
    h.RunSeconds(0.5);
    EXPECT_TRUE(p.pared->elPlayerEntro);

    caja.setPosition({30, 0.5f, 0});
    h.RunFrames(2);
    EXPECT_FALSE(p.pared->elPlayerEntro);
    const float parada = p.y();
    h.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(p.y(), parada);
    EXPECT_LT(parada, kPared.y - 1);
}

TEST(ParedQueSeCierra, EveryEntryStartsItsOwnSwitchingOff) {
    Harness h;
    TinyLevel nivel(h);
    Pared p(h);
    h.RunSeconds(0.5);
    nivel.Llevar(kDentro);  // first entry at about 0 s
    h.RunSeconds(0.5);
    nivel.Llevar(kFuera);
    h.RunSeconds(0.5);
    EXPECT_FALSE(p.pared->elPlayerEntro);
    nivel.Llevar(kDentro);  // second entry at about 1 s
    h.RunSeconds(1.1);      // 2.1 s
    EXPECT_FALSE(p.solida->enabled());

    p.solida->setEnabled(true);
    h.RunSeconds(0.7);  // 2.8 s
    EXPECT_TRUE(p.solida->enabled());
    h.RunSeconds(0.3);  // 3.1 s
    EXPECT_FALSE(p.solida->enabled());
}

TEST(ParedQueSeCierra, WhileThePlayerIsDeadItWaitsAtItsStartWithItsBoxOn) {
    Harness h;
    TinyLevel nivel(h);
    Pared p(h);
    h.RunSeconds(0.5);
    nivel.Llevar(kDentro);
    h.RunSeconds(1.0);
    ASSERT_LT(p.y(), kPared.y - 2);

    nivel.master->ObtenerDano(10);  // dead for 2 s; the switching-off run ends meanwhile
    h.RunFrames(2);
    ASSERT_TRUE(nivel.player->muerto);
    EXPECT_EQ(p.objeto->position(), kPared);
    EXPECT_TRUE(p.solida->enabled());
    h.RunSeconds(1.2);  // the run has switched the box off; the next frame tick switches it on again
    EXPECT_TRUE(nivel.player->muerto);
    EXPECT_TRUE(p.solida->enabled());
    EXPECT_EQ(p.objeto->position(), kPared);

    h.RunSeconds(1.0);
    ASSERT_FALSE(nivel.player->muerto);
    EXPECT_EQ(p.objeto->position(), kPared);
    EXPECT_TRUE(p.solida->enabled());
}

TEST(ParedQueSeCierra, WithoutItsStartMarkerItSaysSoAndStillSwitchesItsBoxBackOn) {
    Harness h;
    TinyLevel nivel(h);
    Pared p(h, false);
    h.RunSeconds(0.5);
    EXPECT_TRUE(h.log().Contains("ParedQueSeCierra: a 'Pared' le falta puntoInicial"));
    nivel.Llevar(kDentro);
    h.RunSeconds(2.2);
    EXPECT_FALSE(p.solida->enabled());
    nivel.master->ObtenerDano(10);
    h.RunFrames(2);
    EXPECT_TRUE(p.solida->enabled());
    EXPECT_LT(p.y(), kPared.y);
}

}  // namespace
}  // namespace lumbre::test
