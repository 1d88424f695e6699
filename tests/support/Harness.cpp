/*
 * Runs a real engine on in-memory and scripted services, so that a test decides what time it is
 * and what happens in each frame. The constructor builds the services, keeps plain pointers to
 * them for the accessors and hands ownership to the engine, so those pointers are good only while
 * the engine lives. Clicks, timed runs and held input all advance through RunFrames, which moves
 * the fake clock and the engine together.
 */
#include "support/Harness.hpp"

#include <atomic>
#include <cmath>

#include <unistd.h>

#include "engine/Registration.hpp"
#include "engine/SeededRandom.hpp"
#include "engine/data/DataSceneSource.hpp"
#include "engine/presentation/UiInput.hpp"
#include "platform/Input.hpp"

namespace lumbre::test {

namespace {
// The process id separates test processes running side by side, the counter the harnesses within
// one: process 4120 gets 4120-0, then 4120-1. Removing the folder first clears leftovers of an
// earlier process with the same id.
std::filesystem::path MakeTempDir() {
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("lumbre-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

Harness::Harness(HarnessOptions options) : dataDir_(MakeTempDir()) {
    engine::Services services;
    auto log = std::make_unique<headless::CapturedLog>();
    auto notices = std::make_unique<headless::RecordedNotices>();
    auto clock = std::make_unique<headless::FakeClock>();
    auto settings = std::make_unique<headless::MemorySettings>();
    auto app = std::make_unique<headless::RecordingApp>(dataDir_);
    auto adverts = std::make_unique<headless::ScriptedAdverts>();
    auto notifications = std::make_unique<headless::ScriptedNotifications>();
    // These pointers must be taken before the moves below, which leave the local unique_ptrs null.
    log_ = log.get();
    notices_ = notices.get();
    clock_ = clock.get();
    settings_ = settings.get();
    app_ = app.get();
    adverts_ = adverts.get();
    notifications_ = notifications.get();
    services.log = std::move(log);
    services.notices = std::move(notices);
    services.clock = std::move(clock);
    services.settings = std::move(settings);
    services.app = std::move(app);
    services.adverts = std::move(adverts);
    services.notifications = std::move(notifications);
    services.random = std::make_unique<engine::SeededRandom>(options.seed);

    engine::EngineOptions engineOptions;
    engineOptions.headless = true;
    engineOptions.assetsDir = options.assets;
    engineOptions.dataDir = dataDir_;
    engine_ = std::make_unique<engine::Engine>(std::move(services), engineOptions);
    if (options.registerAll) register_all_components(engine_->mutableRegistry());
    if (options.physics) engine_->setPhysics(engine::CreatePhysicsWorld(*engine_));
    if (!options.assets.empty())
        engine_->setSceneSource(std::make_unique<data::DataSceneSource>(options.assets, engine_->registry()));
}

Harness::~Harness() {
    // The engine goes first, so that its services are gone before their data folder is deleted.
    engine_.reset();
    std::error_code ec;
    // The error_code overload reports failure without a filesystem exception, which would end the
    // process if it left a destructor.
    std::filesystem::remove_all(dataDir_, ec);
}

GameObject& Harness::Create(std::string name, Vec3 position, GameObject* parent) {
    GameObject& o = engine_->CreateObject(std::move(name), parent);
    o.setPosition(position);
    return o;
}

bool Harness::LoadScene(std::string_view name) { return engine_->LoadSceneNow(name); }

namespace {
// Depth first, parent before children, so the first match in that order wins when names repeat.
GameObject* FindBelow(GameObject& o, std::string_view name) {
    if (o.name() == name) return &o;
    for (GameObject* child : o.children())
        if (GameObject* found = FindBelow(*child, name)) return found;
    return nullptr;
}
}  // namespace

GameObject* Harness::FindAnywhere(std::string_view name) {
    for (GameObject* root : engine_->Roots())
        if (GameObject* found = FindBelow(*root, name)) return found;
    return nullptr;
}

bool Harness::Click(std::string_view buttonName) {
    const auto centre = engine::ButtonCentre(*engine_, buttonName);
    if (!centre || !engine::ClickAt(*engine_, *centre)) return false;
    RunFrames(2);
    return true;
}

void Harness::RunFrames(int n, double frameSeconds) {
    // The engine gets whole microseconds, 16,667 for 1/60 s, while the clock advances by the
    // unrounded value.
    const auto micros = static_cast<std::int64_t>(std::llround(frameSeconds * 1e6));
    for (int i = 0; i < n; ++i) {
        clock_->Advance(frameSeconds);
        engine_->Frame(micros);
    }
}

// A part frame counts as a whole one: 0.51 s is 30.6 frames and runs 31. The small subtraction
// keeps a quotient a hair above 30 from costing an extra frame.
void Harness::RunSeconds(double seconds) { RunFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-9))); }

void Harness::RunRightPast(const GameObject& runner, float x, int maxFrames) {
    Input& input = engine().mutableInput();
    input.SetAxis("Horizontal", "test", 1);
    // The loop also ends when the frames run out, so callers must check the position themselves.
    for (int f = 0; f < maxFrames && runner.position().x < x; ++f) RunFrames(1);
    input.SetAxis("Horizontal", "test", 0);
}

}  // namespace lumbre::test
