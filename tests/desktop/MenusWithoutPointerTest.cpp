// The first-run flow through the shipped scenes, from the language choice to the first level,
// driven by keyboard events alone and by gamepad events alone (no pointer), through SDL's own
// event queue as the game receives them.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <functional>
#include <memory>
#include <string>

#include "desktop/SdlKeys.hpp"
#include "presentation/DrawingPresenter.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

enum class Move { Up, Down, Left, Right, Choose, Back };

/// A way of pressing the menus: the keyboard or a gamepad.
class Device {
public:
    virtual ~Device() = default;
    /// Holds the control down for `frames`, then lets go for as long.
    void Press(test::Harness& h, Move move, int frames = 2) {
        Set(move, true);
        h.RunFrames(frames);
        Set(move, false);
        h.RunFrames(frames);
    }

protected:
    virtual void Set(Move move, bool down) = 0;
};

class Keyboard final : public Device {
public:
    explicit Keyboard(std::uint32_t window) : window_(window) {}

private:
    void Set(Move move, bool down) override {
        static constexpr SDL_Scancode kKeys[] = {SDL_SCANCODE_UP,    SDL_SCANCODE_DOWN,   SDL_SCANCODE_LEFT,
                                                 SDL_SCANCODE_RIGHT, SDL_SCANCODE_RETURN, SDL_SCANCODE_ESCAPE};
        test::PushKey(window_, kKeys[static_cast<int>(move)], down);
    }
    std::uint32_t window_;
};

/// A virtual gamepad attached to SDL: its buttons go through SDL's game-controller layer.
class Gamepad final : public Device {
public:
    Gamepad() {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        if (index >= 0) pad_ = SDL_JoystickOpen(index);
        index_ = index;
    }
    ~Gamepad() override {
        if (pad_) SDL_JoystickClose(pad_);
        if (index_ >= 0) SDL_JoystickDetachVirtual(index_);
    }
    bool ready() const { return pad_ != nullptr; }

private:
    void Set(Move move, bool down) override {
        static constexpr SDL_GameControllerButton kButtons[] = {
            SDL_CONTROLLER_BUTTON_DPAD_UP, SDL_CONTROLLER_BUTTON_DPAD_DOWN, SDL_CONTROLLER_BUTTON_DPAD_LEFT,
            SDL_CONTROLLER_BUTTON_DPAD_RIGHT, SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B};
        ASSERT_EQ(SDL_JoystickSetVirtualButton(pad_, kButtons[static_cast<int>(move)], down ? 1 : 0), 0);
    }
    int index_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

struct DeviceCase {
    const char* name;
    std::function<std::unique_ptr<Device>(std::uint32_t window)> make;
};

class MenusWithoutPointer : public ::testing::TestWithParam<DeviceCase> {
protected:
    void SetUp() override {
        SdlPresenter* drawing = test::DrawWithSdl(h);
        ASSERT_NE(drawing, nullptr);
        const std::uint32_t window = drawing->windowId();
        device = GetParam().make(window);
        if (auto* pad = dynamic_cast<Gamepad*>(device.get())) {
            ASSERT_TRUE(pad->ready()) << SDL_GetError();
        }
        h.RunFrames(2);  // the pad's arrival
    }
    void Press(Move move) { device->Press(h, move); }
    std::string scene() { return h.engine().activeSceneName(); }
    std::string focused() {
        const Button* b = h.engine().focus().focused();
        return b ? b->gameObject().name() : "";
    }
    /// Runs until the scene of that name is up (at most `seconds`).
    ::testing::AssertionResult ReachScene(const std::string& name, double seconds = 20) {
        for (double t = 0; t < seconds && scene() != name; t += test::Harness::kFrameSeconds) h.RunFrames(1);
        h.RunSeconds(0.5);  // the new scene's buttons have started and take presses
        if (scene() == name) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "still in " << scene() << ", wanted " << name;
    }

    test::Harness h;
    std::unique_ptr<Device> device;
};

TEST_P(MenusWithoutPointer, TheFirstRunGoesFromTheLanguageChoiceIntoTheFirstLevel) {
    ASSERT_TRUE(h.LoadScene("EscenaIdioma"));
    h.RunSeconds(0.5);
    EXPECT_EQ(focused(), "BotonEspanol");
    Press(Move::Right);
    EXPECT_EQ(focused(), "BotonIngles");
    Press(Move::Choose);
    EXPECT_EQ(h.settings().GetInt("idIdioma", 0), 2);
    Press(Move::Down);
    EXPECT_EQ(focused(), "BotonConfirmar");
    Press(Move::Choose);
    ASSERT_TRUE(ReachScene("CinematicaInicio"));

    Press(Move::Back);  // skips the intro
    ASSERT_TRUE(ReachScene("Menu"));
    EXPECT_EQ(focused(), "BotonJugar");
    Press(Move::Choose);
    ASSERT_TRUE(ReachScene("MapaDeEcsenarios"));

    EXPECT_EQ(focused(), "BotonNivel1");  // the highest open level
    Press(Move::Right);
    EXPECT_EQ(focused(), "BotonNivel2");
    Press(Move::Choose);  // locked: it says why and stays
    EXPECT_TRUE(h.notices().Contains("Finish level 1 first"));
    EXPECT_EQ(scene(), "MapaDeEcsenarios");
    Press(Move::Back);
    ASSERT_TRUE(ReachScene("Menu"));
    Press(Move::Choose);
    ASSERT_TRUE(ReachScene("MapaDeEcsenarios"));
    Press(Move::Choose);
    ASSERT_TRUE(ReachScene("Nivel1"));
}

INSTANTIATE_TEST_SUITE_P(Devices, MenusWithoutPointer,
                         ::testing::Values(DeviceCase{"Keyboard", [](std::uint32_t w) -> std::unique_ptr<Device> {
                                               return std::make_unique<Keyboard>(w);
                                           }},
                                           DeviceCase{"Gamepad", [](std::uint32_t) -> std::unique_ptr<Device> {
                                               return std::make_unique<Gamepad>();
                                           }}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre
