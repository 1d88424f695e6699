// The boss fight of the shipped Nivel5: a death in the middle of the fight brings the heroine back
// at the checkpoint with the fight still on and still winnable, and winning opens the way out and
// lifts the shadow over the arena.

#include <gtest/gtest.h>

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "enemies/AccionFinalNivel5.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "enemies/DamageAlEnemigo.hpp"
#include "enemies/ManosEnemigoFinal.hpp"
#include "level/FondoDesaparicion.hpp"
#include "platform/Collider.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

GameObject& Heroina() { return PlayerController::sharedInstance->gameObject(); }

/// Puts the heroine at x on the floor of the arena and lets the physics settle for a frame.
void Llevar(test::Harness& h, float x) {
    Heroina().setPosition({x, 3.1f, 0});
    h.RunFrames(2);
}

int EstrellasCaidas(test::Harness& h) {
    int n = 0;
    for (GameObject* o : h.engine().Roots())
        if (o->name() == "EstrellasDeLumbre") ++n;
    return n;
}

TEST(Nivel5Combate, ADeathDuringTheFightComesBackToAFightThatCanStillBeWon) {
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel5"));
    h.RunFrames(2);
    CaraCuerpoEnemigoFinal* cara = CaraCuerpoEnemigoFinal::sharedInstance.get();
    ASSERT_TRUE(cara && cara->manoIz && cara->manoDer);
    GameObject* cristal = h.FindAnywhere("CristalDeLumbre");
    GameObject* checkPoint = h.FindAnywhere("CheckPoint");
    ASSERT_TRUE(cristal && checkPoint);
    EXPECT_FALSE(cara->gameObject().activeSelf()) << "the boss waits hidden for her step into the arena";

    // She passes the checkpoint, then steps into the arena: the boss and the crystal appear.
    Llevar(h, checkPoint->position().x);
    Llevar(h, h.FindAnywhere("DesafioJefe")->position().x);
    h.RunSeconds(5.5);
    ASSERT_TRUE(cara->gameObject().activeInHierarchy());
    ASSERT_TRUE(cristal->activeInHierarchy());

    // Crushed in the middle of the fight: she comes back at the checkpoint, the fight still on.
    GameMaster::sharedInstance->ObtenerDano(GameMaster::sharedInstance->maxHp);
    h.RunSeconds(3.0);
    EXPECT_FALSE(PlayerController::sharedInstance->muerto);
    EXPECT_NEAR(Heroina().position().x, checkPoint->position().x, 0.5);
    EXPECT_TRUE(cara->gameObject().activeInHierarchy());
    EXPECT_TRUE(cristal->activeInHierarchy());
    EXPECT_FALSE(cara->enemigoMuerto);

    // The crystal still answers her and drops the stars that hurt the hands.
    h.RunSeconds(2.5);  // the crystal is armed again once its pause is over
    Llevar(h, cristal->position().x);
    EXPECT_GE(EstrellasCaidas(h), 1) << "no stars after touching the crystal";

    // Both hands broken: the boss dies, the way out and the final view open, the shadow lifts.
    for (GameObject* mano : {cara->manoIz.get(), cara->manoDer.get()})
        mano->GetComponent<ManosEnemigoFinal>()->DamageEnemigo(10);
    h.RunFrames(2);
    EXPECT_TRUE(cara->enemigoMuerto);
    auto* salida = h.FindAnywhere("SalidaDelJefe")->GetComponent<AccionFinalNivel5>();
    ASSERT_TRUE(salida && salida->boxCol);
    EXPECT_TRUE(salida->boxCol->enabled());
    auto* fondo = h.FindAnywhere("VeloDeSombra")->GetComponent<FondoDesaparicion>();
    ASSERT_TRUE(fondo && fondo->boxColParaActivarCamara);
    EXPECT_TRUE(fondo->boxColParaActivarCamara->enabled());
}

}  // namespace
}  // namespace lumbre
