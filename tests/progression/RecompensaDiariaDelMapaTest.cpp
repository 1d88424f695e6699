// The daily missions' reward button of the shipped level map pays 10 coins and 3 lives and saves
// them, so they are still there when the next scene reloads the save file; the claim mark is
// stored first. Once claimed, the button looks spent and says when the next one comes.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/ObjetosNoDestruibles.hpp"
#include "engine/presentation/UiInput.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

void CompletarLasMisiones(Harness& h) {
    for (const auto& [clave, valor] : {std::pair{"mision1", 3}, {"mision2", 5}, {"mision3", 1}, {"mision4", 3},
                                       {"mision5", 30}})
        h.settings().SetInt(clave, valor);
}

TEST(RecompensaDiariaDelMapa, ThePaidRewardSurvivesTheNextSceneLoad) {
    Harness h;
    CompletarLasMisiones(h);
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

TEST(RecompensaDiariaDelMapa, TheClaimedRewardLooksSpentAndSaysWhenTheNextComes) {
    Harness h;
    CompletarLasMisiones(h);
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    GameObject& boton = *h.engine().Find("BotonRecompensa");
    const auto estado = [&] {
        const bool premio = h.engine().Find("TextoPremio") != nullptr;
        const bool manana = h.engine().Find("TextoRecompensaReclamada") != nullptr;
        return std::string(boton.GetComponent<Button>()->enabled() ? "reacts" : "spent") +
               (premio ? " +prize" : "") + (manana ? " +tomorrow" : "") + " " + boton.GetComponent<Image>()->sprite->frame;
    };
    EXPECT_EQ(estado(), "reacts +prize button_wide_normal");
    ASSERT_TRUE(h.Click("BotonRecompensa"));
    EXPECT_EQ(estado(), "spent +tomorrow button_wide_disabled");

    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));  // the same day, later
    h.RunFrames(2);
    GameObject& otra = *h.engine().Find("BotonRecompensa");
    EXPECT_FALSE(otra.GetComponent<Button>()->enabled());
    EXPECT_EQ(otra.GetComponent<Image>()->sprite->frame, "button_wide_disabled");
    EXPECT_NE(h.engine().Find("TextoRecompensaReclamada"), nullptr);
}

// Pressed while locked, the missions' reward and the chest say what opens them, and pay nothing.
TEST(RecompensaDiariaDelMapa, LockedRewardsSayWhatOpensThem) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    const auto pulsar = [&](const char* boton) { ASSERT_TRUE(h.Click(boton)) << boton; };
    pulsar("Cofre");            // opened: locked for three hours from now
    pulsar("FondoRecompensa");  // the reward frame closed
    const int monedas = ObjetosNoDestruibles::sharedInstance->dineroDelJuego;
    for (const auto& [boton, razon] : {std::pair{"BotonRecompensa", "Complete all five missions"},
                                       {"Cofre", "when the countdown ends"}}) {
        EXPECT_FALSE(h.notices().Contains(razon));
        pulsar(boton);
        EXPECT_TRUE(h.notices().Contains(razon)) << boton;
    }
    EXPECT_EQ(ObjetosNoDestruibles::sharedInstance->dineroDelJuego, monedas) << "a locked reward paid";
}

}  // namespace
}  // namespace lumbre::test
