// The level-3 set piece: the heroine's step creates one challenge object named
// "objetoParaDestruir" and switches the step off; her death removes it and re-arms the step.

#include <gtest/gtest.h>

#include <string>

#include "core/TinyLevel.hpp"
#include "enemies/DesafioFinalNivel3.hpp"

namespace lumbre::test {
namespace {

// Checks the cycle of one object per arming. Nivel3 builds a trigger zone and a spawn point apart
// from it, Entrar() moves the heroine in and out, and Cuantos() counts the challenge objects among
// the scene's roots. A death followed by one frame must undo both the object and the switch-off,
// after which the cycle can run again.
constexpr Vec3 kLugar{8, 1, 0};
constexpr Vec3 kPunto{12, 4, 0};

struct Nivel3 {
    Harness h;
    TinyLevel t{h};
    DesafioFinalNivel3* desafio = nullptr;

    // With completo false the component keeps its template and point unset, and the two frames run
    // here are enough for it to log both gaps.
    explicit Nivel3(bool completo = true) {
        GameObject& punto = h.Create("PuntoInstancia", kPunto);
        ZonaTrigger(h, "Desafio3", "Untagged", kLugar, {2, 2}, [&](GameObject& o) {
            desafio = &o.AddComponent<DesafioFinalNivel3>();
            if (!completo) return;
            desafio->objetoDesafio = PlantillaVacia("Reto");
            desafio->puntoInstancia.reset(&punto);
        });
        h.RunFrames(2);
    }
    void Entrar() {
        t.Llevar(kLugar);
        h.RunFrames(3);
        t.Llevar(TinyLevel::kInicio);
        h.RunFrames(3);
    }
    int Cuantos() {
        int n = 0;
        for (GameObject* o : h.engine().Roots()) n += o->name() == "objetoParaDestruir";
        return n;
    }
};

TEST(DesafioFinalNivel3, OneObjectPerArmingRemovedByADeath) {
    Nivel3 n;
    EXPECT_EQ(n.desafio->boxCol.get(), n.desafio->gameObject().GetComponent<BoxCollider>());
    n.Entrar();
    ASSERT_EQ(n.Cuantos(), 1);
    // The object must appear at the point, 4 units across and 3 up from the zone, not at the zone.
    EXPECT_EQ(n.h.engine().Find("objetoParaDestruir")->position(), kPunto);
    EXPECT_FALSE(n.desafio->boxCol->enabled());
    n.Entrar();
    EXPECT_EQ(n.Cuantos(), 1) << "switched off: a second step makes nothing";

    n.t.master->ObtenerDano(n.t.master->maxHp);
    n.h.RunFrames(1);
    EXPECT_EQ(n.Cuantos(), 0);
    EXPECT_TRUE(n.desafio->boxCol->enabled());
    n.h.RunSeconds(5);  // back on her feet at the start
    n.Entrar();
    EXPECT_EQ(n.Cuantos(), 1);
}

TEST(DesafioFinalNivel3, WithoutTemplateOrPointSaysSoAndMakesNothing) {
    Nivel3 n(false);
    EXPECT_TRUE(n.h.log().Contains("DesafioFinalNivel3: 'Desafio3' no tiene objetoDesafio"));
    EXPECT_TRUE(n.h.log().Contains("DesafioFinalNivel3: 'Desafio3' no tiene puntoInstancia"));
    n.Entrar();
    EXPECT_EQ(n.Cuantos(), 0);
    // The zone stays on: it is switched off along with a creation, not by the step alone.
    EXPECT_TRUE(n.desafio->boxCol->enabled());
}

}  // namespace
}  // namespace lumbre::test
