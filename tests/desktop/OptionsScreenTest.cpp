// The options screen of the shipped Menu, worked by keyboard events alone: every row changes its
// setting in the settings store and takes effect at once.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <filesystem>
#include <string>

#include "backends/desktop/OptionsLauncher.hpp"
#include "backends/desktop/OptionsScreen.hpp"
#include "backends/sdl/SdlPresenter.hpp"
#include "desktop/SdlKeys.hpp"
#include "presentation/DrawingPresenter.hpp"
#include "engine/presentation/FocusNavigator.hpp"
#include "engine/presentation/UiInput.hpp"
#include "platform/KeyBindings.hpp"
#include "platform/TouchControls.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

// Works the options screen with key events sent to the SDL window and checks the settings store,
// the window and the engine afterwards. The fixture loads the Menu, tabs to the options button and
// opens the screen, so its tests begin with the focus on row 0; they then travel with GoToRow and
// press with Tap. Row numbers are the digits at the end of the FilaOpcion object names, so
// reordering rows means renumbering the tests. The plain tests further down build their own
// harness because they need another scene, stored window settings or no options screen at the
// start.
class OptionsScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SdlPresenter* drawing = test::DrawWithSdl(h);
        ASSERT_NE(drawing, nullptr);
        window = drawing->windowId();
        ASSERT_TRUE(h.LoadScene("Menu"));
        h.RunSeconds(0.5);
        // The limit of 20 presses turns a missing or unreachable button into a failed assertion
        // below instead of an endless loop.
        for (int i = 0; i < 20 && focused() != "BotonOpciones"; ++i) Tap(SDL_SCANCODE_TAB);
        ASSERT_EQ(focused(), "BotonOpciones");
        Tap(SDL_SCANCODE_RETURN);
        ASSERT_TRUE(open());
        ASSERT_EQ(focused(), "FilaOpcion0");
        h.RunSeconds(0.5);
    }
    void Tap(SDL_Scancode code) { test::TapKey(h, window, code); }
    // Gives an empty name when nothing has the focus, so a comparison fails with a readable
    // message instead of dereferencing null.
    std::string focused() {
        const Button* b = h.engine().focus().focused();
        return b ? b->gameObject().name() : "";
    }
    bool open() { return h.engine().Find("Opciones") != nullptr; }
    /// Moves the focus down from the first row to row `n`.
    void GoToRow(int n) {
        // Returning to row 0 first makes the result independent of where the last case left the
        // focus. From row 6, GoToRow(11) presses Up six times and Down eleven times.
        for (int i = 0; i < 20 && focused() != "FilaOpcion0"; ++i) Tap(SDL_SCANCODE_UP);
        for (int i = 0; i < n; ++i) Tap(SDL_SCANCODE_DOWN);
        // Shows that each Down moved exactly one row. A fatal assertion in a helper returns from
        // the helper only, not from the calling test.
        ASSERT_EQ(focused(), "FilaOpcion" + std::to_string(n));
    }
    // SDL keeps ownership of the window; the pointer is looked up afresh from the id on each call.
    SDL_Window* sdlWindow() const { return SDL_GetWindowFromID(window); }
    std::string help() { return h.FindAnywhere("AyudaOpcion")->GetComponent<Label>()->text; }

    test::Harness h;
    std::uint32_t window = 0;
};

TEST_F(OptionsScreenTest, EveryValueRowStepsItsSetting) {
    struct Case {
        int row;
        std::vector<SDL_Scancode> keys;
        const char* key;
        int expected;
    };
    // The cases share one screen and one store, so their order matters. Row 2 is first sent to 0,
    // and only then can Left show that it stays there. Row 11 is at 80 after its first case; the
    // next Right gives 60 and the one after it holds at 60, the end of the range.
    const Case cases[] = {
        {0, {SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT, SDL_SCANCODE_LEFT}, "volumenGeneral", 70},
        {1, {SDL_SCANCODE_LEFT}, "volumenMusica", 90},
        {2, {SDL_SCANCODE_RETURN}, "volumenEfectos", 0},  // Enter goes round: 100 % → 0 %
        {2, {SDL_SCANCODE_LEFT}, "volumenEfectos", 0},    // held at the bottom
        {6, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT}, TouchControls::kModeKey, 2},
        {11, {SDL_SCANCODE_RIGHT}, "asistenciaVelocidad", 80},
        {11, {SDL_SCANCODE_RIGHT, SDL_SCANCODE_RIGHT}, "asistenciaVelocidad", 60},
        {12, {SDL_SCANCODE_RETURN}, "asistenciaSaltosInfinitos", 1},
        {13, {SDL_SCANCODE_SPACE}, "asistenciaInvencible", 1},
    };
    for (const Case& c : cases) {
        GoToRow(c.row);
        for (SDL_Scancode k : c.keys) Tap(k);
        // The fallback of -1 matches no expected value, so a setting that was never written fails
        // even where 0 is expected.
        EXPECT_EQ(h.settings().GetInt(c.key, -1), c.expected) << c.key;
    }
    EXPECT_TRUE(open());
}

TEST_F(OptionsScreenTest, TheWindowFollowsTheFullscreenAndSizeRows) {
    // The size row comes before full screen because the window size can be compared with the
    // chosen one only while it is windowed.
    GoToRow(4);
    Tap(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(h.settings().GetInt("ventanaAncho", 0), 1600);
    EXPECT_EQ(h.settings().GetInt("ventanaAlto", 0), 900);
    int w = 0, hgt = 0;
    SDL_GetWindowSize(sdlWindow(), &w, &hgt);
    EXPECT_EQ(w, 1600);
    EXPECT_EQ(hgt, 900);
    GoToRow(3);
    Tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(h.settings().GetInt("pantallaCompleta", 0), 1);
    // The desktop full-screen flag contains the plain full-screen bit, so this mask is nonzero in
    // either mode, and the false check further down rules out both.
    EXPECT_TRUE(SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    Tap(SDL_SCANCODE_F11);  // F11 says the same thing
    // The fallback is the opposite of the expected value, here and after the row's press, so a
    // missing key cannot pass.
    EXPECT_EQ(h.settings().GetInt("pantallaCompleta", 1), 0);
    EXPECT_FALSE(SDL_GetWindowFlags(sdlWindow()) & SDL_WINDOW_FULLSCREEN_DESKTOP);
}

TEST_F(OptionsScreenTest, TheLanguageRowTranslatesTheScreenUnderneathAtOnce) {
    // The label is fetched once and read again after the change, so the test sees the same object
    // translated in place, without the Menu being loaded again.
    const Label* play = h.FindAnywhere("TextoBotonJugar")->GetComponent<Label>();
    EXPECT_EQ(play->text, "JUGAR");
    GoToRow(5);
    Tap(SDL_SCANCODE_RETURN);
    EXPECT_EQ(h.settings().GetInt("idIdioma", 0), 2);
    EXPECT_EQ(play->text, "PLAY");
    EXPECT_EQ(h.FindAnywhere("TituloOpciones")->GetComponent<Label>()->text, "OPTIONS");
}

TEST_F(OptionsScreenTest, AKeyRowTakesTheNextKeyAndThatKeyThenJumps) {
    GoToRow(9);  // jump
    Tap(SDL_SCANCODE_RETURN);
    Tap(SDL_SCANCODE_K);
    EXPECT_EQ(h.settings().GetString("teclaSalto", ""), "K");
    EXPECT_EQ(focused(), "FilaOpcion9");  // back on the row
    EXPECT_TRUE(open());                  // the key worked nothing else

    // Press and release are sent separately so that the input can be read while the key is still
    // down.
    test::PushKey(window, SDL_SCANCODE_K, true);
    h.RunFrames(1);
    EXPECT_TRUE(h.engine().input().GetButton("A_Button"));
    EXPECT_TRUE(h.engine().input().GetKey(Key::Up));  // what the heroine reads as the jump key
    test::PushKey(window, SDL_SCANCODE_K, false);
    // K goes up and the old key goes down before the same frame runs, so a jump button still held
    // after it could come only from the old key.
    test::PushKey(window, SDL_SCANCODE_UP, true);  // the old key no longer jumps
    h.RunFrames(1);
    EXPECT_FALSE(h.engine().input().GetButton("A_Button"));
    test::PushKey(window, SDL_SCANCODE_UP, false);
    h.RunFrames(1);
}

TEST_F(OptionsScreenTest, KeysOfOtherActionsAndMenuKeysAreRefused) {
    struct Case {
        SDL_Scancode key;
        const char* explanation;
    };
    const Case cases[] = {{SDL_SCANCODE_LEFT, "ya es la tecla de: Correr a la izquierda"},
                          {SDL_SCANCODE_F12, "son de los menús"}};
    for (const Case& c : cases) {
        // The second case can reach its row only if the first refusal ended the wait; otherwise
        // the arrow presses made here would themselves be taken as candidate keys.
        GoToRow(10);  // action
        Tap(SDL_SCANCODE_RETURN);
        Tap(c.key);
        // B is the binding from before the attempt, so equality means that the refused key was not
        // stored.
        EXPECT_EQ(KeyBindings::Chosen(h.settings(), GameAction::Action), "B");
        EXPECT_NE(help().find(c.explanation), std::string::npos) << help();
        EXPECT_TRUE(open());
    }
}

TEST_F(OptionsScreenTest, EscapeWhileWaitingForAKeyCancelsOnlyTheWaitThenClosesTheScreen) {
    GoToRow(7);
    Tap(SDL_SCANCODE_RETURN);
    Tap(SDL_SCANCODE_ESCAPE);
    // The first Escape must be neither stored as the new key nor passed on to the screen as a
    // request to close.
    EXPECT_EQ(KeyBindings::Chosen(h.settings(), GameAction::Left), "Left");
    EXPECT_TRUE(open());
    h.RunSeconds(0.5);
    Tap(SDL_SCANCODE_ESCAPE);
    h.RunFrames(1);
    EXPECT_FALSE(open());
    EXPECT_EQ(focused(), "BotonOpciones");  // the wait for a key inside did not lose the way back
}

// A player with only a mouse or a touch screen gets out of the wait for a key: a click anywhere,
// the BACK button too, ends the wait with the key unchanged; the next click on BACK closes.
TEST_F(OptionsScreenTest, AClickWhileWaitingForAKeyEndsTheWait) {
    GoToRow(8);
    Tap(SDL_SCANCODE_RETURN);
    // This pointer belongs to the open screen, so it is last used before the click that closes it.
    auto* screen = h.engine().Find("Opciones")->GetComponent<desktop::OptionsScreen>();
    ASSERT_TRUE(screen->capturing());
    const auto back = engine::ButtonCentre(h.engine(), "BotonVolverOpciones");
    ASSERT_TRUE(back);
    // The click lands on BACK, yet while the wait is on it only ends the wait. The same point is
    // clicked again below, when it does close the screen.
    EXPECT_TRUE(engine::ClickAt(h.engine(), *back));
    h.RunFrames(2);
    EXPECT_FALSE(screen->capturing());
    EXPECT_EQ(KeyBindings::Chosen(h.settings(), GameAction::Right), "Right");
    EXPECT_TRUE(open());
    h.RunSeconds(0.5);
    EXPECT_TRUE(engine::ClickAt(h.engine(), *back));
    h.RunFrames(2);
    EXPECT_FALSE(open());
}

TEST_F(OptionsScreenTest, TheTouchControlsFollowTheirRow) {
    GameObject& hud = h.Create("HUD");
    hud.AddComponent<Canvas>();
    // The controls are added while the options are open, and the same component is read after each
    // step, so a change of mode must reach controls that already exist.
    const auto& controls = hud.AddComponent<TouchControls>();
    h.RunFrames(1);
    EXPECT_FALSE(controls.shown());  // auto: the keyboard is in use
    GoToRow(6);
    Tap(SDL_SCANCODE_RIGHT);  // always
    EXPECT_TRUE(controls.shown());
    Tap(SDL_SCANCODE_RIGHT);  // never
    EXPECT_FALSE(controls.shown());
}

TEST_F(OptionsScreenTest, TheGameSpeedAssistSlowsGameTimeNotRealTime) {
    GoToRow(11);
    Tap(SDL_SCANCODE_RIGHT);
    Tap(SDL_SCANCODE_RIGHT);  // 60 %
    // Both clocks are sampled after the speed is set, which keeps the time spent reaching the row
    // out of the sums. One second of frames then adds 1.0 to real time and 1.0 × 0.6 = 0.6 to game
    // time.
    const double game = h.engine().time().time, real = h.engine().time().realtime;
    h.RunSeconds(1);
    EXPECT_NEAR(h.engine().time().realtime - real, 1.0, 0.02);
    EXPECT_NEAR(h.engine().time().time - game, 0.6, 0.02);
}

// From the pause screen of a level the options open over the paused game; leaving them goes back
// to the pause screen, and the level is still there to resume.
TEST(OptionsInALevel, OpenFromThePauseScreenAndComeBackToIt) {
    test::Harness h;
    SdlPresenter* drawing = test::DrawWithSdl(h);
    ASSERT_NE(drawing, nullptr);
    const std::uint32_t window = drawing->windowId();
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(1);
    const auto focused = [&] {
        const Button* b = h.engine().focus().focused();
        return b ? b->gameObject().name() : std::string();
    };
    // Paused means a time scale of exactly zero; a merely slowed game does not count.
    const auto paused = [&] { return h.engine().time().timeScale == 0.0f; };

    test::TapKey(h, window, SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(paused());
    EXPECT_EQ(focused(), "BotonReanudar");
    h.RunSeconds(0.5);
    test::TapKey(h, window, SDL_SCANCODE_DOWN);
    ASSERT_EQ(focused(), "BotonOpcionesPausa");
    test::TapKey(h, window, SDL_SCANCODE_RETURN);
    ASSERT_NE(h.engine().Find("Opciones"), nullptr);
    EXPECT_EQ(focused(), "FilaOpcion0");
    h.RunSeconds(0.5);

    test::TapKey(h, window, SDL_SCANCODE_ESCAPE);  // leaves the options only
    EXPECT_EQ(h.engine().Find("Opciones"), nullptr);
    // Closing the options must leave the time scale at zero, because the pause screen below them
    // is still up. Only the next Escape resumes the level.
    EXPECT_TRUE(paused());
    h.RunSeconds(0.5);
    EXPECT_EQ(focused(), "BotonOpcionesPausa");  // back on the button that opened them
    test::TapKey(h, window, SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(paused());
    EXPECT_EQ(h.engine().activeSceneName(), "Nivel1");
}

// The window as the player left it comes back at the next start.
TEST(WindowSettings, TheStoredSizeAndFullscreenOpenTheWindow) {
    test::Harness h;
    // The settings are stored before the presenter is created, because the window takes its size
    // and mode from them as it opens.
    h.settings().SetInt("ventanaAncho", 960);
    h.settings().SetInt("ventanaAlto", 540);
    h.settings().SetInt("pantallaCompleta", 1);
    auto p = CreateSdlPresenter(h.engine(), true);
    ASSERT_NE(p, nullptr);
    SDL_Window* w = SDL_GetWindowFromID(static_cast<SdlPresenter*>(p.get())->windowId());
    int width = 0, height = 0;
    SDL_GetWindowSize(w, &width, &height);
    EXPECT_TRUE(SDL_GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP);
    // A full-screen window reports the size of the desktop, so full screen is left first and the
    // stored 960 by 540 read afterwards.
    SDL_SetWindowFullscreen(w, 0);
    SDL_GetWindowSize(w, &width, &height);
    EXPECT_EQ(width, 960);
    EXPECT_EQ(height, 540);
}

TEST(Screenshots, F12SavesTheFrameInTheDataFolderAndSaysWhere) {
    test::Harness h;
    SdlPresenter* drawing = test::DrawWithSdl(h);
    ASSERT_NE(drawing, nullptr);
    const std::uint32_t window = drawing->windowId();
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(2);
    test::TapKey(h, window, SDL_SCANCODE_F12);
    const std::filesystem::path folder = h.dataDir() / "screenshots";
    ASSERT_TRUE(std::filesystem::exists(folder));
    int pictures = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        EXPECT_EQ(entry.path().extension(), ".png");
        // The floor of 1000 bytes rules out an empty file or one with little more than a header.
        EXPECT_GT(std::filesystem::file_size(entry.path()), 1000u);
        EXPECT_TRUE(h.notices().Contains(entry.path().string()));
        ++pictures;
    }
    // With an empty folder the loop would check nothing, so the count is what proves that one
    // press saved exactly one picture.
    EXPECT_EQ(pictures, 1);
    EXPECT_TRUE(h.notices().Contains("Screenshot saved to"));
}

}  // namespace
}  // namespace lumbre

namespace lumbre {
namespace {

// The options look like the game's other screens wherever they open: the dark pixel-art panel,
// slate plates for the rows and the gold button to go back, each nine-sliced so it stays crisp.
TEST(OptionsLook, TheMenuAndThePauseScreenOpenThemInTheGamesPictures) {
    for (const auto& [escena, boton] : {std::pair{"Menu", "BotonOpciones"}, std::pair{"Nivel1", "BotonOpcionesPausa"}}) {
        // A new harness for each scene keeps the options opened in the Menu from being found again
        // in the level.
        test::Harness h;
        ASSERT_TRUE(h.LoadScene(escena));
        h.RunFrames(2);
        GameObject* lanzador = h.FindAnywhere(boton);
        ASSERT_NE(lanzador, nullptr) << escena;
        // Opens the screen through the launcher component, so this test needs neither a window nor
        // key events.
        lanzador->GetComponent<desktop::OptionsLauncher>()->Open();
        const auto imagen = [&](const std::string& nombre) {
            const GameObject* o = h.FindAnywhere(nombre);
            EXPECT_NE(o, nullptr) << nombre;
            const Image* i = o ? o->GetComponent<Image>() : nullptr;
            // Gives sheet#frame only for a nine-sliced sprite and an empty string otherwise, so
            // one comparison checks both the picture and the way it is fitted.
            return i && i->sprite && i->fit == ImageFit::NineSlice ? i->sprite->sheet + "#" + i->sprite->frame : "";
        };
        EXPECT_EQ(imagen("PanelOpciones"), "sprites/ui#panel_dark") << escena;
        EXPECT_EQ(imagen("BotonVolverOpciones"), "sprites/ui#button_wide_normal") << escena;
        // Counting up to Row::Count brings a newly added row under these checks without a change
        // here.
        for (int i = 0; i < static_cast<int>(desktop::OptionsScreen::Row::Count); ++i) {
            const std::string fila = "FilaOpcion" + std::to_string(i);
            EXPECT_EQ(imagen(fila), "sprites/ui#option_row") << escena << " " << fila;
            const Button* b = h.FindAnywhere(fila)->GetComponent<Button>();
            // Fatal because the next line dereferences the pressed sprite.
            ASSERT_TRUE(b->pressedSprite) << fila;
            EXPECT_EQ(b->pressedSprite->frame, "option_row_pressed");
            EXPECT_TRUE(b->focusable && b->interactable) << fila;
        }
    }
}

}  // namespace
}  // namespace lumbre
