// A hand of the boss: it follows the heroine inside its window and drifts home outside it; an
// attack window over her runs the clench, the drop, the impact (sound, rain, window closed), the
// rest and the short rise; hits of "DamageParaEnemigo" objects cost energy down to its death flag.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <ostream>
#include <string>

#include "enemies/JefeFinal.hpp"
#include "platform/World.hpp"

namespace lumbre::test {
namespace {

TEST(ManosEnemigoFinal, FollowsInsideItsWindowClampedAndDriftsHomeOutside) {
    JefeFinal j;
    EXPECT_TRUE(j.izquierda->anim->GetBool("ApareceEnemigo"));
    GameObject& mano = j.izquierda->gameObject();

    j.Llevar({-8, 1, 0});
    j.h.RunSeconds(2);
    EXPECT_NEAR(mano.position().x, -8, 0.01f);
    EXPECT_FLOAT_EQ(mano.position().y, JefeFinal::kCasaIzquierda.y) << "it follows only sideways";

    j.Llevar({-10.5f, 1, 0});  // inside the window, beyond the clamp
    j.h.RunSeconds(2);
    EXPECT_FLOAT_EQ(mano.position().x, -10.5f);
    j.izquierda->clampMin = -9;
    j.h.RunFrames(1);
    EXPECT_FLOAT_EQ(mano.position().x, -9);

    // Out of the window it heads home in a straight line at its own speed.
    j.Llevar(JefeFinal::kLejos);
    j.h.RunSeconds(0.5);
    EXPECT_NEAR((mano.position() - JefeFinal::kCasaIzquierda).length(), 4 - JefeFinal::kVelocidad * 0.5f, 0.05f);
    j.h.RunSeconds(2);
    EXPECT_TRUE(SamePlace(mano.position(), JefeFinal::kCasaIzquierda));
}

TEST(ManosEnemigoFinal, AHeroineOutsideBothWindowsIsNeverAttacked) {
    JefeFinal j;
    j.Llevar(JefeFinal::kLejos);
    ASSERT_TRUE(j.HastaLaVentana());
    j.h.RunSeconds(4);
    for (ManosEnemigoFinal* mano : {j.izquierda, j.derecha}) {
        EXPECT_TRUE(mano->movement);
        EXPECT_FALSE(mano->anim->GetBool("PreparandoAtaque"));
        EXPECT_TRUE(SamePlace(mano->gameObject().position(), mano->posicionInicial->position()));
    }
}

// The whole attack of the left hand on a heroine under it (above its reach, so that it never
// touches her), timed from the window's opening.
TEST(ManosEnemigoFinal, AttackClenchesDropsRainsRestsAndRisesBriefly) {
    JefeFinal j;
    j.Llevar({-5, 8, 0});
    ASSERT_TRUE(j.HastaLaVentana());
    const double apertura = j.h.engine().time().time;
    auto hasta = [&](double segundos) { j.h.RunSeconds(apertura + segundos - j.h.engine().time().time); };
    ManosEnemigoFinal& mano = *j.izquierda;
    GameObject& objeto = mano.gameObject();
    const float alto = objeto.position().y;
    j.h.RunFrames(1);
    EXPECT_FALSE(mano.movement);
    EXPECT_TRUE(mano.anim->GetBool("PreparandoAtaque"));
    EXPECT_TRUE(j.derecha->movement) << "the heroine is outside the right hand's window";

    hasta(1.15);  // clenched in the air; the face's timer has closed the window
    EXPECT_FLOAT_EQ(objeto.position().y, alto);
    EXPECT_EQ(mano.rb2d->type, BodyType::Kinematic);
    EXPECT_FALSE(j.cara->activarAtaque);
    EXPECT_TRUE(j.Llamados("Roca").empty());

    // It drops; the ground's trigger enter sounds and rains.
    double impacto = -1;
    while (impacto < 0 && j.h.engine().time().time < apertura + 2.2) {
        j.h.RunFrames(1);
        if (!j.Llamados("Roca").empty()) impacto = j.h.engine().time().time - apertura;
    }
    ASSERT_GT(impacto, 1.2) << "no rain: the hand never reached the ground";
    EXPECT_EQ(mano.rb2d->type, BodyType::Dynamic);
    EXPECT_TRUE(mano.audioSourseManos->isPlaying());
    EXPECT_EQ(j.Llamados("Roca").size(), static_cast<std::size_t>(JefeFinal::kRocas));
    for (GameObject* roca : j.Llamados("Roca")) {
        EXPECT_LE(std::abs(roca->position().x - JefeFinal::kLluvia.x), 12.0f);
        EXPECT_FLOAT_EQ(roca->position().y, JefeFinal::kLluvia.y);
    }

    hasta(2.3);  // static from 2.2 s: it rests where it fell
    EXPECT_EQ(mano.rb2d->type, BodyType::Static);
    const float suelo = objeto.position().y;
    EXPECT_LT(suelo, 1.5f);
    hasta(4.1);
    EXPECT_FLOAT_EQ(objeto.position().y, suelo);
    EXPECT_TRUE(mano.anim->GetBool("PreparandoAtaque"));

    // From 4.2 s each run lifts it one frame's step: together about one second at its speed.
    hasta(5.4);
    EXPECT_FALSE(mano.anim->GetBool("PreparandoAtaque"));
    EXPECT_NEAR(objeto.position().y - suelo, JefeFinal::kVelocidad * 1.0f, JefeFinal::kVelocidad * 0.1f);
    EXPECT_FALSE(mano.movement);

    // From 7.2 s it follows again, at its new height; the rocks are gone 7 s after the impact.
    hasta(7.3);
    EXPECT_TRUE(mano.movement);
    hasta(impacto + 7.1);
    EXPECT_TRUE(j.Llamados("Roca").empty());
    const float nuevaAltura = objeto.position().y;
    j.Llevar({-7, 8, 0});
    j.h.RunSeconds(2);
    EXPECT_NEAR(objeto.position().x, -7, 0.01f);
    EXPECT_FLOAT_EQ(objeto.position().y, nuevaAltura) << "its height comes back only out of its window";
    j.Llevar(JefeFinal::kLejos);
    j.h.RunSeconds(4);
    EXPECT_TRUE(SamePlace(objeto.position(), JefeFinal::kCasaIzquierda));
}

TEST(ManosEnemigoFinal, EveryGroundEntryRainsAgainAndAnyHandClosesTheWindow) {
    JefeFinal j;
    ASSERT_TRUE(j.HastaLaVentana());
    GameObject& mano = j.derecha->gameObject();
    j.derecha->rb2d->setType(BodyType::Dynamic);  // only a dropping hand meets the ground
    j.derecha->rb2d->setGravityScale(0);
    for (int vez = 1; vez <= 2; ++vez) {
        mano.setPosition({5, 0.2f, 0});
        j.h.RunFrames(2);
        EXPECT_FALSE(j.cara->activarAtaque);
        EXPECT_EQ(j.Llamados("Roca").size(), static_cast<std::size_t>(vez * JefeFinal::kRocas)) << "entry " << vez;
        mano.setPosition(JefeFinal::kCasaDerecha);
        j.h.RunFrames(2);
    }
}

struct Golpes {
    const char* name;
    LadosManos lado;
    int energia, puntos, golpes;
    bool muerta;
};
std::ostream& operator<<(std::ostream& os, const Golpes& g) {
    return os << g.name << ": energy " << g.energia << ", " << g.golpes << " hits of " << g.puntos;
}

class ManosEnemigoFinalGolpes : public ::testing::TestWithParam<Golpes> {};

TEST_P(ManosEnemigoFinalGolpes, EachHitCostsItsPointsAndDeathRaisesThisSidesFlag) {
    const Golpes& g = GetParam();
    JefeFinal j;
    ManosEnemigoFinal& mano = g.lado == LadosManos::manoIzquierda ? *j.izquierda : *j.derecha;
    mano.energiaEnemigo = g.energia;
    mano.puntosDamage = g.puntos;
    for (int i = 0; i < g.golpes; ++i) {
        j.cara->anim->ResetTrigger("Damage");
        j.Golpe(mano);
        EXPECT_TRUE(j.cara->anim->GetBool("Damage")) << "hit " << i + 1;
    }
    EXPECT_EQ(mano.energiaEnemigo, std::max(0, g.energia - g.golpes * g.puntos)) << "stops at zero";
    EXPECT_EQ(mano.anim->GetBool("Muerte"), g.muerta);
    EXPECT_EQ(mano.muerteBoolIzquierda, g.muerta && g.lado == LadosManos::manoIzquierda);
    EXPECT_EQ(mano.muerteBoolDerecha, g.muerta && g.lado == LadosManos::manoDerecha);
    EXPECT_TRUE(j.cara->audioEnemigo->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(
    Hits, ManosEnemigoFinalGolpes,
    ::testing::Values(Golpes{"NineOfTenLeft", LadosManos::manoIzquierda, 10, 1, 9, false},
                      Golpes{"TenOfTenLeft", LadosManos::manoIzquierda, 10, 1, 10, true},
                      Golpes{"TenOfTenRight", LadosManos::manoDerecha, 10, 1, 10, true},
                      Golpes{"PastZeroRight", LadosManos::manoDerecha, 3, 2, 3, true},
                      Golpes{"OneHitLeftAtOne", LadosManos::manoIzquierda, 1, 1, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ManosEnemigoFinal, TouchingTheHeroineMakesTheBossLaughEveryTime) {
    JefeFinal j;
    GameObject& mano = j.derecha->gameObject();
    for (int vez = 0; vez < 2; ++vez) {
        j.cara->anim->ResetTrigger("Celebracion");
        j.Llevar(mano.position());
        j.h.RunFrames(2);
        EXPECT_TRUE(j.cara->anim->GetBool("Celebracion")) << "touch " << vez + 1;
        j.Llevar(JefeFinal::kLejos);
        j.h.RunFrames(2);
    }
    EXPECT_TRUE(j.cara->audioEnemigo->isPlaying());
}

TEST(ManosEnemigoFinal, OperationsByNameHurtAndKill) {
    JefeFinal j;
    auto& engine = j.h.engine();
    ASSERT_TRUE(engine.CallOperation(*j.izquierda, "DamageEnemigo", Arg{4}));
    EXPECT_EQ(j.izquierda->energiaEnemigo, 6);
    EXPECT_FALSE(j.izquierda->muerteBoolIzquierda);
    ASSERT_TRUE(engine.CallOperation(*j.izquierda, "DamageEnemigo", Arg{6}));
    EXPECT_TRUE(j.izquierda->muerteBoolIzquierda);
    EXPECT_TRUE(j.izquierda->anim->GetBool("Muerte"));

    ASSERT_TRUE(engine.CallOperation(*j.derecha, "MuerteSegunMano", {}));
    EXPECT_TRUE(j.derecha->muerteBoolDerecha);
    EXPECT_FALSE(j.derecha->anim->GetBool("Muerte")) << "the flag alone, no animation";
    EXPECT_EQ(j.derecha->energiaEnemigo, 10);
    j.h.RunFrames(1);
    EXPECT_TRUE(j.cara->enemigoMuerto);
}

TEST(ManosEnemigoFinal, WithoutHomeOrHeroineSaysSoAndStaysPut) {
    Harness h;
    ManosEnemigoFinal* mano = nullptr;
    Armar(h, "ManoSola", {3, 4, 0}, [&](GameObject& o) { mano = &o.AddComponent<ManosEnemigoFinal>(); });
    h.RunSeconds(1);
    EXPECT_TRUE(h.log().Contains("ManosEnemigoFinal: 'ManoSola' no tiene posicionInicial"));
    EXPECT_TRUE(h.log().Contains("ManosEnemigoFinal: 'ManoSola' no tiene player"));
    EXPECT_TRUE(h.log().Contains("ManosEnemigoFinal: 'ManoSola' no tiene Body"));
    EXPECT_EQ(mano->gameObject().position(), (Vec3{3, 4, 0}));
    mano->MetodoCayendoObjetos();  // no rain centre: nothing
}

}  // namespace
}  // namespace lumbre::test
