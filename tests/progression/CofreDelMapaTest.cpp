// The reward chest of the shipped level map: one press pays 10 coins and 3 lives and saves them,
// counts for mission 4, shows the reward frame and locks the chest for three hours, across a
// return to the map.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "core/ObjetosNoDestruibles.hpp"
#include "engine/presentation/UiInput.hpp"
#include "platform/Animator.hpp"
#include "platform/DateTime.hpp"
#include "platform/Ui.hpp"
#include "progression/MisionesDiarias.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr Vec2 kCentroDePantalla{640, 200};

/// An object of the scene by name, shown or hidden.
GameObject& Objeto(Harness& h, std::string_view nombre) {
    if (GameObject* hallado = h.FindAnywhere(nombre)) return *hallado;
    ADD_FAILURE() << "no object " << nombre;
    return *h.engine().Roots().front();
}

std::string TextoDelCofre(Harness& h) { return Objeto(h, "TextoCofre").GetComponent<Label>()->text; }
Button& BotonDelCofre(Harness& h) { return *Objeto(h, "Cofre").GetComponent<Button>(); }

bool PulsarElCofre(Harness& h) {
    const auto centro = engine::ButtonCentre(h.engine(), "Cofre");
    return centro && engine::ClickAt(h.engine(), *centro);
}

TEST(CofreDelMapa, OnePressPaysSavesCountsShowsTheFrameAndLocksForThreeHours) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    GameObject& fondo = Objeto(h, "FondoRecompensa");
    EXPECT_FALSE(fondo.activeSelf());
    EXPECT_TRUE(BotonDelCofre(h).interactable);
    EXPECT_EQ(TextoDelCofre(h), "¡Recompensa Lista!");

    ASSERT_TRUE(PulsarElCofre(h));
    ObjetosNoDestruibles& registro = *ObjetosNoDestruibles::sharedInstance;
    EXPECT_EQ(registro.dineroDelJuego, 10);
    EXPECT_EQ(registro.numeroDeVIdas, 6);
    EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "save.dat"));
    // The lock is stored no later than the reward: a game killed now finds the chest locked.
    EXPECT_EQ(h.settings().SavedString("SiguienteRecompensaAbierta"), h.settings().GetString("SiguienteRecompensaAbierta", ""));
    EXPECT_FALSE(h.settings().SavedString("SiguienteRecompensaAbierta").empty());
    EXPECT_EQ(MisionesDiarias::sharedInstance->numeroDeVecesQuePresionaLaRecompensa, 1);
    EXPECT_TRUE(fondo.activeSelf());
    EXPECT_TRUE(h.log().Contains("Epaaaaa ganamos una recompensa!!!!!!!!!!!!!!!!"));

    h.RunFrames(1);
    EXPECT_EQ(Objeto(h, "Cofre").GetComponent<Animator>()->currentState(), "opening");
    EXPECT_EQ(Objeto(h, "MarcoRecompensa").GetComponent<Animator>()->currentState(), "golpe");
    EXPECT_EQ(Objeto(h, "MarcoCofre").GetComponent<Animator>()->currentState(), "golpe");
    EXPECT_EQ(Objeto(h, "TituloRecompensa").GetComponent<Label>()->text, "¡Felicitaciones!");
    h.RunSeconds(1);
    EXPECT_EQ(TextoDelCofre(h).rfind("Siguiente Recompensa: \n2 : 59 : ", 0), 0u) << TextoDelCofre(h);

    EXPECT_TRUE(engine::ClickAt(h.engine(), kCentroDePantalla));  // anywhere closes the frame
    EXPECT_FALSE(fondo.activeSelf());
    EXPECT_TRUE(PulsarElCofre(h));  // locked: it only says when it opens again
    EXPECT_FALSE(fondo.activeSelf());
    EXPECT_EQ(registro.dineroDelJuego, 10);

    // Back on the map later: the reward came from the save file, the chest is still locked.
    registro.dineroDelJuego = 0;
    registro.numeroDeVIdas = 0;
    h.RunSeconds(60);
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    EXPECT_EQ(registro.dineroDelJuego, 10);
    EXPECT_EQ(registro.numeroDeVIdas, 6);
    EXPECT_FALSE(BotonDelCofre(h).interactable);
    EXPECT_EQ(TextoDelCofre(h).rfind("Siguiente Recompensa: \n2 : 58 : ", 0), 0u) << TextoDelCofre(h);

    h.clock().Advance(3 * 3600);
    h.RunFrames(1);
    EXPECT_TRUE(BotonDelCofre(h).interactable);
    EXPECT_EQ(TextoDelCofre(h), "¡Recompensa Lista!");
}

TEST(CofreDelMapa, TheCountdownNeverShowsSixtySeconds) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    ASSERT_TRUE(PulsarElCofre(h));
    const auto abierto = DateTime::FromTicks(std::stoll(h.settings().GetString("SiguienteRecompensaAbierta", "")));
    // 2 h 28 min 59.6 s left: the rounded second carries into the minute.
    h.clock().Set(abierto.AddSeconds(1860.4));
    h.RunFrames(1, 0.0);
    EXPECT_EQ(TextoDelCofre(h), "Siguiente Recompensa: \n2 : 29 : 00");
}

TEST(CofreDelMapa, AStoredEnglishChoiceReachesTheChestAndItsFrame) {
    Harness h;
    h.settings().SetInt("idIdioma", 2);
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    EXPECT_EQ(TextoDelCofre(h), "Reward ready!");
    ASSERT_TRUE(PulsarElCofre(h));
    // Translated with the scene while hidden: the first frame drawn is already in English.
    EXPECT_EQ(Objeto(h, "TituloRecompensa").GetComponent<Label>()->text, "Congratulations!");
    h.RunFrames(2);
    EXPECT_EQ(Objeto(h, "TextoRecompensa").GetComponent<Label>()->text,
              "You got 10 gold coins and 3 lives. \n\n Come back in 3 hours.");
    EXPECT_EQ(TextoDelCofre(h), "Next reward: \n3 : 00 : 00");
}

}  // namespace
}  // namespace lumbre::test
