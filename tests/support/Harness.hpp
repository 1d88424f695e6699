#pragma once
// The headless harness for tests: an engine with in-memory settings, a settable clock, a fixed
// seed, a captured log, a temporary data folder, scripted adverts and notifications, every
// component class registered and physics attached. Build a small scene in code (or load one
// from data), inject input, advance frames.

#include <filesystem>
#include <string>

#include "backends/headless/CapturedLog.hpp"
#include "backends/headless/FakeClock.hpp"
#include "backends/headless/MemorySettings.hpp"
#include "backends/headless/RecordedNotices.hpp"
#include "backends/headless/RecordingApp.hpp"
#include "backends/headless/ScriptedAdverts.hpp"
#include "backends/headless/ScriptedNotifications.hpp"
#include "engine/Engine.hpp"

namespace lumbre::test {

struct HarnessOptions {
    bool physics = true;
    bool registerAll = true;
    /// Scenes and templates come from this assets folder (empty = no scene source).
    std::filesystem::path assets = LUMBRE_SOURCE_ASSETS;
    std::uint64_t seed = 1;

    /// The engine alone: no physics, no registered classes, no scene files.
    static HarnessOptions Bare() {
        HarnessOptions o;
        o.physics = false;
        o.registerAll = false;
        o.assets.clear();
        return o;
    }
};

class Harness {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;

    Harness() : Harness(HarnessOptions{}) {}
    explicit Harness(HarnessOptions options);
    ~Harness();

    engine::Engine& engine() { return *engine_; }
    headless::CapturedLog& log() { return *log_; }
    headless::RecordedNotices& notices() { return *notices_; }
    headless::FakeClock& clock() { return *clock_; }
    headless::MemorySettings& settings() { return *settings_; }
    headless::RecordingApp& app() { return *app_; }
    headless::ScriptedAdverts& adverts() { return *adverts_; }
    headless::ScriptedNotifications& notifications() { return *notifications_; }
    const std::filesystem::path& dataDir() const { return dataDir_; }

    /// A new live object at the top level (or under `parent`).
    GameObject& Create(std::string name, Vec3 position = {}, GameObject* parent = nullptr);
    /// Loads a scene by name through the scene source, now.
    bool LoadScene(std::string_view name);
    /// An object of the scene by name, shown or hidden (the engine's Find sees active ones only).
    GameObject* FindAnywhere(std::string_view name);
    /// A player's click on the middle of the shown button of that name, then two frames; false
    /// when no such button is on screen or nothing there answers.
    bool Click(std::string_view buttonName);
    /// Runs `n` frames of `frameSeconds` each; the fake clock moves with them.
    void RunFrames(int n, double frameSeconds = kFrameSeconds);
    /// Runs whole frames of 1/60 s until `seconds` have passed.
    void RunSeconds(double seconds);
    /// Holds right on the "Horizontal" axis, a frame at a time for at most `maxFrames`, until
    /// `runner` stands right of `x`; then lets go.
    void RunRightPast(const GameObject& runner, float x, int maxFrames);

private:
    std::filesystem::path dataDir_;
    headless::CapturedLog* log_ = nullptr;
    headless::RecordedNotices* notices_ = nullptr;
    headless::FakeClock* clock_ = nullptr;
    headless::MemorySettings* settings_ = nullptr;
    headless::RecordingApp* app_ = nullptr;
    headless::ScriptedAdverts* adverts_ = nullptr;
    headless::ScriptedNotifications* notifications_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace lumbre::test
