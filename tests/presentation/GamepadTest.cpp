/*
 * Feeds a virtual SDL joystick through a real presenter and checks the engine's axis, buttons and
 * interruption flag. PlugIn has to succeed before Axis, Button or Unplug is used, since they work
 * on the handle it opens; where it fails, the test is skipped. Axis and Button change only SDL's
 * state, and a frame must run before Input shows the change.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "backends/sdl/SdlPresenter.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

// A windowed presenter (on the dummy video driver) reads gamepads; SDL's virtual joystick
// stands in for a real pad plugged in while the game runs.
class GamepadTest : public ::testing::Test {
protected:
    GamepadTest() {
        SdlPresenterOptions options;
        options.videoDriver = "dummy";
        options.renderDriver = "software";
        h.engine().setPresenter(CreateSdlPresenter(h.engine(), options));
    }
    // The handle is closed before its device is detached. The checks cover a test that was skipped
    // or has already unplugged, and the body runs while the harness and its presenter still exist.
    ~GamepadTest() override {
        if (pad_) SDL_JoystickClose(pad_);
        if (device_ >= 0) SDL_JoystickDetachVirtual(device_);
    }
    bool PlugIn() {
        // The device gets as many axes and buttons as SDL's controller enums have, and no hats, so
        // the enum values can serve directly as indices below.
        device_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                            SDL_CONTROLLER_BUTTON_MAX, 0);
        if (device_ < 0) return false;
        pad_ = SDL_JoystickOpen(device_);
        h.RunFrames(1);  // the presenter sees the pad arrive
        return pad_ != nullptr && SDL_IsGameController(device_);
    }
    void Unplug() {
        SDL_JoystickClose(pad_);
        // Cleared so that the destructor does not close or detach a second time.
        pad_ = nullptr;
        SDL_JoystickDetachVirtual(device_);
        device_ = -1;
    }
    void Axis(SDL_GameControllerAxis axis, Sint16 value) {
        SDL_JoystickSetVirtualAxis(pad_, axis, value);
        // SDL holds a virtual value back until the joysticks are updated, so without this call the
        // change might not be seen.
        SDL_JoystickUpdate();
    }
    void Button(SDL_GameControllerButton button, bool down) {
        SDL_JoystickSetVirtualButton(pad_, button, down);
        SDL_JoystickUpdate();
    }

    test::Harness h;

private:
    int device_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

TEST_F(GamepadTest, StickDpadAndFaceButtonsFeedTheVirtualInputs) {
    if (!PlugIn()) GTEST_SKIP() << "no virtual gamepad in this SDL: " << SDL_GetError();
    const Input& input = h.engine().input();
    struct StickCase { Sint16 raw; float axis; };
    // Both ends of the uneven raw range must give a full 1 or -1. The last case centres the stick,
    // so the D-pad check that follows starts from 0.
    for (const StickCase& c : {StickCase{32767, 1}, StickCase{-32768, -1}, StickCase{6000, 0},  // inside the dead zone
                               StickCase{0, 0}}) {
        Axis(SDL_CONTROLLER_AXIS_LEFTX, c.raw);
        h.RunFrames(1);
        EXPECT_NEAR(input.GetAxis("Horizontal"), c.axis, 1e-3) << c.raw;
    }
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    h.RunFrames(1);
    EXPECT_EQ(input.GetAxis("Horizontal"), -1.0f);
    Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    struct ButtonCase { SDL_GameControllerButton button; const char* name; };
    for (const ButtonCase& c : {ButtonCase{SDL_CONTROLLER_BUTTON_A, "A_Button"}, ButtonCase{SDL_CONTROLLER_BUTTON_X, "B_Button"},
                                ButtonCase{SDL_CONTROLLER_BUTTON_B, "B_Button"}, ButtonCase{SDL_CONTROLLER_BUTTON_START, "Pausa_Button"}}) {
        Button(c.button, true);
        h.RunFrames(1);
        EXPECT_TRUE(input.GetButtonDown(c.name)) << c.button;
        Button(c.button, false);
        h.RunFrames(1);
        EXPECT_FALSE(input.GetButton(c.name)) << c.button;
    }
}

TEST_F(GamepadTest, UnpluggingAPadIsAnInterruption) {
    if (!PlugIn()) GTEST_SKIP() << "no virtual gamepad in this SDL: " << SDL_GetError();
    const Input& input = h.engine().input();
    // One more frame after the pad's arrival, so the check below shows that no interruption was
    // standing before the unplugging.
    h.RunFrames(1);
    EXPECT_FALSE(input.Interrupted());
    Unplug();
    h.RunFrames(1);
    EXPECT_TRUE(input.Interrupted());
}

}  // namespace
}  // namespace lumbre
