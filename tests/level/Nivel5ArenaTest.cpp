// The shipped Nivel5's arena as a player meets it: the crystal's hint is read on the way in and is
// gone once the boss shows itself, so it never covers the face; the crystal never lands inside the
// exit portal's glow; its stars fall all the way down to a fist resting on the floor.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "core/PlayerController.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "enemies/DamageAlEnemigo.hpp"
#include "enemies/ManosEnemigoFinal.hpp"
#include "platform/Collider.hpp"
#include "platform/World.hpp"
#include "platform/Body.hpp"
#include "platform/Input.hpp"
#include "platform/Light2D.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr float kSuelo = 3.05f;      // just above the arena's floor
constexpr float kPasoAlLado = 3.0f;  // out from under a clenching hand
constexpr int kFps = 60;                 // the harness's frames a second
constexpr float kBordeDeLaArena = 1.5f;  // units before the boss's trigger where the hint may go

TEST(Nivel5Arena, TheCrystalsHintIsReadOnTheWayInAndGoneWhileTheBossAppears) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel5"));
    h.RunFrames(2);
    CaraCuerpoEnemigoFinal* cara = CaraCuerpoEnemigoFinal::sharedInstance.get();
    GameObject* pista = h.FindAnywhere("Pista");
    GameObject* etiqueta = h.FindAnywhere("PistaText");
    ASSERT_TRUE(cara && pista && etiqueta);
    Label* texto = etiqueta->GetComponent<Label>();
    ASSERT_NE(texto, nullptr);

    // She runs without stopping from the heart door into the arena; the hint is up the whole way
    // from the checkpoint, where she also comes back after a fall, to the arena's edge.
    GameObject* puerta = h.FindAnywhere("PuertaCorazon");
    GameObject* checkpoint = h.FindAnywhere("CheckPoint");
    GameObject* desafio = h.FindAnywhere("DesafioJefe");
    ASSERT_TRUE(puerta && checkpoint && desafio);
    GameObject& ella = PlayerController::sharedInstance->gameObject();
    ella.setPosition({puerta->position().x + 1.0f, kSuelo, 0});
    ella.GetComponent<Body>()->setVelocity({0, 0});
    h.RunFrames(2);
    Input& input = h.engine().mutableInput();
    input.SetAxis("Horizontal", "test", 1);
    int framesSinPista = 0;
    for (int f = 0; f < kFps * 8 && !cara->gameObject().activeInHierarchy(); ++f) {
        h.RunFrames(1);
        const float x = ella.position().x;
        const bool enCamino = x >= checkpoint->position().x && x <= desafio->position().x - kBordeDeLaArena;
        if (enCamino && texto->text.empty()) ++framesSinPista;
    }
    input.SetAxis("Horizontal", "test", 0);
    ASSERT_TRUE(cara->gameObject().activeInHierarchy()) << "she never reached the boss";
    EXPECT_EQ(framesSinPista, 0) << "the hint is missing on the way from the checkpoint to the arena";

    for (int f = 0; f < kFps * 5; ++f) {
        h.RunFrames(1);
        ASSERT_TRUE(texto->text.empty()) << "the hint covers the boss's face " << f << " frames after it appears";
    }
}

TEST(Nivel5Arena, TheCrystalNeverLandsInsideTheExitPortalsGlow) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel5"));
    h.RunFrames(2);
    GameObject* portal = h.FindAnywhere("PortalSalida");
    GameObject* cristal = h.FindAnywhere("CristalDeLumbre");
    ASSERT_TRUE(portal && cristal);
    const Light2D* brillo = portal->GetComponent<Light2D>();
    ASSERT_NE(brillo, nullptr);
    DamageAlEnemigo* gema = cristal->GetComponent<DamageAlEnemigo>();
    ASSERT_NE(gema, nullptr);
    const float anchoDelCristal = cristal->GetComponent<BoxCollider>()->size.x;
    for (int salto = 0; salto < 500; ++salto) {
        gema->MoviendoElObjetoDeAtaque();
        const float distancia = std::abs(cristal->position().x - portal->position().x);
        ASSERT_GT(distancia, brillo->radius + anchoDelCristal / 2)
            << "the crystal landed at x " << cristal->position().x << ", inside the portal's glow";
    }
}

/// World y of the top of an object's trigger box.
float Techo(const GameObject& o) {
    const BoxCollider* caja = o.GetComponent<BoxCollider>();
    const float escala = o.lossyScale().y;
    return o.position().y + (caja->offset.y + caja->size.y / 2) * escala;
}

/// World y of the bottom of an object's trigger box.
float Base(const GameObject& o) {
    const BoxCollider* caja = o.GetComponent<BoxCollider>();
    const float escala = o.lossyScale().y;
    return o.position().y + (caja->offset.y - caja->size.y / 2) * escala;
}

TEST(Nivel5Arena, TheCrystalsStarsFallLowEnoughToReachAFistRestingOnTheFloor) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel5"));
    h.RunFrames(2);
    CaraCuerpoEnemigoFinal* cara = CaraCuerpoEnemigoFinal::sharedInstance.get();
    ASSERT_TRUE(cara && cara->manoIz);
    GameObject& ella = PlayerController::sharedInstance->gameObject();
    ella.setPosition(h.FindAnywhere("DesafioJefe")->position());
    h.RunSeconds(5.5);  // the boss shows itself and lets her go

    // She stands under the left hand until it clenches, then steps aside; it drops onto the floor
    // beside her and rests there.
    GameObject& mano = *cara->manoIz;
    ella.setPosition({mano.position().x, kSuelo, 0});
    ella.GetComponent<Body>()->setVelocity({0, 0});
    h.RunFrames(2);
    cara->activarAtaque = true;
    h.RunSeconds(0.5);
    ella.setPosition({mano.position().x + kPasoAlLado, kSuelo, 0});
    h.RunSeconds(2.5);
    ASSERT_LT(Base(mano), kSuelo + 0.5f) << "the fist did not come down onto the floor";
    const float techoDelPuno = Techo(mano);

    // The crystal's stars, dropped right over the resting fist, as low as they get before they go.
    GameObject* cristal = h.FindAnywhere("CristalDeLumbre");
    ASSERT_NE(cristal, nullptr);
    const DamageAlEnemigo* gema = cristal->GetComponent<DamageAlEnemigo>();
    ASSERT_TRUE(gema && gema->targetPos && !gema->objetosContraEnemigo.empty());
    const Vec3 arriba{mano.position().x, gema->targetPos->position().y, 0};
    Ref<GameObject> lluvia = h.engine().Instantiate(gema->objetosContraEnemigo.front(), arriba);
    ASSERT_TRUE(lluvia);
    h.engine().Destroy(*lluvia, gema->tiempoDeDestruccion);
    std::map<std::string, float> masBaja;  // each star's lowest bottom before it goes
    while (lluvia) {
        for (GameObject* estrella : lluvia->children()) {
            auto [dato, nueva] = masBaja.try_emplace(estrella->name(), Base(*estrella));
            if (!nueva) dato->second = std::min(dato->second, Base(*estrella));
        }
        h.RunFrames(1);
    }
    ASSERT_FALSE(masBaja.empty());
    for (const auto& [nombre, base] : masBaja)
        EXPECT_LT(base, techoDelPuno) << nombre << " vanishes above a fist resting on the floor";
}

}  // namespace
}  // namespace lumbre::test
