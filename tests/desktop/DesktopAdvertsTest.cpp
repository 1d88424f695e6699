// The desktop build's advert stand-in: ready once started, a panel over the game that holds the
// game's time still, Skip before the countdown ends and Close after it, the notifications at the
// engine's frame, the panel's language, and no press reaching the game underneath.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "backends/desktop/AdvertPanel.hpp"
#include "backends/desktop/DesktopAdverts.hpp"
#include "backends/headless/RecordedNotices.hpp"
#include "engine/presentation/UiInput.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "presentation/UiFixture.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

using desktop::AdvertPanel;

/// Writes down what it is told, one line per notification.
struct Oyente final : AdvertsListener {
    void OnAdvertReady(std::string_view p) override { dicho.push_back("ready " + std::string(p)); }
    void OnAdvertError(std::string_view) override { dicho.emplace_back("error"); }
    void OnAdvertStart(std::string_view p) override { dicho.push_back("start " + std::string(p)); }
    void OnAdvertFinish(std::string_view p, ShowResult r) override {
        // Indexed by the value of ShowResult, so the order here must match the enum: a result with
        // value 1 is written as "skipped".
        const char* nombres[] = {"failed", "skipped", "finished"};
        dicho.push_back("finish " + std::string(p) + " " + nombres[static_cast<int>(r)]);
    }
    // Kept in order of arrival. Tests compare the whole vector, so a repeated, extra or misplaced
    // notification fails them too.
    std::vector<std::string> dicho;
};

/// Where the service keeps its showings, with none from an earlier test. One file per test process:
/// ctest runs the tests side by side.
std::filesystem::path HistorialVacio() {
    const auto path =
        std::filesystem::path(::testing::TempDir()) / ("adverts_historial_" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(path);
    return path;
}

// Joins the advert service to a harness engine: Show is called on anuncios, RunFrames lets the
// service act on it, and oyente records what it reports. Each new Escena deletes the history file
// of this process, so a test that wants a history must write it after building the scene.
struct Escena {
    Escena() {
        h.engine().addFrameService(anuncios);
        anuncios.AddListener(oyente);
    }
    // Null while no advert is up, which is how the tests check that the panel has gone.
    GameObject* Panel() { return h.engine().Find("AnuncioDePrueba"); }
    // Presses the panel's one button, which serves as both Skip and Close; the time the panel has
    // been up decides which result follows. A failed ASSERT_TRUE leaves only this function, and
    // the calling test carries on.
    void Cerrar() {
        const auto centro = engine::ButtonCentre(h.engine(), "BotonCerrarAnuncio");
        ASSERT_TRUE(centro.has_value());
        EXPECT_TRUE(engine::ClickAt(h.engine(), *centro));
    }
    // These four come before anuncios because its constructor takes them, and members are built in
    // the order they are declared.
    headless::CapturedLog log;
    headless::RecordedNotices avisos;
    headless::FakeClock reloj;
    std::filesystem::path historial = HistorialVacio();
    desktop::DesktopAdverts anuncios{log, avisos, reloj, historial};
    Oyente oyente;
    Harness h;  // last, so the engine goes before the service it calls
};

// A Show before Initialize still gets an ending: an error followed by a failed finish, both at the
// next frame and without a panel.
TEST(DesktopAdverts, NothingIsReadyBeforeTheServiceStartsAndAShowThenFails) {
    Escena e;
    EXPECT_FALSE(e.anuncios.IsReady("rewardedVideo"));
    e.anuncios.Show("rewardedVideo");
    EXPECT_TRUE(e.oyente.dicho.empty()) << "told at the next frame, not inside Show";
    e.h.RunFrames(1);
    EXPECT_EQ(e.oyente.dicho, (std::vector<std::string>{"error", "finish rewardedVideo failed"}));
    EXPECT_EQ(e.Panel(), nullptr);
}

// One closing case: how long the panel stays up, the time scale to be restored, and the word
// Oyente should write for the result.
struct Cierre {
    const char* name;
    double segundosAbierto;
    float escalaDeTiempo;  // the game's time scale before the advert
    const char* resultado;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of Cierre; without it
// a failing case prints as raw bytes.
void PrintTo(const Cierre& c, std::ostream* os) {
    *os << "closed after " << c.segundosAbierto << " s at time scale " << c.escalaDeTiempo << ": " << c.resultado;
}

class DesktopAdvertsCierre : public ::testing::TestWithParam<Cierre> {};

TEST_P(DesktopAdvertsCierre, ThePanelHoldsTheGameStillAndClosingEndsTheAdvert) {
    const Cierre& c = GetParam();
    Escena e;
    // Set before Show, since this is the value that must come back when the panel closes.
    e.h.engine().setTimeScale(c.escalaDeTiempo);
    e.anuncios.Initialize("0000000", true);
    ASSERT_TRUE(e.anuncios.IsReady("rewardedVideo"));

    e.anuncios.Show("rewardedVideo");
    EXPECT_FALSE(e.anuncios.IsReady("rewardedVideo"));
    e.h.RunFrames(1);
    ASSERT_NE(e.Panel(), nullptr);
    EXPECT_EQ(e.oyente.dicho, std::vector<std::string>{"start rewardedVideo"});
    EXPECT_EQ(e.h.engine().time().timeScale, 0.0f);

    // The time scale is 0 here, so the 5.5 second cases can finish only if the countdown ignores
    // scaled time.
    e.h.RunSeconds(c.segundosAbierto);
    e.Cerrar();
    e.h.RunFrames(1);
    EXPECT_EQ(e.oyente.dicho,
              (std::vector<std::string>{"start rewardedVideo", std::string("finish rewardedVideo ") + c.resultado,
                                        "ready rewardedVideo"}));
    EXPECT_EQ(e.Panel(), nullptr);
    // Compared with the earlier scale and not with 1: a game that was already paused must stay at
    // 0 after the advert.
    EXPECT_EQ(e.h.engine().time().timeScale, c.escalaDeTiempo);
    EXPECT_TRUE(e.anuncios.IsReady("rewardedVideo"));
}

// One second falls inside the countdown and 5.5 seconds after it. The lambda makes the name part
// of the test's name, so names must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(Closes, DesktopAdvertsCierre,
                         ::testing::Values(Cierre{"SkippedEarly", 1.0, 1, "skipped"},
                                           Cierre{"FinishedAfterTheCountdown", 5.5, 1, "finished"},
                                           Cierre{"PausedGameStaysPaused", 5.5, 0, "finished"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Idioma {
    const char* name;
    int idIdioma;
    const char* titulo;
    const char* boton;
};

void PrintTo(const Idioma& i, std::ostream* os) { *os << "idIdioma " << i.idIdioma << ": " << i.titulo; }

class DesktopAdvertsIdioma : public ::testing::TestWithParam<Idioma> {};

// The language setting is written before Show, and the labels are read after the frame that builds
// the panel.
TEST_P(DesktopAdvertsIdioma, ThePanelSpeaksTheChosenLanguage) {
    const Idioma& i = GetParam();
    Escena e;
    e.h.settings().SetInt("idIdioma", i.idIdioma);
    e.anuncios.Initialize("0000000", false);
    e.anuncios.Show("video");
    e.h.RunFrames(1);
    EXPECT_EQ(e.h.engine().Find("Titulo")->GetComponent<Label>()->text, i.titulo);
    EXPECT_EQ(e.h.engine().Find("TextoBoton")->GetComponent<Label>()->text, i.boton);
}

// With 0, no language chosen, the panel uses Spanish just as it does with 1; of these cases only 2
// gives English.
INSTANTIATE_TEST_SUITE_P(Languages, DesktopAdvertsIdioma,
                         ::testing::Values(Idioma{"NoChoiceYet", 0, "ANUNCIO DE PRUEBA", "SALTAR"},
                                           Idioma{"Spanish", 1, "ANUNCIO DE PRUEBA", "SALTAR"},
                                           Idioma{"English", 2, "TEST ADVERT", "SKIP"}),
                         [](const auto& info) { return std::string(info.param.name); });

/// Shows the placement and closes it at once; returns whether it was ready.
bool VerUnoEntero(Escena& e, const char* placement) {
    if (!e.anuncios.IsReady(placement)) return false;
    e.anuncios.Show(placement);
    e.h.RunFrames(1);
    // Half a second past the countdown, so the close counts as finished and not as skipped.
    e.h.RunSeconds(AdvertPanel::kAdvertSeconds + 0.5);
    e.Cerrar();
    e.h.RunFrames(1);
    return true;
}

// A rewarded video is offered a few times an hour, also across a restart; interstitials are not limited.
TEST(DesktopAdverts, ARewardedVideoIsOfferedOnlyAFewTimesAnHour) {
    Escena e;
    e.anuncios.Initialize("0000000", false);
    for (int i = 0; i < desktop::DesktopAdverts::kRewardedPerHour; ++i) {
        ASSERT_TRUE(VerUnoEntero(e, "rewardedVideoDinero")) << i;
        // Only this moves the clock the service reads: reloj is not given to the harness, so the
        // seconds run while watching do not age the showings.
        e.reloj.Advance(600);
    }
    EXPECT_FALSE(e.anuncios.IsReady("rewardedVideoDinero"));
    // The showings fall at 0, 600 and 1200 s and the clock now stands at 1800. The first leaves
    // the hour at 3600, so 1800 s remain. The figure 3 assumes that kRewardedPerHour is 3.
    EXPECT_NEAR(e.anuncios.SecondsUntilReady("rewardedVideoDinero"), 3600 - 3 * 600, 0.01);
    EXPECT_TRUE(e.anuncios.IsReady("rewardedVideo")) << "each placement has its own limit";
    EXPECT_TRUE(e.anuncios.IsReady("video"));
    EXPECT_EQ(e.anuncios.SecondsUntilReady("video"), 0);

    desktop::DesktopAdverts otraVez(e.log, e.avisos, e.reloj, e.historial);  // the game started again
    otraVez.Initialize("0000000", false);
    EXPECT_FALSE(otraVez.IsReady("rewardedVideoDinero"));
    // Brings the clock to exactly 3600 s after the first showing, which must already free a place.
    e.reloj.Advance(3600 - 3 * 600);
    EXPECT_TRUE(otraVez.IsReady("rewardedVideoDinero"));
    EXPECT_TRUE(e.anuncios.IsReady("rewardedVideoDinero"));
}

// Reads in binary so that the comparison is byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A damaged history is moved aside whole before the next showing rewrites the file, the player is
// told, and the lines that could be read still hold the limit.
TEST(DesktopAdverts, ADamagedHistoryIsKeptAsideAndItsReadableLinesStillCount) {
    // A word in place of a number, a number too large for 64 bits, and a decimal.
    const char* damaged[] = {"video 12 doce\n", "video 99999999999999999999\n", "video 1.5\n"};
    for (const char* line : damaged) {
        SCOPED_TRACE(line);
        Escena e;
        // Three showings stamped with the present moment use up the allowance, so the placement is
        // unavailable only if this line survives the damaged one after it.
        const std::string now = std::to_string(e.reloj.Now().Ticks());
        const std::string text = "rewardedVideoDinero " + now + " " + now + " " + now + "\n" + line;
        // The temporary stream closes at the end of the statement, so the whole text is on disk
        // before the next service is built.
        std::ofstream(e.historial) << text;
        desktop::DesktopAdverts otraVez(e.log, e.avisos, e.reloj, e.historial);
        otraVez.Initialize("0000000", false);
        EXPECT_FALSE(otraVez.IsReady("rewardedVideoDinero"));
        EXPECT_TRUE(e.log.Contains("dañado"));
        const std::filesystem::path aside = e.historial.string() + ".rejected";
        EXPECT_TRUE(e.avisos.Contains("The record of adverts watched could not be read. A copy is at " +
                                      aside.string()));

        e.anuncios.Initialize("0000000", false);
        // Uses e.anuncios because it is the service registered with the engine; otraVez receives
        // no frames here.
        ASSERT_TRUE(VerUnoEntero(e, "rewardedVideo"));  // writes the history again
        EXPECT_EQ(ReadAll(aside), text);
        // A new Escena removes only the history itself, so a copy left here would occupy the name
        // the next pass expects.
        std::filesystem::remove(aside);
    }
}

// When the damaged history cannot be moved aside (every name for a copy is taken), it is never
// written over.
TEST(DesktopAdverts, ADamagedHistoryThatCannotBeMovedIsNeverWrittenOver) {
    Escena e;
    std::ofstream(e.historial) << "video doce\n";
    // Takes ".rejected", then ".rejected-2" up to ".rejected-1000"; the first name carries no
    // number.
    for (int n = 1; n <= 1000; ++n)
        std::ofstream(e.historial.string() + ".rejected" + (n == 1 ? std::string() : "-" + std::to_string(n)));
    desktop::DesktopAdverts otraVez(e.log, e.avisos, e.reloj, e.historial);
    e.h.engine().addFrameService(otraVez);
    otraVez.Initialize("0000000", false);
    // A rewarded video watched to its end would normally be recorded, which makes this the moment
    // when the damaged file could be overwritten.
    otraVez.Show("rewardedVideo");
    e.h.RunFrames(1);
    e.h.RunSeconds(AdvertPanel::kAdvertSeconds + 0.5);
    e.Cerrar();
    e.h.RunFrames(1);
    EXPECT_EQ(ReadAll(e.historial), "video doce\n");
    EXPECT_TRUE(e.avisos.Contains("could not be read nor moved aside: it will not be written over"));
    for (int n = 1; n <= 1000; ++n)
        std::filesystem::remove(e.historial.string() + ".rejected" + (n == 1 ? std::string() : "-" + std::to_string(n)));
}

TEST(DesktopAdverts, ThePanelNamesWhatIsWatchedNotThePlacementId) {
    Escena e;
    e.anuncios.Initialize("0000000", false);
    e.anuncios.Show("rewardedVideoDinero");
    e.h.RunFrames(1);
    EXPECT_EQ(e.h.engine().Find("Espacio")->GetComponent<Label>()->text, "Video con recompensa");
}

TEST(DesktopAdverts, NoPressReachesTheGameWhileThePanelIsUp) {
    Escena e;
    UiFixture ui(e.h);
    ui.MakeButton(ui.MakeCanvas(), {150, 100}, 1);
    e.anuncios.Initialize("0000000", false);
    e.anuncios.Show("video");
    e.h.RunFrames(1);

    // Aimed at the centre of the game's button, not at the panel's. The same click after closing
    // must arrive, which shows that the panel was what stopped this one.
    engine::ClickAt(e.h.engine(), {150, 100});
    EXPECT_TRUE(ui.receiver->calls.empty());

    e.Cerrar();
    e.h.RunFrames(1);
    engine::ClickAt(e.h.engine(), {150, 100});
    EXPECT_EQ(ui.receiver->calls, std::vector<int>{1});
}

}  // namespace
}  // namespace lumbre::test
