// The bars over the hands of the shipped Nivel5's boss: each shows what is left of its own hand's
// energy, shortening from its right end with every hit, and goes away with the last point.

#include <gtest/gtest.h>

#include "core/PlayerController.hpp"
#include "enemies/BarraDeEnergiaMano.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "enemies/ManosEnemigoFinal.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// Loads the real Nivel5, brings the heroine to the boss and hits only the left hand, a number of
// times given by the test parameter. Both bars are first checked for their link to their own hand.
// Afterwards the struck hand's bar must match the energy left, and the other must still be full.
constexpr int kTodos = -1;  // as many hits as the hand has energy

// Looks at direct children only and gives null when none has that name.
GameObject* Barra(GameObject& mano) {
    for (GameObject* hijo : mano.children())
        if (hijo->name() == "Energia") return hijo;
    return nullptr;
}

class BarraDeEnergiaManoEnNivel5 : public ::testing::TestWithParam<int> {};

TEST_P(BarraDeEnergiaManoEnNivel5, ShowsWhatIsLeftOfItsOwnHandsEnergy) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel5"));
    h.RunFrames(2);
    CaraCuerpoEnemigoFinal* cara = CaraCuerpoEnemigoFinal::sharedInstance.get();
    ASSERT_TRUE(cara && cara->manoIz && cara->manoDer);
    PlayerController::sharedInstance->gameObject().setPosition(h.FindAnywhere("DesafioJefe")->position());
    h.RunSeconds(1);  // the boss shows itself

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
    // kTodos is replaced by the energy read from the scene, so the row for a broken hand holds
    // whatever energy the level gives it.
    const int golpes = GetParam() == kTodos ? energia : GetParam();
    for (int i = 0; i < golpes; ++i) golpeada->DamageEnemigo(golpeada->puntosDamage);
    h.RunFrames(2);

    GameObject* barra = Barra(*cara->manoIz);
    auto* marcador = barra->GetComponent<BarraDeEnergiaMano>();
    // Each hit counts as one point: with an energy of 10, 3 hits leave 7 / 10 = 0.7.
    const float parteQueQueda = static_cast<float>(energia - golpes) / energia;
    if (parteQueQueda <= 0) {
        EXPECT_FALSE(barra->activeInHierarchy()) << "the bar of a broken hand stays";
    } else {
        ASSERT_TRUE(barra->activeInHierarchy());
        const GameObject& relleno = *marcador->relleno;
        EXPECT_NEAR(relleno.localScale().x, parteQueQueda, 1e-4);
        const float mitad = marcador->anchoDelRelleno / 2;
        // The fill scales about its centre, so it must also shift left to keep its left end at
        // -mitad. With a width of 2 and a scale of 0.7, the centre belongs at -0.3, since -0.3 -
        // 0.7 * 1 = -1.
        EXPECT_NEAR(relleno.localPosition().x - relleno.localScale().x * mitad, -mitad, 1e-4)
            << "the bar's left end moved";
    }
    GameObject* otra = Barra(*cara->manoDer);
    EXPECT_TRUE(otra->activeInHierarchy());
    EXPECT_NEAR(otra->GetComponent<BarraDeEnergiaMano>()->relleno->localScale().x, 1, 1e-4)
        << "the other hand's bar followed the hits";
}

INSTANTIATE_TEST_SUITE_P(Nivel5, BarraDeEnergiaManoEnNivel5,
                         ::testing::Values(0, 1, 3, kTodos));

}  // namespace
}  // namespace lumbre::test
