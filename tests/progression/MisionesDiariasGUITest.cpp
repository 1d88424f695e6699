// The missions panel: labels, the reward button's three states and the daily reset clock,
// driven by the fake wall clock.

#include <gtest/gtest.h>

#include "core/TinyLevel.hpp"
#include "platform/Ui.hpp"
#include "progression/MisionesDiarias.hpp"
#include "progression/MisionesDiariasGUI.hpp"

namespace lumbre::test {
namespace {

// The first midnight after the fake clock's starting time, 15/06/2026 14:00, and so the usual
// expected reset moment.
const DateTime kMedianoche16{2026, 6, 16, 0, 0, 0};

// Builds the missions object, the reward button and the panel with its five labels, and keeps
// plain pointers to them. Nothing starts until the caller runs a frame, so stored settings must be
// written before that frame.
struct Panel {
    explicit Panel(Harness& h) {
        misiones = &h.Create("Misiones").AddComponent<MisionesDiarias>();
        GameObject& botonObj = h.Create("BotonRecompensa");
        botonObj.AddComponent<Animator>().controller = ParametrosDeAnimacion({"Abriendo"});
        boton = &botonObj.AddComponent<Button>();
        GameObject& panelObj = h.Create("PanelMisiones");
        gui = &panelObj.AddComponent<MisionesDiariasGUI>();
        // Pairs each label reference of the panel with its index, so that the loop can fill them
        // in mission order.
        Ref<Label>* etiquetas[] = {&gui->resultadoMision1, &gui->resultadoMision2, &gui->resultadoMision3,
                                   &gui->resultadoMision4, &gui->resultadoMision5};
        for (int i = 0; i < 5; ++i) {
            labels[i] = &h.Create("Mision" + std::to_string(i + 1), {}, &panelObj).AddComponent<Label>();
            etiquetas[i]->reset(labels[i]);
        }
        gui->botonParaRecompensa.reset(boton);
    }
    bool Abriendo() const { return boton->gameObject().GetComponent<Animator>()->GetBool("Abriendo"); }

    MisionesDiarias* misiones = nullptr;
    MisionesDiariasGUI* gui = nullptr;
    Button* boton = nullptr;
    Label* labels[5] = {};
};

// Stores each counter at its threshold, which makes all five missions complete once they are read.
// Call it before the first frame, because the stored values are read at the start.
void CompletarTodas(Settings& s) {
    s.SetInt("mision1", 3);
    s.SetInt("mision2", 5);
    s.SetInt("mision3", 1);
    s.SetInt("mision4", 3);
    s.SetInt("mision5", 30);
}

TEST(MisionesDiariasGUI, FirstLaunchAtTwoInTheAfternoonStoresTheComingMidnight) {
    Harness h;  // the fake clock reads 15/06/2026 14:00
    h.settings().SetInt("mision1", 2);
    Panel p(h);
    h.RunFrames(1);
    EXPECT_EQ(p.gui->target, kMedianoche16);
    EXPECT_EQ(h.settings().GetString("hora", ""), kMedianoche16.ToText());
    // Written every frame, so it goes to the debug channel, never to the log proper.
    EXPECT_FALSE(h.log().Contains(kMedianoche16.ToText()));
    EXPECT_FALSE(h.log().debugLines().empty());
    EXPECT_EQ(p.gui->seActivoElBotonDeRecompensaDiaria, 0);
    EXPECT_EQ(p.misiones->numeroDePartidasJugadas, 2);
    const char* esperado[] = {"2/3", "0/5", "0/1", "0/3", "0/30"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.labels[i]->text, esperado[i]);
    EXPECT_FALSE(p.boton->interactable);
}

// The button has two separate switches. Complete but unclaimed, it is interactable and enabled;
// once claimed it stays interactable but is disabled, and "Abriendo" turns true.
TEST(MisionesDiariasGUI, RewardButtonUsableThenClaimedAlsoAfterARestartTheSameDay) {
    Harness h;
    CompletarTodas(h.settings());
    {
        Panel p(h);
        h.RunFrames(2);
        EXPECT_TRUE(p.gui->CompletoLasMisionesDiarias());
        EXPECT_TRUE(p.boton->interactable);
        EXPECT_TRUE(p.boton->enabled());
        EXPECT_FALSE(p.Abriendo());

        p.gui->ActivarBotonMetodo();
        EXPECT_EQ(h.settings().GetInt("activandoRec", -1), 1);
        h.RunFrames(1);
        EXPECT_TRUE(p.boton->interactable);
        EXPECT_FALSE(p.boton->enabled());
        EXPECT_TRUE(p.Abriendo());
        // Stands in for closing the game: the objects go while the settings remain. The old ones
        // must be gone before the second Panel is built, because names are looked up with Find and
        // the first live missions object holds the shared slot.
        for (const char* nombre : {"Misiones", "BotonRecompensa", "PanelMisiones"})
            h.engine().Destroy(*h.engine().Find(nombre));
        h.RunFrames(1);
    }
    h.RunSeconds(60);
    Panel otra(h);
    h.RunFrames(2);
    EXPECT_EQ(otra.gui->seActivoElBotonDeRecompensaDiaria, 1);
    EXPECT_EQ(otra.misiones->numeroDeMonedasGanadas, 30);
    EXPECT_FALSE(otra.boton->enabled());
    EXPECT_TRUE(otra.Abriendo());
}

TEST(MisionesDiariasGUI, AcrossMidnightEverythingStartsAgainWithinTheFirstSecond) {
    Harness h;
    // Half a second before midnight. The test needs 20 frames to last less than that half second
    // and 40 frames to last more, so a different frame length would break the two steps.
    h.clock().Set({2026, 6, 15, 23, 59, 59, 500});
    h.settings().SetString("hora", kMedianoche16.ToText());
    h.settings().SetInt("activandoRec", 1);
    CompletarTodas(h.settings());
    Panel p(h);

    h.RunFrames(20);  // the last second before midnight: the reset moment stays
    EXPECT_EQ(p.gui->target, kMedianoche16);
    EXPECT_EQ(p.misiones->numeroDeMonedasGanadas, 30);
    // The cast drops fractions, so anything under one second left reads as 0.
    EXPECT_EQ(std::chrono::duration_cast<std::chrono::seconds>(p.gui->remainingTime).count(), 0);
    EXPECT_TRUE(p.Abriendo());

    h.RunFrames(20);  // just past midnight
    EXPECT_EQ(p.gui->target, kMedianoche16.AddDays(1));
    for (const char* clave : {"mision1", "mision2", "mision3", "mision4", "mision5", "activandoRec"})
        EXPECT_EQ(h.settings().GetInt(clave, -1), 0) << clave;
    EXPECT_EQ(p.gui->seActivoElBotonDeRecompensaDiaria, 0);
    EXPECT_FALSE(p.misiones->gana30MonedasDeOro);
    EXPECT_FALSE(p.boton->interactable);
    EXPECT_TRUE(p.boton->enabled());
    EXPECT_FALSE(p.Abriendo());
    EXPECT_EQ(h.settings().GetString("hora", ""), kMedianoche16.AddDays(1).ToText());

    h.RunSeconds(1);  // the first second after midnight resets on every tick
    // The clock is now past 00:00:01, so the value survives the next two seconds. Set a second
    // earlier, it would have been cleared by the following tick.
    p.misiones->numeroDeMonedasGanadas = 10;
    h.RunSeconds(2);
    EXPECT_EQ(p.misiones->numeroDeMonedasGanadas, 10);
}

// The stored midnight passed 14 hours ago, far outside the first second in which a running panel
// resets. The start has to compare the moments itself and clear both the counters and the claim.
TEST(MisionesDiariasGUI, OpenedTheNextMorningTheStartSeesThePassedMidnight) {
    Harness h;  // 15/06/2026 14:00; yesterday's panel stored this morning's midnight
    h.settings().SetString("hora", DateTime{2026, 6, 15, 0, 0, 0}.ToText());
    h.settings().SetInt("activandoRec", 1);
    CompletarTodas(h.settings());
    Panel p(h);
    h.RunFrames(1);
    EXPECT_EQ(p.gui->seActivoElBotonDeRecompensaDiaria, 0);
    EXPECT_EQ(h.settings().GetInt("activandoRec", -1), 0);
    EXPECT_EQ(p.misiones->numeroDePartidasJugadas, 0);
    EXPECT_EQ(p.labels[4]->text, "0/30");
    EXPECT_EQ(p.gui->target, kMedianoche16);
}

TEST(MisionesDiariasGUI, UnreadableStoredMomentIsTreatedAsAFirstLaunch) {
    Harness h;
    // Text that does not parse as a moment must not count as a passed midnight: the coins stay at
    // 30 and the target becomes the coming midnight.
    h.settings().SetString("hora", "mañana");
    CompletarTodas(h.settings());
    Panel p(h);
    h.RunFrames(1);
    EXPECT_EQ(p.misiones->numeroDeMonedasGanadas, 30);
    EXPECT_EQ(p.gui->target, kMedianoche16);
}

// A reward claimed today stays claimed, whatever "hora" holds or lacks.
TEST(MisionesDiariasGUI, AClaimedRewardCannotBeClaimedAgainWithAnUnreadableOrMissingMoment) {
    for (const char* hora : {"mañana", ""}) {
        SCOPED_TRACE(hora);
        Harness h;
        if (*hora) h.settings().SetString("hora", hora);
        // The claim is kept under its own key, so treating the panel as freshly launched must not
        // clear it; otherwise the reward could be taken twice in one day.
        h.settings().SetInt("activandoRec", 1);
        CompletarTodas(h.settings());
        Panel p(h);
        h.RunFrames(2);
        EXPECT_EQ(p.gui->seActivoElBotonDeRecompensaDiaria, 1);
        EXPECT_FALSE(p.boton->enabled());
        EXPECT_TRUE(p.Abriendo());
    }
}

// The clock was once set a week forward and the panel stored that week's midnight; with the clock
// right again the reset moment comes back to the coming midnight, and the resets go on.
TEST(MisionesDiariasGUI, AResetMomentStoredInTheFarFutureIsPulledBackToTheComingMidnight) {
    Harness h;  // 15/06/2026 14:00
    // Seven days on is 23/06, and waiting for it would skip every reset until then. Both the
    // target and the stored text must return to 16/06.
    h.settings().SetString("hora", kMedianoche16.AddDays(7).ToText());
    h.settings().SetInt("activandoRec", 1);
    CompletarTodas(h.settings());
    Panel p(h);
    h.RunFrames(1);
    EXPECT_EQ(p.gui->target, kMedianoche16);
    EXPECT_EQ(h.settings().GetString("hora", ""), kMedianoche16.ToText());

    // 0.2 s past midnight lies within the first second, so a single frame is enough to reset.
    h.clock().Set({2026, 6, 16, 0, 0, 0, 200});
    h.RunFrames(1);
    EXPECT_EQ(p.gui->seActivoElBotonDeRecompensaDiaria, 0);
    EXPECT_EQ(h.settings().GetInt("activandoRec", -1), 0);
    EXPECT_EQ(p.misiones->numeroDeMonedasGanadas, 0);
}

TEST(MisionesDiariasGUI, SuspendedAcrossMidnightCarriesTheCountersToTheNextOne) {
    Harness h;
    h.clock().Set({2026, 6, 15, 23, 59, 58});
    CompletarTodas(h.settings());
    Panel p(h);
    h.RunFrames(1);
    // The jump skips the whole first second of the day, so no tick falls inside it and nothing is
    // reset. The target still moves on to 17/06, while the 30 coins and the usable button remain.
    h.clock().Set({2026, 6, 16, 0, 0, 5});  // the first tick after resuming is 5 s past midnight
    h.RunFrames(1);
    EXPECT_EQ(p.gui->target, kMedianoche16.AddDays(1));
    EXPECT_EQ(p.misiones->numeroDeMonedasGanadas, 30);
    EXPECT_TRUE(p.boton->interactable);
}

}  // namespace
}  // namespace lumbre::test
