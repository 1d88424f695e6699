#pragma once
// Routes pointers (the mouse and each finger) to the interface. A pointer that goes down on the
// touch controls holds them until it is released; one that goes down on a button shows it pressed
// and presses it when released over the same button. A click never reaches into the next scene:
// the buttons of a scene ignore pointers for its first moments, and a press held across a scene
// change is let go.

#include <cstdint>
#include <limits>
#include <unordered_map>

#include "engine/Engine.hpp"
#include "platform/Math.hpp"
#include "platform/TouchControls.hpp"
#include "platform/Ui.hpp"

namespace lumbre::engine {

class PointerRouter {
public:
    static constexpr std::int64_t kMouse = std::numeric_limits<std::int64_t>::min();
    /// Real seconds after a scene starts during which its buttons ignore pointers.
    static constexpr double kSegundosSinPulsarTrasCambio = 0.35;

    void Down(Engine& engine, std::int64_t pointer, Vec2 point);
    void Move(std::int64_t pointer, Vec2 point);
    void Up(Engine& engine, std::int64_t pointer, Vec2 point);

private:
    struct Hold {
        Ref<Button> button;
        Ref<TouchControls> controls;
    };
    /// Lets go of what the pointer holds; returns the button it held, if any.
    Button* Release(std::int64_t pointer);
    bool HeldByAnother(const Button& button) const;

    std::unordered_map<std::int64_t, Hold> holds_;
};

}  // namespace lumbre::engine
