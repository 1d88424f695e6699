// The walls-and-switches sandbox played through with scripted input: held by a blinking block,
// taken by the closing wall and respawned with it back in place, two presses of the blocks'
// switch open the tunnel, two presses of the boxes' switch drop two boxes, and B shoves them.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/InputScript.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "core/PlayerController.hpp"
#include "level/MoverCaja.hpp"
#include "level/ParedQueSeCierra.hpp"
#include "platform/Collider.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr const char* kGuion = R"(
0.3 axis Horizontal 1
11.85 tap A_Button
12.1 tap A_Button
13.1 axis Horizontal 0
14.5 tap B_Button
15.5 tap B_Button
16.2 axis Horizontal 1
20.1 axis Horizontal 0
20.9 tap B_Button
21.6 tap B_Button
22.6 axis Horizontal 1
23.0 axis Horizontal 0
23.8 tap B
24.6 tap B
)";

class SandboxMecanismos : public ::testing::Test {
protected:
    void SetUp() override {
        app::InputScriptError error;
        auto eventos = app::ParseInputScript(kGuion, error);
        ASSERT_TRUE(eventos) << error.what;
        guion = std::make_unique<app::InputScriptPlayer>(std::move(*eventos));
        h.engine().beforeFrame = [this](engine::Engine& e) {
            guion->Apply(e, double(frames++) * Harness::kFrameSeconds);
        };
        ASSERT_TRUE(h.LoadScene("SandboxMecanismos"));
    }
    /// Runs until `seconds` of the script, noting how far right the heroine got.
    void Hasta(double seconds) {
        while (double(frames) * Harness::kFrameSeconds < seconds) {
            h.RunFrames(1);
            masLejos = std::max(masLejos, x());
        }
    }
    float x() const { return PlayerController::sharedInstance->gameObject().position().x; }
    /// The boxes that the switch dropped: copies at the top level of the scene.
    std::vector<GameObject*> CajasCaidas() {
        std::vector<GameObject*> cajas;
        for (GameObject* o : h.engine().Roots())
            if (o->GetComponent<MoverCaja>()) cajas.push_back(o);
        return cajas;
    }

    Harness h;
    std::unique_ptr<app::InputScriptPlayer> guion;
    long frames = 0;
    float masLejos = 0;
};

TEST_F(SandboxMecanismos, EveryMechanismWorksOnTheWayThrough) {
    Hasta(0.5);
    const int vidas = ObjetosNoDestruibles::sharedInstance->numeroDeVIdas;
    GameObject* trampa = h.engine().Find("Pared");
    ASSERT_NE(trampa, nullptr);
    const Vec3 inicioTrampa = trampa->position();

    Hasta(2.5);  // the first blinking block is solid
    EXPECT_LT(x(), 10.0f);
    Hasta(7.5);  // the closing wall sank under her into the spikes
    EXPECT_TRUE(PlayerController::sharedInstance->muerto);
    EXPECT_EQ(trampa->position(), inicioTrampa);
    EXPECT_TRUE(trampa->GetComponent<ParedQueSeCierra>()->boxCol->enabled());

    Hasta(19.5);  // over the bridge and through the opened wall of the tunnel
    EXPECT_GT(masLejos, 42.0f);
    Hasta(23.5);
    const std::vector<GameObject*> cajas = CajasCaidas();
    ASSERT_EQ(cajas.size(), 2u);
    const float antes = cajas[0]->position().x;
    Hasta(26);
    for (GameObject* caja : cajas) EXPECT_GT(caja->position().x, antes + 0.5f);
    EXPECT_EQ(ObjetosNoDestruibles::sharedInstance->numeroDeVIdas, vidas - 1);
    const auto& lineas = h.log().lines();
    EXPECT_EQ(std::count(lineas.begin(), lineas.end(), "Està pulsando el boton B"), 2);
    for (const auto& linea : lineas) {
        EXPECT_EQ(linea.find("le falta"), std::string::npos) << linea;
        EXPECT_EQ(linea.find("no tiene"), std::string::npos) << linea;
    }
}

}  // namespace
}  // namespace lumbre::test
