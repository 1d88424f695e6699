// What drawing a frame costs the main thread, with SDL's software renderer (dummy video driver)
// and with its OpenGL renderer (offscreen video driver, GL through EGL): a busy frame of 2,000
// sprites (some rotated, flipped, tinted, on several sorting orders) and 200 particles, and the
// shipped visual sandbox scene (full-screen backgrounds, text, a button, a burst).

#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <memory>
#include <unistd.h>

#include "backends/headless/CapturedLog.hpp"
#include "backends/headless/FakeClock.hpp"
#include "backends/headless/MemorySettings.hpp"
#include "backends/headless/RecordingApp.hpp"
#include "backends/sdl/SdlPresenter.hpp"
#include "engine/Engine.hpp"
#include "engine/Registration.hpp"
#include "engine/SeededRandom.hpp"
#include "support/Harness.hpp"
#include "platform/Camera.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/SpriteRenderer.hpp"

namespace lumbre {
namespace {

// Sprites per scene, which set the weight of the busy frame. Sprite i takes frame i % kFrames, so
// each of the 16 frames is used by 125 of the 2,000 sprites.
constexpr int kSprites = 2000;
constexpr int kParticles = 200;
constexpr int kFrames = 16;  // 16×16 frames on one 64×64 sheet

// Creates the folder as well as the picture, so it must run before anything reads the sheet from
// there; the pixels are painted in memory, saved as PNG and freed.
std::filesystem::path MakeSheet(const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool edge = x % 16 == 0 || y % 16 == 0;
            // The pitch counts bytes, so dividing by 4 gives the row length in 32-bit pixels,
            // padding included. With x and y at most 63, the colour values reach 252 and still fit
            // a Uint8. The first row and column of every 16-pixel cell get alpha 0, so a frame has
            // see-through pixels as well as opaque ones.
            static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] =
                SDL_MapRGBA(s->format, Uint8(x * 4), Uint8(y * 4), edge ? 0 : 200, edge ? 0 : 255);
        }
    const auto file = dir / "sheet.png";
    IMG_SavePNG(s, file.string().c_str());
    SDL_FreeSurface(s);
    return file;
}

// The seeded random source and the fake clock keep runs comparable. The one folder serves as both
// assets and data folder, and the components are registered before the caller builds objects from
// them.
std::unique_ptr<engine::Engine> MakeEngine(const std::filesystem::path& dir) {
    engine::Services services;
    services.log = std::make_unique<headless::CapturedLog>();
    services.clock = std::make_unique<headless::FakeClock>();
    services.settings = std::make_unique<headless::MemorySettings>();
    services.app = std::make_unique<headless::RecordingApp>(dir);
    services.random = std::make_unique<engine::SeededRandom>(7);
    engine::EngineOptions options;
    options.headless = true;
    options.assetsDir = dir;
    options.dataDir = dir;
    auto e = std::make_unique<engine::Engine>(std::move(services), options);
    register_all_components(e->mutableRegistry());
    return e;
}

// Its own generator with a fixed seed places, turns and tints the sprites, so both renderers draw
// the same scene. Adding, removing or reordering a Range call shifts every later value and changes
// the picture being measured.
void BuildScene(engine::Engine& e, const std::filesystem::path& sheet) {
    e.CreateObject("Camara").AddComponent<Camera>();
    engine::SeededRandom random(3);
    std::vector<SpriteRef> frames;
    for (int i = 0; i < kFrames; ++i) {
        auto f = std::make_shared<SpriteFrame>();
        f->image = sheet.string();
        // Frames are numbered row by row, four to a row: frame 6 starts at x = (6 % 4) * 16 = 32
        // and y = (6 / 4) * 16 = 16.
        f->x = (i % 4) * 16;
        f->y = (i / 4) * 16;
        f->w = f->h = 16;
        frames.push_back(f);
    }
    for (int i = 0; i < kSprites; ++i) {
        GameObject& o = e.CreateObject("S" + std::to_string(i));
        o.setPosition({random.Range(-10, 10), random.Range(-5.6f, 5.6f)});
        // The different divisors mix the cases: sprite 3 is flipped but not turned, sprite 4 is
        // turned but not flipped, sprite 12 is both. Sorting orders run from 0 to 4.
        if (i % 4 == 0) o.setRotation(random.Range(0, 360));
        auto& s = o.AddComponent<SpriteRenderer>();
        s.sprite = frames[static_cast<std::size_t>(i % kFrames)];
        s.flipX = i % 3 == 0;
        s.sortingOrder = i % 5;
        s.color = {1, random.Range(0.5f, 1), 1, 1};
    }
    GameObject& sparks = e.CreateObject("Chispas");
    auto& p = sparks.AddComponent<ParticleEmitter>();
    // The burst is emitted by hand below, as no engine frame runs in this benchmark. Zero speed
    // and a very long lifetime keep the particles in place, and maxParticles equals the burst,
    // leaving room for all of it.
    p.playOnStart = false;
    p.lifetime = 1e6f;
    p.speed = 0;
    p.shapeRadius = 5;
    p.maxParticles = kParticles;
    p.Emit(kParticles);
}

std::unique_ptr<engine::Presenter> Presenter(benchmark::State& state, engine::Engine& engine, const char* videoDriver,
                                             const char* renderDriver) {
    SdlPresenterOptions options;
    options.headless = true;
    options.videoDriver = videoDriver;
    options.renderDriver = renderDriver;
    auto presenter = CreateSdlPresenter(engine, options);
    // A null result has already marked the benchmark as skipped, so callers only need to leave out
    // the measuring.
    if (!presenter) state.SkipWithError("no renderer of this kind here");
    return presenter;
}

void Measure(benchmark::State& state, engine::Engine& engine, engine::Presenter& presenter) {
    // Rendering once before the timed loop keeps that loading out of the result.
    presenter.Render(engine);  // textures and texts load on the first frame
    for (auto _ : state) presenter.Render(engine);
    // The cast holds because both callers pass what CreateSdlPresenter made; another kind of
    // presenter must not come here. The label tells which renderer was in use.
    state.SetLabel(static_cast<SdlPresenter&>(presenter).rendererName());
}

void BusyFrame(benchmark::State& state, const char* videoDriver, const char* renderDriver) {
    // The process id keeps benchmark processes running at the same time out of each other's
    // folder.
    const auto dir = std::filesystem::temp_directory_path() / ("lumbre-render-bench-" + std::to_string(::getpid()));
    auto engine = MakeEngine(dir);
    BuildScene(*engine, MakeSheet(dir));
    // The presenter lives only within this if statement, so it is gone before the engine it was
    // created for. A skipped run still reaches the clean-up below.
    if (auto presenter = Presenter(state, *engine, videoDriver, renderDriver)) Measure(state, *engine, *presenter);
    // The engine goes before its assets and data folder is deleted.
    engine.reset();
    std::filesystem::remove_all(dir);
}

void SandboxFrame(benchmark::State& state, const char* videoDriver, const char* renderDriver) {
    test::Harness h;
    if (!h.LoadScene("SandboxVisual")) {
        // SkipWithError only marks the run and does not leave the function, hence the return.
        state.SkipWithError("the sandbox scene does not load");
        return;
    }
    h.RunFrames(30);  // the burst is out
    if (auto presenter = Presenter(state, h.engine(), videoDriver, renderDriver)) Measure(state, h.engine(), *presenter);
}

void BM_BusyFrameSoftware(benchmark::State& state) { BusyFrame(state, "dummy", "software"); }
void BM_BusyFrameOpenGL(benchmark::State& state) { BusyFrame(state, "offscreen", "opengl"); }
void BM_SandboxFrameSoftware(benchmark::State& state) { SandboxFrame(state, "dummy", "software"); }
void BM_SandboxFrameOpenGL(benchmark::State& state) { SandboxFrame(state, "offscreen", "opengl"); }
BENCHMARK(BM_BusyFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BusyFrameOpenGL)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SandboxFrameSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SandboxFrameOpenGL)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace lumbre
