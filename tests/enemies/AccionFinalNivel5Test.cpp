// The way out of the boss fight: its box stays off while either hand lives and is on for good
// once the boss is dead.

#include <gtest/gtest.h>

#include "enemies/AccionFinalNivel5.hpp"
#include "enemies/JefeFinal.hpp"

namespace lumbre::test {
namespace {

// Builds an exit whose trigger box sits on a child object, then follows that box's enabled state
// while the boss's hands are killed one after the other. The exit finds its box and the boss by
// itself, so frames must run before boxCol is read. A second scene without a boss checks the
// logged message and that the box stays off.
AccionFinalNivel5& Salida(Harness& h) {
    AccionFinalNivel5* salida = nullptr;
    Armar(h, "Salida", {30, 1, 0}, [&](GameObject& o) {
        salida = &o.AddComponent<AccionFinalNivel5>();
        Armar(h, "Puerta", {30, 1, 0}, [](GameObject& puerta) {
            puerta.AddComponent<BoxCollider>().isTrigger = true;
        }).SetParent(&o);
    });
    return *salida;
}

TEST(AccionFinalNivel5, OpensOnlyOnceBothHandsAreDeadAndStaysOpen) {
    JefeFinal j;
    AccionFinalNivel5& salida = Salida(j.h);
    j.h.RunFrames(2);
    ASSERT_TRUE(salida.boxCol);
    EXPECT_EQ(&salida.boxCol->gameObject(), j.h.engine().Find("Puerta")) << "the first box of its children";
    EXPECT_FALSE(salida.boxCol->enabled());

    j.izquierda->DamageEnemigo(10);
    j.h.RunSeconds(1);
    EXPECT_FALSE(salida.boxCol->enabled()) << "the right hand lives";
    j.derecha->DamageEnemigo(10);
    j.h.RunFrames(2);
    EXPECT_TRUE(salida.boxCol->enabled());

    // Takes the death flag back by hand: a box that merely mirrored the flag would switch off
    // again here.
    j.cara->enemigoMuerto = false;
    j.h.RunFrames(2);
    EXPECT_TRUE(salida.boxCol->enabled()) << "never switched off again";
}

TEST(AccionFinalNivel5, WithoutABossItSaysSoAndStaysClosed) {
    Harness h;
    AccionFinalNivel5& salida = Salida(h);
    h.RunSeconds(1);
    EXPECT_TRUE(h.log().Contains("AccionFinalNivel5: 'Salida' no encuentra al enemigo final"));
    EXPECT_FALSE(salida.boxCol->enabled());
}

}  // namespace
}  // namespace lumbre::test
