/*
 * Reads timed input scripts and plays them into the engine. ParseInputScript checks the text line
 * by line and stops at the first bad one; LoadFile runs it on a script and on the pieces it
 * includes, and joins the results into one flat list. InputScriptPlayer walks that list with a
 * single cursor: Apply first releases what the previous call tapped, then fires events until it
 * meets one that is not due. A From event resets the time base, so the times after it count from a
 * scene load.
 */
#include "app/InputScript.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Engine.hpp"
#include "engine/presentation/UiInput.hpp"

namespace lumbre::app {

namespace {
constexpr const char* kSource = "script";

bool IsButtonName(const std::string& n) { return n == "A_Button" || n == "B_Button" || n == "Up" || n == "B"; }

/// The rest of the line, without the spaces around it (an object or key name may hold spaces).
std::string RestOfLine(std::istringstream& in) {
    // If only spaces are left, the read fails and the result stays empty, which callers report as
    // a missing name.
    std::string rest;
    std::getline(in >> std::ws, rest);
    while (!rest.empty() && std::isspace(static_cast<unsigned char>(rest.back()))) rest.pop_back();
    return rest;
}

// An included script lies beside the one that names it: no folders, no way out of that folder.
bool IsPlainFileName(const std::string& n) {
    return n != "." && n != ".." && n.find_first_of("/\\") == std::string::npos;
}

constexpr int kMaxIncludeDepth = 4;  // a piece may include pieces; a loop stops here

std::optional<std::vector<InputEvent>> LoadFile(const std::filesystem::path& file, int depth, InputScriptError& error) {
    std::ifstream in(file);
    if (!in) {
        error = {0, file.filename().string() + ": cannot open the input script"};
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto events = ParseInputScript(text.str(), error);
    if (!events) {
        // Where in an included piece: its name and line, as the top file's line says nothing.
        if (depth > 0) error = {0, file.filename().string() + ":" + std::to_string(error.line) + ": " + error.what};
        return std::nullopt;
    }
    std::vector<InputEvent> joined;
    for (InputEvent& e : *events) {
        if (e.verb != InputEvent::Verb::Include) {
            // A quit inside a piece would end the whole joined run at that point, so only the top
            // script keeps its own.
            if (depth == 0 || e.verb != InputEvent::Verb::Quit) joined.push_back(std::move(e));
            continue;
        }
        // The top script is depth 0 and pieces may reach depth 4. A script that includes itself is
        // therefore read five times before this error stops it.
        if (depth + 1 > kMaxIncludeDepth) {
            error = {0, file.filename().string() + ": includes nested more than " + std::to_string(kMaxIncludeDepth) +
                            " deep (does a script include itself?)"};
            return std::nullopt;
        }
        auto piece = LoadFile(file.parent_path() / e.name, depth + 1, error);
        if (!piece) return std::nullopt;
        // Spliced in where the include line stood. A piece without a from line counts its times
        // from the base already in force there.
        joined.insert(joined.end(), std::make_move_iterator(piece->begin()), std::make_move_iterator(piece->end()));
    }
    return joined;
}

// Up and B are sent as keys, the other names as buttons. The parser accepts only the four names in
// IsButtonName, so the last branch gets A_Button or B_Button.
void SetNamed(engine::Engine& engine, const std::string& name, bool held) {
    Input& input = engine.mutableInput();
    if (name == "Up")
        input.SetKey(Key::Up, held);
    else if (name == "B")
        input.SetKey(Key::B, held);
    else
        input.SetButton(name, kSource, held);
}
}  // namespace

std::optional<std::vector<InputEvent>> ParseInputScript(const std::string& text, InputScriptError& error) {
    std::vector<InputEvent> events;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    // Captures the line counter by reference, so each error carries the number of the line being
    // read.
    auto fail = [&](std::string what) {
        error = {number, std::move(what)};
        return std::nullopt;
    };
    while (std::getline(lines, line)) {
        ++number;
        // Cut before anything is parsed, so a name cannot contain '#'. Blank and comment lines
        // still count towards the line number.
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream in(line);
        std::string first;
        if (!(in >> first)) continue;
        InputEvent e;
        // These lines carry no time, so they are handled before the first word is read as a
        // number.
        if (first == "from" || first == "include") {
            e.verb = first == "from" ? InputEvent::Verb::From : InputEvent::Verb::Include;
            if (!(in >> e.name)) return fail("expected a " + std::string(first == "from" ? "scene" : "file") +
                                             " name after '" + first + "'");
            if (e.verb == InputEvent::Verb::Include && !IsPlainFileName(e.name))
                return fail("'" + e.name + "' is not a file name beside this script");
            std::string extra;
            if (in >> extra) return fail("unexpected '" + extra + "' at the end");
            events.push_back(std::move(e));
            continue;
        }
        try {
            std::size_t used = 0;
            e.at = std::stod(first, &used);
            // stod stops at the first character it cannot use: "1.5x" gives 1.5 with 3 of 4
            // characters used. It also accepts "inf" and "nan". Both cases are thrown into the
            // same handler as stod's own errors.
            if (used != first.size() || !std::isfinite(e.at)) throw std::invalid_argument(first);
        } catch (const std::exception&) {
            return fail("'" + first + "' is not a time in seconds");
        }
        if (e.at < 0) return fail("the time is negative");
        std::string verb;
        if (!(in >> verb)) return fail("missing verb after the time");
        if (verb == "axis") {
            e.verb = InputEvent::Verb::Axis;
            if (!(in >> e.name >> e.value)) return fail("expected 'axis <name> <value>'");
            if (e.name != "Horizontal") return fail("unknown axis '" + e.name + "'");
            if (e.value < -1 || e.value > 1) return fail("axis value outside [-1, 1]");
        } else if (verb == "down" || verb == "up" || verb == "tap") {
            e.verb = verb == "down" ? InputEvent::Verb::Down : verb == "up" ? InputEvent::Verb::Up : InputEvent::Verb::Tap;
            if (!(in >> e.name)) return fail("expected a button name after '" + verb + "'");
            if (!IsButtonName(e.name)) return fail("unknown button '" + e.name + "' (A_Button, B_Button, Up, B)");
        } else if (verb == "keydown" || verb == "keyup" || verb == "key") {
            e.verb = verb == "keydown" ? InputEvent::Verb::KeyDown
                     : verb == "keyup" ? InputEvent::Verb::KeyUp
                                       : InputEvent::Verb::Key;
            // Takes everything to the end of the line, so "Left Shift" works and the check for
            // extra words below finds nothing.
            e.name = RestOfLine(in);
            if (e.name.empty()) return fail("expected a key name after '" + verb + "'");
            const SDL_Scancode code = SDL_GetScancodeFromName(e.name.c_str());
            if (code == SDL_SCANCODE_UNKNOWN) return fail("unknown key '" + e.name + "' (SDL's key names: Escape, A, Left)");
            e.name = SDL_GetScancodeName(code);  // as the keyboard reports it, whatever the case written
        } else if (verb == "click") {
            e.verb = InputEvent::Verb::Click;
            if (!(in >> e.point.x >> e.point.y)) return fail("expected 'click <x> <y>'");
            if (e.point.x < 0 || e.point.x > 1280 || e.point.y < 0 || e.point.y > 720)
                return fail("click outside the 1280x720 screen");
        } else if (verb == "press") {
            e.verb = InputEvent::Verb::Press;
            e.name = RestOfLine(in);
            if (e.name.empty()) return fail("expected an object name after 'press'");
        } else if (verb == "quit") {
            e.verb = InputEvent::Verb::Quit;
        } else {
            return fail("unknown verb '" + verb + "'");
        }
        std::string extra;
        if (in >> extra) return fail("unexpected '" + extra + "' at the end");
        // Apply stops at the first event not yet due, so an earlier time placed after a later one
        // would fire late. Equal times are allowed and fire in file order. Straight after a from
        // or include line the count may restart: 5, from, 1 is accepted, while 5 followed directly
        // by 4 is not.
        if (!events.empty() && events.back().verb != InputEvent::Verb::From &&
            events.back().verb != InputEvent::Verb::Include && e.at < events.back().at)
            return fail("times must not go backwards");
        events.push_back(std::move(e));
    }
    return events;
}

std::optional<std::vector<InputEvent>> LoadInputScript(const std::filesystem::path& file, InputScriptError& error) {
    return LoadFile(file, 0, error);
}

// Releases go first, so a tap fired in this call stays down until the next one, and tapping the
// same name on consecutive frames gives a release between the two presses.
void InputScriptPlayer::Apply(engine::Engine& engine, double runSeconds) {
    for (const std::string& name : pendingUps_) SetNamed(engine, name, false);
    pendingUps_.clear();
    for (const std::string& name : pendingKeyUps_) SendKey(engine, name, false);
    pendingKeyUps_.clear();
    while (next_ < events_.size()) {
        const InputEvent& e = events_[next_];
        if (e.verb == InputEvent::Verb::From) {
            // A scene that has not loaded yet holds back everything after this line, whatever the
            // times say.
            if (!PassSceneStart(engine, e.name)) return;
        } else if (base_ + e.at <= runSeconds + 1e-9) {
            Fire(engine, e);
        } else {
            return;
        }
        ++next_;
    }
}

// Searches the load history from loadsSeen_ on, skipping other scenes, so no load is used twice.
// With the history menu, level, menu, the first "from menu" takes entry 0 and the next takes entry
// 2. The base is the recorded load time, not the time of this call, so noticing the load late does
// not shift the events.
bool InputScriptPlayer::PassSceneStart(const engine::Engine& engine, const std::string& scene) {
    const auto& loads = engine.sceneHistory();
    for (std::size_t i = loadsSeen_; i < loads.size(); ++i) {
        if (loads[i].name != scene) continue;
        base_ = loads[i].at;
        loadsSeen_ = i + 1;
        return true;
    }
    return false;
}

void InputScriptPlayer::Fire(engine::Engine& engine, const InputEvent& e) {
    switch (e.verb) {
        case InputEvent::Verb::Axis: engine.mutableInput().SetAxis(e.name, kSource, e.value); break;
        case InputEvent::Verb::Down: SetNamed(engine, e.name, true); break;
        case InputEvent::Verb::Up: SetNamed(engine, e.name, false); break;
        case InputEvent::Verb::Tap:
            SetNamed(engine, e.name, true);
            pendingUps_.push_back(e.name);
            break;
        case InputEvent::Verb::KeyDown: SendKey(engine, e.name, true); break;
        case InputEvent::Verb::KeyUp: SendKey(engine, e.name, false); break;
        case InputEvent::Verb::Key:
            SendKey(engine, e.name, true);
            pendingKeyUps_.push_back(e.name);
            break;
        case InputEvent::Verb::Click:
            // A click that hits no button is logged and the script goes on.
            if (!engine::ClickAt(engine, e.point)) engine.log().Write("click sin botón en " + std::to_string(e.point.x) + " " + std::to_string(e.point.y));
            break;
        case InputEvent::Verb::Press:
            // The position is looked up when the event fires, so the script follows a button
            // wherever it is at that moment.
            if (auto centre = engine::ButtonCentre(engine, e.name))
                engine::ClickAt(engine, *centre);
            else
                engine.log().Write("press: no hay un botón visible llamado '" + e.name + "'");
            break;
        case InputEvent::Verb::Quit: engine.app().Quit(); break;
        // Apply handles From itself and LoadFile has replaced Include, so neither needs an action
        // here.
        case InputEvent::Verb::From:
        case InputEvent::Verb::Include: break;
    }
}

void InputScriptPlayer::SendKey(engine::Engine& engine, const std::string& name, bool down) {
    // Zeroed first, since only the type, state and scancode are filled in; the key symbol and
    // modifiers stay zero.
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.scancode = SDL_GetScancodeFromName(name.c_str());
    keyboard_.Handle(engine, event);
}

}  // namespace lumbre::app
