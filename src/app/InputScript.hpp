#pragma once
// Scripted input for replays and tests: one event per line, `<seconds> <verb> [args]`, `#` starts
// a comment. Verbs: `axis Horizontal <v>`, `down|up|tap <A_Button|B_Button|Up|B>`,
// `keydown|keyup|key <key name>` (a keyboard key by its SDL name, "Escape", "A", "Left Shift",
// taken as a real key is: bindings, menus, key re-binding), `click <x> <y>` (logical 1280×720),
// `press <object name>`, `quit`. A line `from <scene>` (no
// time) makes the times after it count from the next load of that scene, and a line
// `include <file>` (no time) plays a script that lies beside this one, without its `quit`, so a
// whole game can be joined from pieces recorded one level at a time.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/DeviceInput.hpp"
#include "platform/Math.hpp"

namespace lumbre::engine {
class Engine;
}

namespace lumbre::app {

struct InputEvent {
    enum class Verb { Axis, Down, Up, Tap, KeyDown, KeyUp, Key, Click, Press, Quit, From, Include };
    double at = 0;
    Verb verb = Verb::Quit;
    std::string name;  // axis, button, key (as SDL spells it), object, scene or included file name
    float value = 0;   // axis value
    Vec2 point{};      // click position
};

struct InputScriptError {
    int line = 0;
    std::string what;
};

/// Parses a whole script; the first malformed line stops it with its number and what is wrong.
/// `include` lines stay as they are (see LoadInputScript).
std::optional<std::vector<InputEvent>> ParseInputScript(const std::string& text, InputScriptError& error);

/// Reads and parses a script file and splices in the scripts its `include` lines name, from the
/// same folder; an error names the file and line where it is.
std::optional<std::vector<InputEvent>> LoadInputScript(const std::filesystem::path& file, InputScriptError& error);

/// Feeds due events into the engine at the start of each frame (hooked to Engine::beforeFrame).
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {}
    /// Applies the events due at `runSeconds` (frames × frame time since the start of the run).
    void Apply(engine::Engine& engine, double runSeconds);
    bool finished() const { return next_ >= events_.size() && pendingUps_.empty() && pendingKeyUps_.empty(); }

private:
    void Fire(engine::Engine& engine, const InputEvent& e);
    /// A keyboard key by name through the keyboard's own handling, as an SDL key event.
    void SendKey(engine::Engine& engine, const std::string& name, bool down);
    /// Passes a `from` line once its scene has loaded (after the last one passed); false to wait.
    bool PassSceneStart(const engine::Engine& engine, const std::string& scene);
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
    double base_ = 0;               // run time that the current piece's times count from
    std::size_t loadsSeen_ = 0;     // scene loads before this one cannot start a piece
    std::vector<std::string> pendingUps_;  // taps released on the following frame
    std::vector<std::string> pendingKeyUps_;  // keys of `key` lines, released on the following frame
    sdl::DeviceInput keyboard_{"script keyboard"};
};

}  // namespace lumbre::app
