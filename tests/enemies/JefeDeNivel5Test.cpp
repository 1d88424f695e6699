// The shipped Nivel5's boss with the real heroine. The bar over each hand shows what is left of its
// own hand's energy, shortening from its right end with every hit, and goes away with the last
// point. One who jumps onto a hovering hand falls through it to the floor instead of standing
// inside it.

#include <gtest/gtest.h>

#include "core/PlayerController.hpp"
#include "enemies/BarraDeEnergiaMano.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "enemies/ManosEnemigoFinal.hpp"
#include "platform/Body.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr float kSuelo = 3.0f;  // the arena's floor
constexpr int kTodos = -1;      // as many hits as the hand has energy

GameObject* Barra(GameObject& mano) {
    for (GameObject* hijo : mano.children())
        if (hijo->name() == "Energia") return hijo;
    return nullptr;
}

class JefeDeNivel5 : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(h.LoadScene("Nivel5"));
        h.RunFrames(2);
        cara = CaraCuerpoEnemigoFinal::sharedInstance.get();
        ASSERT_TRUE(cara && cara->manoIz && cara->manoDer);
        Heroina().setPosition(h.FindAnywhere("DesafioJefe")->position());
        h.RunSeconds(5.5);  // she steps into the arena: the boss shows itself and lets her go
        ASSERT_TRUE(cara->gameObject().activeInHierarchy());
    }
    GameObject& Heroina() { return PlayerController::sharedInstance->gameObject(); }

    Harness h;
    CaraCuerpoEnemigoFinal* cara = nullptr;
};

class BarraDeEnergiaManoEnNivel5 : public JefeDeNivel5, public ::testing::WithParamInterface<int> {};

TEST_P(BarraDeEnergiaManoEnNivel5, ShowsWhatIsLeftOfItsOwnHandsEnergy) {
    for (GameObject* mano : {cara->manoIz.get(), cara->manoDer.get()}) {
        SCOPED_TRACE(mano->name());
        GameObject* barra = Barra(*mano);
        ASSERT_NE(barra, nullptr);
        auto* marcador = barra->GetComponent<BarraDeEnergiaMano>();
        ASSERT_TRUE(marcador && marcador->relleno);
        EXPECT_EQ(marcador->mano.get(), mano->GetComponent<ManosEnemigoFinal>());
        EXPECT_TRUE(barra->activeInHierarchy());
    }
    ManosEnemigoFinal* golpeada = cara->manoIz->GetComponent<ManosEnemigoFinal>();
    const int energia = golpeada->energiaEnemigo;
    const int golpes = GetParam() == kTodos ? energia : GetParam();
    for (int i = 0; i < golpes; ++i) golpeada->DamageEnemigo(golpeada->puntosDamage);
    h.RunFrames(2);

    GameObject* barra = Barra(*cara->manoIz);
    auto* marcador = barra->GetComponent<BarraDeEnergiaMano>();
    const float parteQueQueda = static_cast<float>(energia - golpes) / energia;
    if (parteQueQueda <= 0) {
        EXPECT_FALSE(barra->activeInHierarchy()) << "the bar of a broken hand stays";
    } else {
        ASSERT_TRUE(barra->activeInHierarchy());
        const GameObject& relleno = *marcador->relleno;
        EXPECT_NEAR(relleno.localScale().x, parteQueQueda, 1e-4);
        const float mitad = marcador->anchoDelRelleno / 2;
        EXPECT_NEAR(relleno.localPosition().x - relleno.localScale().x * mitad, -mitad, 1e-4)
            << "the bar's left end moved";
    }
    GameObject* otra = Barra(*cara->manoDer);
    EXPECT_TRUE(otra->activeInHierarchy());
    EXPECT_NEAR(otra->GetComponent<BarraDeEnergiaMano>()->relleno->localScale().x, 1, 1e-4)
        << "the other hand's bar followed the hits";
}

INSTANTIATE_TEST_SUITE_P(Nivel5, BarraDeEnergiaManoEnNivel5, ::testing::Values(0, 1, 3, kTodos));

TEST_F(JefeDeNivel5, SheFallsThroughAHoveringHandToTheFloor) {
    for (GameObject* mano : {cara->manoIz.get(), cara->manoDer.get()}) {
        SCOPED_TRACE(mano->name());
        Heroina().setPosition(mano->position());  // she lands on it from a jump
        Heroina().GetComponent<Body>()->setVelocity({0, 0});
        h.RunSeconds(1);
        EXPECT_LT(Heroina().position().y, kSuelo + 0.1f) << "she stands on the hand, at " << Heroina().position().y;
        EXPECT_GT(mano->position().y, kSuelo + 2.0f) << "the hand is no longer hovering";
    }
}

}  // namespace
}  // namespace lumbre::test
