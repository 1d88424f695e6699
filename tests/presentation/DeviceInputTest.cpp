/*
 * Pushes hand-made SDL events into the queue and checks what the engine makes of them. The helpers
 * only queue events; nothing reaches Input or the buttons until RunFrames lets the presenter poll,
 * so each check comes after a frame. Key tests read the engine's Input, while pointer tests count
 * the calls that a button's press leaves in the UI fixture's receiver. The harness and the
 * presenter come from RenderFixture and are shared by the helpers and the test bodies.
 */
#include "presentation/RenderFixture.hpp"
#include "presentation/UiFixture.hpp"

namespace lumbre {
namespace {

// Device events pushed into SDL's queue reach the engine through the presenter's event poll.
class DeviceInputTest : public test::RenderFixture {
protected:
    // SDL_PushEvent returns 1 when the event was queued, 0 when a filter dropped it and a negative
    // number on failure. A failed ASSERT leaves only this helper, so the test itself runs on.
    void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    void KeyEvent(SDL_Scancode code, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.windowID = presenter->windowId();
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        // Only the scancode is filled in, so the mapping is tested by the key's place on the
        // keyboard and not by the character a layout gives it.
        e.key.keysym.scancode = code;
        Push(e);
    }
    // A left click at window pixel `at`; `which` = SDL_TOUCH_MOUSEID marks one made up from a touch.
    void MouseClick(Vec2 at, Uint32 which = 0) {
        // Press and release are queued together, so the next frame receives the whole click.
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event e{};
            e.type = type;
            e.button.windowID = presenter->windowId();
            e.button.which = which;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = int(at.x);
            e.button.y = int(at.y);
            Push(e);
        }
    }
    // A tap at a point given in fractions of the window; SDL_MOUSE_TOUCHID marks one made up from a click.
    void Tap(Vec2 at, SDL_TouchID device = 7) {
        for (Uint32 type : {SDL_FINGERDOWN, SDL_FINGERUP}) {
            SDL_Event e{};
            e.type = type;
            e.tfinger.touchId = device;
            // The same finger id on down and up makes the two events one tap.
            e.tfinger.fingerId = 1;
            e.tfinger.x = at.x;
            e.tfinger.y = at.y;
            e.tfinger.windowID = presenter->windowId();
            Push(e);
        }
    }
    SDL_Window* window() const { return SDL_GetWindowFromID(presenter->windowId()); }

    // Built on the harness of the base class, which exists before this member is initialised.
    test::UiFixture ui{h};
};

TEST_F(DeviceInputTest, KeysFeedTheirNamesTheAxisAndTheVirtualButtons) {
    struct Case { SDL_Scancode code; Key key; float axis; bool a, b; };
    const Case cases[] = {
        {SDL_SCANCODE_LEFT, Key::Left, -1, false, false}, {SDL_SCANCODE_A, Key::A, -1, false, false},
        {SDL_SCANCODE_RIGHT, Key::Right, 1, false, false}, {SDL_SCANCODE_D, Key::D, 1, false, false},
        {SDL_SCANCODE_UP, Key::Up, 0, true, false},        {SDL_SCANCODE_W, Key::W, 0, true, false},
        {SDL_SCANCODE_SPACE, Key::Space, 0, true, false},  {SDL_SCANCODE_B, Key::B, 0, false, true},
        {SDL_SCANCODE_ESCAPE, Key::Escape, 0, false, false}, {SDL_SCANCODE_RETURN, Key::Enter, 0, false, false},
    };
    const Input& input = h.engine().input();
    for (const Case& c : cases) {
        KeyEvent(c.code, true);
        h.RunFrames(1);
        EXPECT_TRUE(input.GetKeyDown(c.key)) << c.code;
        EXPECT_EQ(input.GetAxis("Horizontal"), c.axis) << c.code;
        EXPECT_EQ(input.GetButton("A_Button"), c.a) << c.code;
        EXPECT_EQ(input.GetButton("B_Button"), c.b) << c.code;
        KeyEvent(c.code, false);
        // The release gets its own frame, so no key is still held when the next case starts.
        h.RunFrames(1);
        EXPECT_FALSE(input.GetKey(c.key)) << c.code;
        EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f) << c.code;
        EXPECT_FALSE(input.GetButton("A_Button") || input.GetButton("B_Button")) << c.code;
    }
}

TEST_F(DeviceInputTest, EscAndPPressThePauseButtonAndFocusLossInterrupts) {
    const Input& input = h.engine().input();
    for (const SDL_Scancode code : {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_P}) {
        KeyEvent(code, true);
        h.RunFrames(1);
        EXPECT_TRUE(input.GetButtonDown("Pausa_Button")) << code;
        KeyEvent(code, false);
        h.RunFrames(1);
        EXPECT_FALSE(input.GetButton("Pausa_Button")) << code;
    }
    EXPECT_FALSE(input.Interrupted());
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    e.window.windowID = presenter->windowId();
    // Queued ahead of the focus loss and polled in the same frame: without the letting go, the
    // axis would read 1.
    KeyEvent(SDL_SCANCODE_RIGHT, true);
    Push(e);
    h.RunFrames(1);
    EXPECT_TRUE(input.Interrupted());
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f) << "keys held at the focus loss are let go";
    h.RunFrames(1);
    EXPECT_FALSE(input.Interrupted()) << "for one frame";
}

TEST_F(DeviceInputTest, OppositeKeysCancelAndReleasingOneLeavesTheOther) {
    KeyEvent(SDL_SCANCODE_LEFT, true);
    // The arrow and the letter are mixed on purpose: -1 from Left and +1 from D add up to 0, so
    // both pairs of keys feed one axis.
    KeyEvent(SDL_SCANCODE_D, true);
    h.RunFrames(1);
    EXPECT_EQ(h.engine().input().GetAxis("Horizontal"), 0.0f);
    KeyEvent(SDL_SCANCODE_LEFT, false);
    h.RunFrames(1);
    EXPECT_EQ(h.engine().input().GetAxis("Horizontal"), 1.0f);
}

TEST_F(DeviceInputTest, AClickReportedBothAsMouseAndAsTouchPressesOnce) {
    // The button sits at the centre of a 1280×720 picture, so pixel (640, 360) and the fraction
    // (0.5, 0.5) are the same point, and a copy that was not ignored would press it a second time.
    ui.MakeButton(ui.MakeCanvas(), {640, 360}, 1);
    MouseClick({640, 360});
    Tap({0.5f, 0.5f}, SDL_MOUSE_TOUCHID);  // SDL's copy of the click as a touch
    h.RunFrames(1);
    EXPECT_EQ(ui.receiver->calls.size(), 1u);
    Tap({0.5f, 0.5f});
    MouseClick({640, 360}, SDL_TOUCH_MOUSEID);  // SDL's copy of the tap as a click
    h.RunFrames(1);
    EXPECT_EQ(ui.receiver->calls.size(), 2u);
}

TEST_F(DeviceInputTest, InALetterboxedWindowPointersLandOnLogicalPoints) {
    ui.MakeButton(ui.MakeCanvas(), {300, 360}, 1);  // logical 200..400 × 310..410
    SDL_SetWindowSize(window(), 2560, 720);         // the picture: window x 640..1920
    // The new window size gets a frame of its own before any pointer is placed by it.
    h.RunFrames(1);
    Tap({150.0f / 2560, 0.5f});  // on the left bar: SDL puts it on the picture's left edge
    h.RunFrames(1);
    EXPECT_TRUE(ui.receiver->calls.empty());
    // Window x 940 less the 640 bar is logical 300, the button's centre. Scaling the fraction
    // straight to 1280 would give 470, to the right of the button.
    Tap({(640.0f + 300) / 2560, 0.5f});
    h.RunFrames(1);
    EXPECT_EQ(ui.receiver->calls.size(), 1u);
    SDL_SetWindowSize(window(), 1920, 1080);  // scaled 1.5, no bars
    h.RunFrames(1);
    // 450 / 1.5 = 300 and 540 / 1.5 = 360. Left unscaled, x 450 would miss the button, which ends
    // at 400.
    MouseClick({450, 540});
    h.RunFrames(1);
    EXPECT_EQ(ui.receiver->calls.size(), 2u);
}

TEST_F(DeviceInputTest, ClosingTheWindowQuits) {
    SDL_Event e{};
    e.type = SDL_QUIT;
    Push(e);
    h.RunFrames(1);
    // The close event shows up as a request on the app, which can still be read after the frame.
    EXPECT_TRUE(h.engine().app().quitRequested());
}

}  // namespace
}  // namespace lumbre
