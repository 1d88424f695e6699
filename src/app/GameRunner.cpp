/*
 * Turns a parsed command line into one complete run and its process exit code. RunGame claims the
 * data folder first, builds the services around one shared log, hands them to the engine, and then
 * installs physics, audio, presenter and scene source before the first scene loads. The loop
 * advances the engine by wall-clock time in a window and by a fixed step when headless. The
 * engine's real time after a frame, kept in runSeconds, drives the scripted input, the screenshots
 * and the time limit. Settings are saved and the report is written once the loop ends.
 */
#include "app/GameRunner.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <iostream>

#include <SDL.h>

#include "app/InputScript.hpp"
#include "app/RunReport.hpp"
#include "backends/desktop/DataFolder.hpp"
#include "backends/desktop/DesktopAdverts.hpp"
#include "backends/desktop/DesktopApp.hpp"
#include "backends/desktop/DesktopNotices.hpp"
#include "backends/desktop/DesktopNotifications.hpp"
#include "backends/desktop/FileLog.hpp"
#include "backends/desktop/FileSettings.hpp"
#include "backends/desktop/SystemClock.hpp"
#include "backends/openal/AudioDeviceFactory.hpp"
#include "backends/sdl/SdlPresenter.hpp"
#include "engine/Engine.hpp"
#include "engine/Registration.hpp"
#include "engine/SeededRandom.hpp"
#include "engine/data/DataSceneSource.hpp"

namespace lumbre::app {

namespace {
constexpr double kMicrosPerSecond = 1e6;
constexpr std::int64_t kLongestFrameUs = 100'000;  // a stalled window does not jump the game ahead

// SDL hands over ownership of the string, so it is copied into the path before being freed. With
// no preference folder the data goes under the current directory.
std::filesystem::path DefaultDataDir() {
    char* pref = SDL_GetPrefPath("Lumbrevale", "lumbrevale");
    if (!pref) return std::filesystem::current_path() / "lumbrevale-data";
    std::filesystem::path p = pref;
    SDL_free(pref);
    return p;
}

std::optional<std::vector<InputEvent>> LoadScript(const std::filesystem::path& file) {
    InputScriptError error;
    auto events = LoadInputScript(file, error);
    if (!events && error.line > 0) std::cerr << file.string() << ":" << error.line << ": " << error.what << "\n";
    if (!events && error.line == 0)
        std::cerr << (file.has_parent_path() ? file.parent_path().string() + "/" : "") << error.what << "\n";
    return events;
}
}  // namespace

std::filesystem::path DefaultAssetsDir() {
    std::filesystem::path exeDir;
    if (char* base = SDL_GetBasePath()) {
        exeDir = base;
        SDL_free(base);
    }
    // A folder counts only if it holds scenes/order.json, so an unrelated "assets" folder is
    // passed over. When SDL gives no base path, exeDir is empty and both candidates are relative
    // to the current directory.
    for (const auto& candidate : {exeDir / "assets", exeDir / ".." / "share" / "lumbrevale"})
        if (std::filesystem::exists(candidate / "scenes" / "order.json")) return candidate;
    return LUMBRE_SOURCE_ASSETS;
}

int RunGame(const CommandLine& cl) {
    if (!cl.headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
        std::cerr << "No display found: run under 'xvfb-run -a', or add --headless to run without a window.\n";
        return 1;
    }
    std::optional<std::vector<InputEvent>> script;
    // Read before the data folder is touched, so a bad script ends the run with nothing opened.
    // Exit code 2 is the one main uses for a bad option.
    if (!cl.input.empty() && !(script = LoadScript(cl.input))) return 2;

    const std::filesystem::path dataDir = cl.dataDir.empty() ? DefaultDataDir() : cl.dataDir;
    const std::filesystem::path assetsDir = cl.assetsDir.empty() ? DefaultAssetsDir() : cl.assetsDir;
    // Locked before log.txt is opened: a second copy must not touch the first one's files.
    const desktop::DataFolder folder(dataDir);
    if (folder.state() == desktop::DataFolder::State::InUse) {
        std::cerr << "Lumbrevale is already running on the data folder " << dataDir.string()
                  << ": close it first, or start this copy with another --data-dir.\n";
        return 1;
    }
    const bool storing = folder.state() == desktop::DataFolder::State::Usable;
    auto inFolder = [&](const char* name) { return storing ? dataDir / name : std::filesystem::path(); };

    engine::Services services;
    // LUMBRE_DEBUG_LOG=1 or --debug-log shows the per-frame debug channel on stderr.
    const char* debugLog = std::getenv("LUMBRE_DEBUG_LOG");
    const bool debugChannel = cl.debugLog || (debugLog != nullptr && std::string_view(debugLog) == "1");
    auto log = std::make_unique<desktop::FileLog>(inFolder("log.txt"), true, debugChannel);
    // Moving the unique_ptr into services later does not move the log itself, so this reference
    // stays valid for the services that receive it.
    Log& logRef = *log;
    auto notices = std::make_unique<desktop::DesktopNotices>(logRef);
    if (!storing) {
        logRef.Write("No saving this session: " + folder.problem());
        notices->Show("No se guarda nada en esta sesión: " + folder.problem(),
                      "Nothing is saved this session: " + folder.problem());
    }
    services.settings = std::make_unique<desktop::FileSettings>(inFolder("settings.json"), logRef, *notices);
    services.clock = std::make_unique<desktop::SystemClock>();
    const auto seed = cl.seed.value_or(static_cast<std::uint64_t>(
        std::chrono::steady_clock::now().time_since_epoch().count()));
    services.random = std::make_unique<engine::SeededRandom>(seed);
    auto app = std::make_unique<desktop::DesktopApp>(dataDir, storing, logRef, !cl.headless);
    if (cl.keepRunning) app->keepRunning();
    services.app = std::move(app);
    auto adverts = std::make_unique<desktop::DesktopAdverts>(logRef, *notices, *services.clock, inFolder("adverts.txt"));
    auto notifications =
        std::make_unique<desktop::DesktopNotifications>(inFolder("notifications.json"), *services.clock, logRef,
                                                        *notices);
    // The raw pointers are taken before the moves below, which leave the unique_ptrs null. The
    // objects stay at the same address, owned by services.
    std::vector<engine::FrameService*> frameServices{adverts.get(), notifications.get(), notices.get()};
    services.adverts = std::move(adverts);
    services.notifications = std::move(notifications);
    services.log = std::move(log);
    services.notices = std::move(notices);

    engine::EngineOptions options;
    options.headless = cl.headless;
    options.assetsDir = assetsDir;
    options.dataDir = dataDir;
    engine::Engine engine(std::move(services), options);
    for (engine::FrameService* service : frameServices) engine.addFrameService(*service);
    // The scene source is given this registry, so the component types are registered before any
    // scene is loaded.
    register_all_components(engine.mutableRegistry());
    engine.setPhysics(engine::CreatePhysicsWorld(engine));
    engine.setAudio(CreateAudioDevice(engine, cl.headless));
    // A headless run still needs a presenter when screenshots are asked for, because the loop
    // calls it without a null check.
    if (!cl.headless || !cl.screenshots.empty()) {
        auto presenter = CreateSdlPresenter(engine, cl.headless);
        if (!presenter) return 1;
        engine.setPresenter(std::move(presenter));
    }
    engine.log().Write("Datos del juego: " + assetsDir.string() + ", archivos del jugador: " + dataDir.string());
    engine.setSceneSource(std::make_unique<data::DataSceneSource>(assetsDir, engine.registry()));

    std::string start = cl.scene;
    if (start.empty()) {
        auto order = engine.sceneSource()->SceneOrder();
        if (!order.empty()) start = order.front();
    }
    if (start.empty() || !engine.LoadSceneNow(start)) {
        std::cerr << "Cannot start: scene '" << start << "' could not be loaded (see log.txt in " << dataDir.string()
                  << ")\n";
        return 1;
    }

    InputScriptPlayer player(script.value_or(std::vector<InputEvent>{}));
    double runSeconds = 0;
    // Captured by reference: the script sees the time reached by the previous frame, and 0 on the
    // first one.
    engine.beforeFrame = [&](engine::Engine& e) { player.Apply(e, runSeconds); };

    std::size_t nextShot = 0;
    bool screenshotFailed = false;
    auto shots = cl.screenshots;
    std::sort(shots.begin(), shots.end(), [](const Screenshot& a, const Screenshot& b) { return a.at < b.at; });
    auto last = std::chrono::steady_clock::now();
    // The step is rounded to whole microseconds: 60 frames a second gives 16667. The frame rate
    // must be above zero.
    const auto headlessFrameUs = static_cast<std::int64_t>(std::llround(kMicrosPerSecond / cl.fps));
    while (!engine.app().quitRequested()) {
        std::int64_t frameUs = headlessFrameUs;
        if (!cl.headless) {
            const auto now = std::chrono::steady_clock::now();
            frameUs = std::min<std::int64_t>(
                kLongestFrameUs, std::chrono::duration_cast<std::chrono::microseconds>(now - last).count());
            last = now;
        }
        engine.Frame(frameUs);
        runSeconds = engine.time().realtime;
        // A loop, as one frame can pass several times: going from 0.500 to 0.517 takes the shots
        // set for 0.51 and 0.515 together. The small margin absorbs floating-point error. A failed
        // shot is not retried, but it changes the exit code.
        while (nextShot < shots.size() && runSeconds + 1e-9 >= shots[nextShot].at) {
            if (!engine.presenter()->SaveScreenshot(engine, shots[nextShot].file.string())) {
                std::cerr << "Cannot write the screenshot " << shots[nextShot].file.string() << "\n";
                screenshotFailed = true;
            }
            ++nextShot;
        }
        // Tested after the screenshots, so a shot due on the final frame is still taken.
        if (cl.seconds && runSeconds + 1e-9 >= *cl.seconds) break;
    }
    // Saved before the report, whose failure returns early.
    engine.settings().Save();
    if (!cl.report.empty() && !WriteRunReport(engine, cl.report)) return 1;
    return screenshotFailed ? 1 : 0;
}

}  // namespace lumbre::app
