/*
 * Checks how the text of a replay script becomes a list of timed events and how those events then
 * drive a running engine. ParseInputScript takes the text itself, while LoadInputScript takes a
 * file that may include others beside it; on a fault both give no list and fill an
 * InputScriptError. For playback, an InputScriptPlayer built from the list is hooked to the
 * engine's beforeFrame and given real time, so a frame already sees the input due at its start.
 * The hook has to be set before the frames that should play the script are run.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/InputScript.hpp"
#include "platform/Input.hpp"
#include "platform/KeyBindings.hpp"
#include "support/Harness.hpp"

namespace lumbre::app {
namespace {

TEST(InputScript, ParsesEveryVerb) {
    InputScriptError error;
    auto events = ParseInputScript(
        "# a replay\n"
        "0.5 axis Horizontal 1\n"
        "1 tap A_Button   # jump\n"
        "1.5 down B\n"
        "2 up B\n"
        "\n"
        "3 click 640 360\n"
        "4 press Boton Nivel 1\n"
        "4.5 keydown escape\n"
        "4.6 keyup Escape\n"
        "4.7 key Left Shift\n"
        "5 quit\n",
        error);
    ASSERT_TRUE(events) << error.line << ": " << error.what;
    // Twelve lines of text give ten events: the comment line and the blank one add none, and
    // neither do they end the script.
    ASSERT_EQ(events->size(), 10u);
    EXPECT_EQ((*events)[0].verb, InputEvent::Verb::Axis);
    EXPECT_FLOAT_EQ((*events)[0].value, 1.0f);
    EXPECT_EQ((*events)[1].name, "A_Button");
    EXPECT_EQ((*events)[4].point.x, 640.0f);
    // The name runs to the end of the line, spaces included, so the trailing 1 belongs to the
    // object's name and is not an extra argument.
    EXPECT_EQ((*events)[5].name, "Boton Nivel 1");
    EXPECT_EQ((*events)[6].verb, InputEvent::Verb::KeyDown);
    EXPECT_EQ((*events)[6].name, "Escape") << "spelt as the keyboard reports it";
    EXPECT_EQ((*events)[7].verb, InputEvent::Verb::KeyUp);
    EXPECT_EQ((*events)[8].verb, InputEvent::Verb::Key);
    EXPECT_EQ((*events)[8].name, "Left Shift");
    EXPECT_EQ((*events)[9].verb, InputEvent::Verb::Quit);
}

TEST(InputScript, BadLinesNameTheLineAndTheFault) {
    // Lines count from 1, and the fault is a fragment that the error text must contain, which
    // leaves the wording around it free.
    struct Case {
        const char* text;
        int line;
        const char* fault;
    };
    const Case cases[] = {
        {"abc tap A_Button", 1, "not a time"},
        {"1 jump", 1, "unknown verb"},
        {"1 tap C_Button", 1, "unknown button"},
        {"# ok\n1 axis Vertical 1", 2, "unknown axis"},
        {"1 axis Horizontal 2", 1, "outside"},
        {"1 click 2000 10", 1, "outside"},
        {"2 quit\n1 quit", 2, "backwards"},
        {"1 tap A_Button extra", 1, "unexpected"},
        {"1 press", 1, "object name"},
        {"1 key", 1, "key name"},
        {"1 keydown   ", 1, "key name"},
        {"1 keyup Escapee", 1, "unknown key 'Escapee'"},
        {"1 key A_Button", 1, "unknown key"},
        {"-1 quit", 1, "negative"},
        {"nan quit", 1, "not a time"},
        {"1 quit\ninf quit", 2, "not a time"},
        {"from", 1, "scene name"},
        {"from Menu Tienda", 1, "unexpected"},
        {"include", 1, "file name"},
        {"include ../secreto.input", 1, "not a file name beside"},
        {"include /tmp/x.input", 1, "not a file name beside"},
        {"include ..", 1, "not a file name beside"},
    };
    for (const auto& c : cases) {
        InputScriptError error;
        EXPECT_FALSE(ParseInputScript(c.text, error)) << c.text;
        EXPECT_EQ(error.line, c.line) << c.text;
        EXPECT_NE(error.what.find(c.fault), std::string::npos) << c.text << " -> " << error.what;
    }
}

// Gives each test a directory for its script files and removes it afterwards, so a piece written
// by one test cannot be included by the next.
class InputScriptFiles : public ::testing::Test {
protected:
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
    // The stream is a temporary that closes at the end of the statement, so the text is in the
    // file before a loader opens it. Writing the same name again replaces the old text.
    void Write(const std::string& name, const std::string& text) { std::ofstream(dir / name) << text; }
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("lumbre-include-" + std::to_string(::getpid()));
};

// A whole game joined from level pieces: each piece plays in place, without its own quit.
TEST_F(InputScriptFiles, AnIncludedPiecePlaysInPlaceWithoutItsQuit) {
    Write("nivel.input", "1 axis Horizontal 1\n2 tap A_Button\n3 quit\n");
    Write("juego.input", "0.5 press Jugar\nfrom Mapa\ninclude nivel.input\nfrom Mapa\ninclude nivel.input\n9 quit\n");
    InputScriptError error;
    const auto events = LoadInputScript(dir / "juego.input", error);
    ASSERT_TRUE(events) << error.line << ": " << error.what;
    std::vector<InputEvent::Verb> verbs;
    for (const InputEvent& e : *events) verbs.push_back(e.verb);
    using V = InputEvent::Verb;
    // Each include adds the piece's axis and tap but drops its "3 quit", which would otherwise end
    // the game after the first level. The one quit left is juego.input's own, and the from lines
    // stay in the list as events.
    EXPECT_EQ(verbs, (std::vector<V>{V::Press, V::From, V::Axis, V::Tap, V::From, V::Axis, V::Tap, V::Quit}));
    EXPECT_DOUBLE_EQ(events->back().at, 9.0);
}

TEST_F(InputScriptFiles, AFaultInsideAPieceNamesThePieceAndItsLine) {
    // Here the error text itself must carry the piece's name, since the line of juego.input alone
    // would not show where the fault lies.
    struct Case {
        std::string piece;  // nivel.input's text; empty: no such file
        std::string fault;
    };
    // The first piece is wrong on its second line, hence "nivel.input:2". The last one includes
    // itself, so loading it ends only because the depth of includes is limited.
    const Case cases[] = {
        {"1 tap A_Button\n2 jump\n", "nivel.input:2: unknown verb"},
        {"", "nivel.input: cannot open"},
        {"include nivel.input\n", "nested more than"},
    };
    for (const Case& c : cases) {
        // Removing a file that does not exist is no error, so this works on the first round too.
        // For the empty piece nothing is written back, and the include finds no file.
        std::filesystem::remove(dir / "nivel.input");
        if (!c.piece.empty()) Write("nivel.input", c.piece);
        Write("juego.input", "from Mapa\ninclude nivel.input\n");
        InputScriptError error;
        EXPECT_FALSE(LoadInputScript(dir / "juego.input", error)) << c.fault;
        EXPECT_NE(error.what.find(c.fault), std::string::npos) << error.what;
    }
}

TEST(InputScript, AfterAFromLineTimesCountFromTheNextLoadOfThatScene) {
    InputScriptError error;
    // The times of each piece restart with its scene; a piece may go back in time against the last.
    auto events = ParseInputScript("from Menu\n5 axis Horizontal 1\nfrom Creditos\n0.5 quit\n", error);
    ASSERT_TRUE(events) << error.line << ": " << error.what;
    test::Harness h;
    InputScriptPlayer player(*events);
    // The hook holds the player by reference, so the player has to live as long as frames are run
    // with it.
    h.engine().beforeFrame = [&](engine::Engine& e) { player.Apply(e, e.time().realtime); };
    h.RunSeconds(1.0);
    ASSERT_TRUE(h.LoadScene("Creditos"));  // not yet: the Menu piece has not started
    h.RunSeconds(1.0);
    ASSERT_TRUE(h.LoadScene("Menu"));
    // The 5 s of the Menu piece count from this load, not from the start of the run: at 4.9 s the
    // axis is still 0, and at 5.1 s it is 1.
    h.RunSeconds(4.9);
    EXPECT_EQ(h.engine().input().GetAxis("Horizontal"), 0.0f);
    h.RunSeconds(0.2);
    EXPECT_EQ(h.engine().input().GetAxis("Horizontal"), 1.0f);
    // Some 8 s after Menu loaded, the player is waiting for Creditos. Had the load made before
    // Menu been taken for it, the quit due at 0.5 s would have come by now.
    h.RunSeconds(3.0);
    EXPECT_FALSE(h.engine().app().quitRequested()) << "the earlier load of Creditos does not count";
    ASSERT_TRUE(h.LoadScene("Creditos"));
    // The two runs stop on either side of the quit's time, at 0.4 s and 0.6 s after this load.
    h.RunSeconds(0.4);
    EXPECT_FALSE(h.engine().app().quitRequested());
    h.RunSeconds(0.2);
    EXPECT_TRUE(h.engine().app().quitRequested());
    EXPECT_TRUE(player.finished());
}

// Named keys go the way a real key goes: Esc and Enter work the menus, and on a key row of the
// options the next key typed becomes the action's key.
TEST(InputScript, NamedKeysWorkTheMenusAndTheKeyRebindingOfTheShippedMenu) {
    InputScriptError error;
    // Nine Down presses, from 1.0 to 1.8 s, walk to the jump key's row. Return then makes the row
    // wait for a key, and K is taken as the new one, so adding or moving a row above it means
    // changing the number of presses.
    auto events = ParseInputScript(
        "0.5 press BotonOpciones\n"
        "1.0 key Down\n1.1 key Down\n1.2 key Down\n1.3 key Down\n1.4 key Down\n"
        "1.5 key Down\n1.6 key Down\n1.7 key Down\n1.8 key Down\n"  // the jump key's row
        "2.0 key Return\n"
        "2.5 key K\n"
        "3.0 keydown Escape\n"
        "3.1 keyup Escape\n",
        error);
    ASSERT_TRUE(events) << error.line << ": " << error.what;
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("Menu"));
    InputScriptPlayer player(*events);
    h.engine().beforeFrame = [&](engine::Engine& e) { player.Apply(e, e.time().realtime); };
    // Stops just before the Escape at 3.0 s, to see the new key stored while the options are still
    // open; the next half second plays the Escape that closes them.
    h.RunSeconds(2.9);
    EXPECT_EQ(KeyBindings::Chosen(h.settings(), GameAction::Jump), "K");
    EXPECT_NE(h.engine().Find("Opciones"), nullptr);
    h.RunSeconds(0.5);
    EXPECT_EQ(h.engine().Find("Opciones"), nullptr) << "Esc closes the options";
    EXPECT_EQ(h.engine().input().lastDevice(), InputDevice::Keyboard);
    EXPECT_TRUE(player.finished());
}

}  // namespace
}  // namespace lumbre::app
