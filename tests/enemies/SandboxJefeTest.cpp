// The boss arena as shipped, played by the recorded winning script: the boss and the crystal wait
// hidden for the heroine's step, the boss's attack beat starts only when it appears, the way out
// stays shut for as long as a hand lives, and the fight ends with both hands broken and the exit
// door taking her to the level map.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/InputScript.hpp"
#include "core/PlayerController.hpp"
#include "enemies/AccionFinalNivel5.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "enemies/DamageAlEnemigo.hpp"
#include "enemies/ManosEnemigoFinal.hpp"
#include "level/PuertaFinalDeNivel.hpp"
#include "platform/Collider.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

constexpr std::uint64_t kSemillaDelGuion = 8;  // the script was recorded with these random numbers

std::vector<app::InputEvent> Guion() {
    std::ifstream in(std::filesystem::path(LUMBRE_SOURCE_ASSETS).parent_path() / "tests/e2e/SandboxJefe.input");
    std::stringstream texto;
    texto << in.rdbuf();
    app::InputScriptError error;
    auto eventos = app::ParseInputScript(texto.str(), error);
    EXPECT_TRUE(eventos) << "line " << error.line << ": " << error.what;
    return eventos.value_or(std::vector<app::InputEvent>{});
}

TEST(SandboxJefe, TheScriptedHeroineWinsTheFightAndLeavesThroughTheWayOut) {
    test::HarnessOptions opciones;
    opciones.seed = kSemillaDelGuion;
    test::Harness h(opciones);
    ASSERT_TRUE(h.LoadScene("SandboxJefe"));
    app::InputScriptPlayer guion(Guion());
    h.engine().beforeFrame = [&](engine::Engine& e) { guion.Apply(e, e.time().realtime); };

    // Loaded: the face woke and found its hands before the step hid it with the crystal.
    CaraCuerpoEnemigoFinal* cara = CaraCuerpoEnemigoFinal::sharedInstance.get();
    ASSERT_TRUE(cara);
    ASSERT_TRUE(cara->manoIz && cara->manoDer);
    auto* izquierda = cara->manoIz->GetComponent<ManosEnemigoFinal>();
    auto* derecha = cara->manoDer->GetComponent<ManosEnemigoFinal>();
    ASSERT_TRUE(izquierda && derecha);
    GameObject& jefe = cara->gameObject();
    h.RunFrames(1);
    EXPECT_FALSE(jefe.activeSelf());
    GameObject* cristal = nullptr;
    for (GameObject* o : h.engine().Roots())
        for (GameObject* hijo : o->children())
            if (hijo->GetComponent<DamageAlEnemigo>()) cristal = hijo;
    ASSERT_TRUE(cristal);
    EXPECT_FALSE(cristal->activeSelf());
    auto* salida = h.engine().Find("SalidaDelJefe")->GetComponent<AccionFinalNivel5>();
    auto* puerta = salida->gameObject().GetComponentInChildren<PuertaFinalDeNivel>();
    ASSERT_TRUE(salida->boxCol && puerta);

    double aparicion = -1, primeraVentana = -1, muerte = -1;
    const PlayerController* heroina = PlayerController::sharedInstance.get();
    while (!puerta->abrio && h.engine().time().time < 120) {
        h.RunFrames(1);
        const double t = h.engine().time().time;
        if (aparicion < 0 && jefe.activeSelf()) aparicion = t;
        if (aparicion >= 0 && t < aparicion + 4.9) {
            EXPECT_FALSE(heroina->movement) << "held still at " << t;
        }
        if (primeraVentana < 0 && cara->activarAtaque) primeraVentana = t;
        if (muerte < 0 && cara->enemigoMuerto) muerte = t;
        if (!cara->enemigoMuerto) {
            ASSERT_FALSE(salida->boxCol->enabled()) << "the way out opened at " << t;
        }
    }
    ASSERT_GT(aparicion, 0) << "the boss never appeared";
    EXPECT_TRUE(cristal->activeSelf());
    EXPECT_GE(primeraVentana - aparicion, 10.0 - 1.0 / 60) << "the attack beat starts when the boss appears";
    ASSERT_GT(muerte, 0) << "the boss is alive at " << h.engine().time().time << " s";
    EXPECT_LE(izquierda->energiaEnemigo, 0);
    EXPECT_LE(derecha->energiaEnemigo, 0);
    EXPECT_TRUE(izquierda->muerteBoolIzquierda);
    EXPECT_TRUE(derecha->muerteBoolDerecha);
    EXPECT_TRUE(puerta->abrio);
    EXPECT_FALSE(heroina->muerto);

    h.RunSeconds(20);
    EXPECT_EQ(h.engine().activeSceneName(), "MapaDeEcsenarios");
}

}  // namespace
}  // namespace lumbre
