// The background piece of the boss's room: its box is off and its animation untouched while the
// boss lives; once the boss is dead it vanishes ("MatoEnemigo") and its box comes on.

#include <gtest/gtest.h>

#include "core/TinyLevel.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "level/FondoDesaparicion.hpp"

namespace lumbre::test {
namespace {

TEST(FondoDesaparicion, VanishesAndOpensItsBoxOnlyOnceTheBossIsDead) {
    Harness h;
    auto& jefe = h.Create("Jefe").AddComponent<CaraCuerpoEnemigoFinal>();
    Animator* anim = nullptr;
    BoxCollider* caja = nullptr;
    ZonaTrigger(h, "Fondo", "Untagged", {5, 3, 0}, {4, 4}, [&](GameObject& o) {
        anim = &o.AddComponent<Animator>();
        anim->controller = ParametrosDeAnimacion({"MatoEnemigo"});
        caja = o.GetComponent<BoxCollider>();
        auto& fondo = o.AddComponent<FondoDesaparicion>();
        fondo.anim.reset(anim);
        fondo.boxColParaActivarCamara.reset(caja);
    });
    h.RunSeconds(1.0);
    EXPECT_FALSE(caja->enabled());
    EXPECT_FALSE(anim->GetBool("MatoEnemigo"));

    jefe.enemigoMuerto = true;
    h.RunFrames(1);
    EXPECT_TRUE(caja->enabled());
    EXPECT_TRUE(anim->GetBool("MatoEnemigo"));
}

}  // namespace
}  // namespace lumbre::test
