// The end-of-level ambush: the heroine's step sinks it for a second, switches it off, puffs at the
// three points at 4 s and enemies named "ene" there at 6 s; her death puts it back armed at its
// start and removes one "ene" per frame tick, without stopping a run that is under way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TinyLevel.hpp"
#include "enemies/DesafioFInalDeNivel.hpp"

namespace lumbre::test {
namespace {

// Drives the ambush through its whole timeline in a small built level. Emboscada sets up the
// level, three point markers, a home marker and the trigger zone; each test then moves the heroine
// in and out with Entrar() and lets simulated time pass. Results are read back from the component,
// its collider and the names of root objects. Entrar() itself takes six frames, about 0.1 s, so
// the waits that follow it land just past the moments they check.
constexpr Vec3 kLugar{8, 3, 0};
constexpr Vec3 kPuntos[] = {{14, 1, 0}, {16, 1, 0}, {18, 1, 0}};

struct Emboscada {
    // Must stay above t: members are built in declaration order, and TinyLevel is built on this
    // harness.
    Harness h;
    TinyLevel t{h};
    DesafioFInalDeNivel* desafio = nullptr;
    GameObject* marcador = nullptr;

    Emboscada() {
        // Starts far from the zone, so a later position equal to kLugar shows that the component
        // moved it there.
        marcador = &h.Create("PosicionInicial", {-50, 0, 0});
        std::vector<GameObject*> puntos;
        for (const Vec3& p : kPuntos) puntos.push_back(&h.Create("Punto", p));
        ZonaTrigger(h, "Desafio", "Untagged", kLugar, {2, 4}, [&](GameObject& o) {
            desafio = &o.AddComponent<DesafioFInalDeNivel>();
            desafio->enemigo = PlantillaVacia("Enemigo");
            desafio->particulasEnemigo = PlantillaVacia("Humo");
            desafio->puntoA.reset(puntos[0]);
            desafio->puntoB.reset(puntos[1]);
            desafio->puntoC.reset(puntos[2]);
            desafio->posicionInicial.reset(marcador);
        });
        h.RunFrames(2);
    }
    GameObject& Objeto() const { return desafio->gameObject(); }
    bool Armado() const { return Objeto().GetComponent<BoxCollider>()->enabled(); }
    void Entrar() {
        t.Llevar({kLugar.x, 1, 0});
        h.RunFrames(3);
        t.Llevar(TinyLevel::kInicio);
        h.RunFrames(3);
    }
    // Looks at root objects only and keeps the order of Roots(), which the position checks by
    // index depend on.
    std::vector<GameObject*> Llamados(const std::string& name) {
        std::vector<GameObject*> out;
        for (GameObject* o : h.engine().Roots())
            if (o->name() == name) out.push_back(o);
        return out;
    }
    void Morir() { t.master->ObtenerDano(t.master->maxHp); }
};

TEST(DesafioFInalDeNivel, SinksThenPuffsThenSendsThreeEnemiesNamedEne) {
    Emboscada e;
    EXPECT_EQ(e.marcador->position(), kLugar) << "the marker keeps the start position";
    e.Entrar();
    EXPECT_TRUE(e.desafio->elPlayerEstaDentro);
    e.h.RunSeconds(1.0);
    EXPECT_FALSE(e.desafio->elPlayerEstaDentro);
    EXPECT_FALSE(e.Armado());
    EXPECT_NEAR(e.Objeto().position().y, kLugar.y - 2, 0.1f) << "2 units a second for one second";
    EXPECT_FLOAT_EQ(e.Objeto().position().x, kLugar.x);

    e.h.RunSeconds(3.0);  // 4 s after the step
    const auto humos = e.Llamados("Humo");
    ASSERT_EQ(humos.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(humos[i]->position(), kPuntos[i]);
    EXPECT_TRUE(e.Llamados("ene").empty());

    e.h.RunSeconds(2.0);
    EXPECT_TRUE(e.Llamados("Humo").empty()) << "the puffs go 0.1 s before the enemies come";
    const auto enemigos = e.Llamados("ene");
    ASSERT_EQ(enemigos.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_EQ(enemigos[i]->position(), kPuntos[i]);
}

TEST(DesafioFInalDeNivel, TwoStepsInItsFirstSecondBringSixEnemies) {
    Emboscada e;
    e.Entrar();
    e.h.RunSeconds(0.3);
    // The second entry comes about 0.4 s after the first, before the zone goes off at 1 s, so both
    // start a run; its enemies are due near 6.4 s and the 7 s wait covers them.
    e.Entrar();
    e.h.RunSeconds(7);
    EXPECT_EQ(e.Llamados("ene").size(), 6u);
}

TEST(DesafioFInalDeNivel, ADeathWhileSinkingReArmsItAtItsStartButTheRunGoesOn) {
    Emboscada e;
    e.Entrar();
    e.h.RunSeconds(0.5);
    e.Morir();
    e.h.RunFrames(1);
    EXPECT_EQ(e.Objeto().position(), kLugar);
    EXPECT_FALSE(e.desafio->elPlayerEstaDentro);
    EXPECT_TRUE(e.Armado());
    e.h.RunSeconds(7);
    EXPECT_EQ(e.Llamados("ene").size(), 3u) << "the run created its enemies after the reset";
    EXPECT_TRUE(e.Armado()) << "switched off by the run at 1 s, on again while she was still dead";
}

TEST(DesafioFInalDeNivel, WhileSheIsDeadOneEneGoesPerFrameTick) {
    Emboscada e;
    e.Entrar();
    e.h.RunSeconds(7);
    ASSERT_EQ(e.Llamados("ene").size(), 3u);
    e.Morir();
    // quedan is unsigned, so the condition cannot be quedan >= 0: it takes 2, 1, 0, then wraps to
    // its largest value, where adding 1 gives 0 and ends the loop.
    for (std::size_t quedan = 2; quedan + 1 > 0; --quedan) {
        e.h.RunFrames(1);
        EXPECT_EQ(e.Llamados("ene").size(), quedan);
    }
    e.h.RunFrames(5);  // nothing left to remove
    EXPECT_TRUE(e.Llamados("ene").empty());
}

}  // namespace
}  // namespace lumbre::test
