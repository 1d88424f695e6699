// The daily missions' reward button of the shipped level map pays 10 coins and 3 lives and saves
// them, so they are still there when the next scene reloads the save file; the claim mark is
// stored first.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/ObjetosNoDestruibles.hpp"
#include "engine/presentation/UiInput.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

TEST(RecompensaDiariaDelMapa, ThePaidRewardSurvivesTheNextSceneLoad) {
    Harness h;
    for (const auto& [clave, valor] : {std::pair{"mision1", 3}, {"mision2", 5}, {"mision3", 1}, {"mision4", 3},
                                       {"mision5", 30}})
        h.settings().SetInt(clave, valor);
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    ObjetosNoDestruibles& registro = *ObjetosNoDestruibles::sharedInstance;
    const int vidas = registro.numeroDeVIdas;

    const auto centro = engine::ButtonCentre(h.engine(), "BotonRecompensa");
    ASSERT_TRUE(centro);
    ASSERT_TRUE(engine::ClickAt(h.engine(), *centro));
    EXPECT_EQ(registro.dineroDelJuego, 10);
    EXPECT_EQ(registro.numeroDeVIdas, vidas + 3);
    // The claim mark is stored no later than the reward: a game killed now cannot claim it again.
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "save.dat"));
    EXPECT_EQ(h.settings().SavedInt("activandoRec"), 1);

    registro.dineroDelJuego = 0;
    registro.numeroDeVIdas = 0;
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    EXPECT_EQ(registro.dineroDelJuego, 10);
    EXPECT_EQ(registro.numeroDeVIdas, vidas + 3);
}

}  // namespace
}  // namespace lumbre::test
