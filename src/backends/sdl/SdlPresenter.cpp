#include "backends/sdl/SdlPresenter.hpp"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "backends/sdl/DeviceInput.hpp"
#include "backends/sdl/FramePacer.hpp"
#include "backends/sdl/SceneFade.hpp"
#include "backends/sdl/SpriteBatch.hpp"
#include "backends/sdl/TextRenderer.hpp"
#include "backends/sdl/TextureCache.hpp"
#include "backends/sdl/UiRenderer.hpp"
#include "backends/sdl/WorldRenderer.hpp"
#include "engine/Engine.hpp"
#include "engine/data/SpriteSheet.hpp"
#include "engine/presentation/CameraDirector.hpp"
#include "engine/presentation/UiLayout.hpp"
#include "platform/Notices.hpp"
#include "platform/Services.hpp"
#include "platform/WindowSettings.hpp"

namespace lumbre {

namespace {

constexpr const char* kTitle = "Lumbrevale";
constexpr const char* kIconSheet = "sprites/icon";
constexpr const char* kIconFrame = "icon";
constexpr int kW = engine::kLogicalWidth, kH = engine::kLogicalHeight;

using window_settings::kFullscreenKey;
using window_settings::kHeightKey;
using window_settings::kWidthKey;
constexpr int kSmallestWindowPx = 320;
constexpr const char* kScreenshotFolder = "screenshots";

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

int RenderDriverIndex(const std::string& name) {
    for (int i = 0; i < SDL_GetNumRenderDrivers(); ++i) {
        SDL_RendererInfo info;
        if (SDL_GetRenderDriverInfo(i, &info) == 0 && name == info.name) return i;
    }
    throw std::runtime_error("no SDL render driver named " + name);
}

// Mesa's software GL (llvmpipe) spreads each frame over a rasterizer thread per core, and at the
// art's small resolution the hand-offs cost more than the drawing. Up to about 1280×720 the game's
// own thread draws a frame for the least CPU (0 rasterizer threads: a quarter less than 2) and
// still holds 60 frames a second; a larger window, up to a 1080p screen, needs two threads for
// that. The size is the one the window opens at: a window made larger later (F11) keeps the
// choice. The variable is read only by that driver, when the renderer's GL screen opens, and is set
// just for that moment (a player's own value wins) so programs the game starts (a browser) do not
// inherit it.
class RasterizerThreads {
public:
    explicit RasterizerThreads(long windowPixels) : set_(std::getenv(kVariable) == nullptr) {
        constexpr long kMostPixelsForOwnThread = 1'000'000;  // 1280×720 is 921,600
        if (set_) setenv(kVariable, windowPixels <= kMostPixelsForOwnThread ? "0" : "2", 0);
    }
    ~RasterizerThreads() {
        if (set_) unsetenv(kVariable);
    }
    RasterizerThreads(const RasterizerThreads&) = delete;
    RasterizerThreads& operator=(const RasterizerThreads&) = delete;

private:
    static constexpr const char* kVariable = "LP_NUM_THREADS";
    bool set_;
};

// A renderer for the window. It never uses a depth or stencil buffer, so the window's GL surface
// gets none: a software GL would otherwise clear and carry them every frame.
SDL_Renderer* CreateRenderer(SDL_Window* window, long openingPixels, int index, Uint32 flags) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);
    const RasterizerThreads threads(openingPixels);
    return SDL_CreateRenderer(window, index, flags);
}

// The window as the settings store has it: fullscreen or not, and its windowed size.
struct WindowState {
    int fullscreen = 0, width = kW, height = kH;
    bool operator==(const WindowState&) const = default;
};

WindowState StoredWindow(const Settings& s) {
    return {s.GetInt(kFullscreenKey, 0) != 0 ? 1 : 0, std::max(kSmallestWindowPx, s.GetInt(kWidthKey, kW)),
            std::max(kSmallestWindowPx, s.GetInt(kHeightKey, kH))};
}

// The pixels of the window as the settings will have it at the first frame: the screen when it
// opens fullscreen, else the stored window size.
long OpeningPixels(SDL_Window* window, const Settings& settings) {
    const WindowState stored = StoredWindow(settings);
    SDL_DisplayMode mode{};
    if (stored.fullscreen && SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(window), &mode) == 0)
        return long{mode.w} * mode.h;
    return long{stored.width} * stored.height;
}

// Whether the machine has a graphics device node. A Linux desktop without one can only get GL
// from Mesa's software rasterizer; elsewhere the answer is taken to be yes.
bool HasGraphicsDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    if (std::filesystem::directory_iterator nodes("/dev/dri", ec); !ec && nodes != std::filesystem::directory_iterator())
        return true;
    return std::filesystem::exists("/dev/nvidia0", ec);
#else
    return true;
#endif
}

// The render driver to ask for, "" for SDL's choice (which follows SDL_RENDER_DRIVER). Without a
// graphics device SDL's own software renderer draws the same frames as a software GL for a third
// of its CPU, and the GL driver's 60 MiB of libraries stay unloaded.
std::string RenderDriverFor(const SdlPresenterOptions& o) {
    if (!o.renderDriver.empty()) return o.renderDriver;
    if (o.headless) return "software";
    if (SDL_GetHint(SDL_HINT_RENDER_DRIVER) || HasGraphicsDevice()) return "";
    return "software";
}

// The window, its renderer and the world's frame at the art's resolution, with the SDL subsystems
// behind them. Screenshots get a logical-size frame of their own when first asked for.
struct Video {
    Uint32 subsystems = 0;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* world = nullptr;
    SDL_Texture* shot = nullptr;

    Video(const SdlPresenterOptions& o, const Settings& settings) {
        try {
            Open(o, settings);
        } catch (...) {
            Close();
            throw;
        }
    }
    ~Video() { Close(); }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    void Open(const SdlPresenterOptions& o, const Settings& settings) {
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
        // The software renderer shows its pixels straight in the window instead of handing them
        // to a GL texture every frame (SDL's default on X11), which costs more than the drawing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // SDL queues draws only when it picks the renderer itself; a driver named in the
        // environment (SDL_RENDER_DRIVER) would otherwise send every draw on its own.
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        const std::string driver = !o.videoDriver.empty() ? o.videoDriver : o.headless ? "dummy" : "";
        if (!driver.empty()) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
        const int status = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (!driver.empty()) SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        if (status != 0) Fail("cannot start SDL video");
        subsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS;
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) subsystems |= SDL_INIT_GAMECONTROLLER;

        const Uint32 windowFlags = o.headless ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE;
        window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kW, kH, windowFlags);
        if (!window) Fail("cannot open a window");
        const std::string renderDriver = RenderDriverFor(o);
        const int index = renderDriver.empty() ? -1 : RenderDriverIndex(renderDriver);
        const Uint32 vsync = o.headless ? 0 : SDL_RENDERER_PRESENTVSYNC;
        renderer = CreateRenderer(window, OpeningPixels(window, settings), index, SDL_RENDERER_TARGETTEXTURE | vsync);
        if (!renderer && index < 0) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer) Fail("cannot create a renderer");
        SDL_RenderSetLogicalSize(renderer, kW, kH);
        world = Target(sdl::WorldRenderer::kFrameWidth, sdl::WorldRenderer::kFrameHeight);
        if (!world) Fail("cannot create the world's frame texture");
        // The finished world is copied over the window as it is, without blending.
        SDL_SetTextureBlendMode(world, SDL_BLENDMODE_NONE);
    }
    // A texture to draw into; null when SDL cannot make one.
    SDL_Texture* Target(int w, int h) {
        SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (t) SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
        return t;
    }
    void Close() {
        for (SDL_Texture* t : {world, shot})
            if (t) SDL_DestroyTexture(t);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (subsystems) SDL_QuitSubSystem(subsystems);
    }
};

// A pacer for a window whose presents do not wait for the display; none otherwise.
std::optional<sdl::FramePacer> PacerFor(const Video& video, bool headless) {
    SDL_RendererInfo info;
    if (headless || SDL_GetRendererInfo(video.renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE))
        return std::nullopt;
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(video.window);
    return sdl::FramePacer(display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 ? mode.refresh_rate : 0);
}

// The game's icon from the interface sheet, when the art has one.
void SetIcon(SDL_Window* window, const std::filesystem::path& assets) {
    SpriteRef icon;
    try {
        const data::SpriteSheet sheet = data::ReadSpriteSheet(data::AssetFiles(assets), kIconSheet);
        if (auto it = sheet.frames.find(kIconFrame); it != sheet.frames.end()) icon = it->second;
    } catch (const std::exception&) {
        return;
    }
    if (!icon) return;
    SDL_Surface* picture = IMG_Load((assets / icon->image).string().c_str());
    if (!picture) return;
    SDL_Surface* frame = SDL_CreateRGBSurfaceWithFormat(0, icon->w, icon->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (frame) {
        SDL_Rect part{icon->x, icon->y, icon->w, icon->h};
        SDL_SetSurfaceBlendMode(picture, SDL_BLENDMODE_NONE);
        SDL_BlitSurface(picture, &part, frame, nullptr);
        SDL_SetWindowIcon(window, frame);
        SDL_FreeSurface(frame);
    }
    SDL_FreeSurface(picture);
}

}  // namespace

struct SdlPresenter::Impl {
    Video video;
    sdl::TextureCache textures;
    sdl::TextRenderer text;
    sdl::SpriteBatch batch;
    sdl::WorldRenderer world;
    sdl::UiRenderer ui;
    sdl::DeviceInput input;
    engine::CameraDirector director;
    engine::View view;        // the camera's view as of the last frame
    sdl::SceneFade fade;
    std::optional<sdl::FramePacer> pacer;
    bool drawOnDemand;
    WindowState applied;      // the window settings last put on the window

    /// Puts the stored fullscreen flag and window size on the window when they changed.
    void FollowSettings(engine::Engine& engine) {
        const WindowState wanted = StoredWindow(engine.settings());
        if (wanted == applied) return;
        SDL_Window* w = video.window;
        if (wanted.width != applied.width || wanted.height != applied.height) {
            SDL_SetWindowSize(w, wanted.width, wanted.height);
            if (!wanted.fullscreen) SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
        }
        if (wanted.fullscreen != applied.fullscreen)
            SDL_SetWindowFullscreen(w, wanted.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        applied = wanted;
    }
    /// A window the player resized by hand keeps its size for the next run.
    void RememberSize(engine::Engine& engine, int width, int height) {
        if (SDL_GetWindowFlags(video.window) & SDL_WINDOW_FULLSCREEN_DESKTOP) return;
        applied.width = width;
        applied.height = height;
        engine.settings().SetInt(kWidthKey, width);
        engine.settings().SetInt(kHeightKey, height);
    }
    /// F12: the frame as a PNG in the data folder's screenshots/, and a notice saying where.
    void Screenshot(engine::Engine& engine, SdlPresenter& presenter) {
        const std::filesystem::path folder = engine.options().dataDir / kScreenshotFolder;
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::time_t now = std::time(nullptr);
        char stamp[32] = {};
        std::strftime(stamp, sizeof stamp, "%Y-%m-%d_%H-%M-%S", std::localtime(&now));
        std::filesystem::path file = folder / (std::string("lumbrevale_") + stamp + ".png");
        for (int n = 2; std::filesystem::exists(file); ++n)
            file = folder / (std::string("lumbrevale_") + stamp + "_" + std::to_string(n) + ".png");
        if (presenter.SaveScreenshot(engine, file.string()))
            engine.notices().Show("Captura guardada en " + file.string(), "Screenshot saved to " + file.string());
        else
            engine.notices().Show("No se pudo guardar la captura en " + folder.string(),
                                  "Could not save the screenshot in " + folder.string());
    }

    Impl(engine::Engine& engine, const SdlPresenterOptions& o)
        : video(o, engine.settings()),
          textures(video.renderer, engine.options().assetsDir, engine.log()),
          text(video.renderer, engine.log()),
          batch(video.renderer),
          world(batch, textures),
          ui(batch, textures, text),
          pacer(PacerFor(video, o.headless)),
          drawOnDemand(o.drawOnDemand) {}

    // The world at the art's resolution into its frame, and over it the interface's backdrop
    // pictures (the first `backdrop` elements), which cost a sixteenth drawn at the art's size. With
    // a backdrop the world keeps to whole art pixels, so the pictures stay where they belong.
    void DrawWorld(engine::Engine& engine, std::span<const engine::UiElement> backdrop) {
        SDL_Renderer* r = video.renderer;
        SDL_SetRenderTarget(r, video.world);
        const SDL_Color bg = sdl::ToSdl(view.background);
        SDL_SetRenderDrawColor(r, bg.r, bg.g, bg.b, 255);
        SDL_RenderClear(r);
        world.Draw(engine, view, backdrop.empty());
        if (!backdrop.empty()) {
            const SDL_Rect screen{sdl::WorldRenderer::kMarginPixels, 0, sdl::WorldRenderer::kViewWidth,
                                  sdl::WorldRenderer::kViewHeight};
            SDL_RenderSetViewport(r, &screen);
            ui.Draw(backdrop, 1, 1.0f / sdl::WorldRenderer::kPixelScale);
        }
        batch.Flush();
        SDL_SetRenderTarget(r, nullptr);
    }
    // The world's frame scaled up once with square pixels, and the rest of the interface over it
    // at the target's own resolution: the window (letterboxed) or a logical-size frame.
    void Compose(SDL_Texture* target, std::span<const engine::UiElement> interface) {
        SDL_Renderer* r = video.renderer;
        SDL_SetRenderTarget(r, target);
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        constexpr float scale = sdl::WorldRenderer::kPixelScale, margin = sdl::WorldRenderer::kMarginPixels;
        const SDL_FRect placed{(-margin - world.subPixel()) * scale, 0,
                               float(sdl::WorldRenderer::kFrameWidth) * scale,
                               float(sdl::WorldRenderer::kFrameHeight) * scale};
        SDL_RenderCopyF(r, video.world, nullptr, &placed);
        float pixelScale = 1;  // a frame of its own is drawn at the logical size
        if (!target) SDL_RenderGetScale(r, nullptr, &pixelScale);
        ui.Draw(interface, pixelScale);
        batch.Flush();
        CoverWithFade();
        if (target) SDL_SetRenderTarget(r, nullptr);
    }
    // The black of a scene's opening fade over the whole finished frame.
    void CoverWithFade() {
        const float darkness = fade.darkness();
        if (darkness <= 0) return;
        SDL_Renderer* r = video.renderer;
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, 0, 0, 0, static_cast<Uint8>(std::lround(darkness * 255.0f)));
        SDL_RenderFillRect(r, nullptr);
    }
    // A whole frame into the target.
    void Draw(engine::Engine& engine, SDL_Texture* target) {
        std::vector<engine::UiElement> elements = engine::LayoutUi(engine);
        const std::size_t backdrop = sdl::UiRenderer::SplitBackdrop(elements, sdl::WorldRenderer::kPixelScale);
        const std::span<const engine::UiElement> all(elements);
        DrawWorld(engine, all.first(backdrop));
        Compose(target, all.subspan(backdrop));
        text.EndFrame();
    }
};

SdlPresenter::SdlPresenter(engine::Engine& engine, const SdlPresenterOptions& options)
    : impl_(std::make_unique<Impl>(engine, options)) {
    if (!options.headless) {
        SetIcon(impl_->video.window, engine.options().assetsDir);
        engine.mutableInput().ReportDevice(InputDevice::Keyboard);  // a desktop: touch controls wait for a touch
    }
    impl_->FollowSettings(engine);
}

SdlPresenter::~SdlPresenter() = default;

void SdlPresenter::PollEvents(engine::Engine& engine) {
    impl_->FollowSettings(engine);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        const bool keyDown = e.type == SDL_KEYDOWN && !e.key.repeat;
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE)) {
            engine.app().Quit();
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            impl_->input.ReleaseKeys(engine);
            engine.mutableInput().ReportInterruption();
        } else if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            impl_->RememberSize(engine, e.window.data1, e.window.data2);
        } else if (keyDown && e.key.keysym.scancode == SDL_SCANCODE_F11) {
            engine.settings().SetInt(kFullscreenKey, impl_->applied.fullscreen ? 0 : 1);
            impl_->FollowSettings(engine);
        } else if (keyDown && e.key.keysym.scancode == SDL_SCANCODE_F12) {
            impl_->Screenshot(engine, *this);
        }
        impl_->input.Handle(engine, e);
    }
}

void SdlPresenter::Render(engine::Engine& engine) {
    Impl& m = *impl_;
    m.view = m.director.Update(engine, engine.time().unscaledDeltaTime);
    m.fade.Follow(engine.sceneHistory().size(), engine.time().unscaledDeltaTime);
    if (m.drawOnDemand) return;
    m.Draw(engine, nullptr);
    SDL_RenderPresent(m.video.renderer);
    if (m.pacer) m.pacer->Wait();
}

bool SdlPresenter::SaveScreenshot(engine::Engine& engine, const std::string& path) {
    Impl& m = *impl_;
    SDL_Renderer* r = m.video.renderer;
    if (!m.video.shot) m.video.shot = m.video.Target(kW, kH);
    SDL_Surface* shot = m.video.shot ? SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888) : nullptr;
    bool ok = shot != nullptr;
    if (ok) m.Draw(engine, m.video.shot);  // the scene as it is now
    if (ok) {
        SDL_SetRenderTarget(r, m.video.shot);
        ok = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels, shot->pitch) == 0;
        SDL_SetRenderTarget(r, nullptr);
        ok = ok && IMG_SavePNG(shot, path.c_str()) == 0;
        SDL_FreeSurface(shot);
    }
    if (!ok) engine.log().Write("presentation: cannot save the screenshot " + path + ": " + SDL_GetError());
    return ok;
}

std::uint32_t SdlPresenter::windowId() const { return SDL_GetWindowID(impl_->video.window); }

std::string SdlPresenter::rendererName() const {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(impl_->video.renderer, &info) == 0 ? info.name : "";
}

std::unique_ptr<engine::Presenter> CreateSdlPresenter(engine::Engine& engine, bool headless) {
    SdlPresenterOptions options;
    options.headless = headless;
    options.drawOnDemand = headless;
    return CreateSdlPresenter(engine, options);
}

std::unique_ptr<engine::Presenter> CreateSdlPresenter(engine::Engine& engine, const SdlPresenterOptions& options) {
    try {
        return std::make_unique<SdlPresenter>(engine, options);
    } catch (const std::exception& e) {
        engine.log().Write(std::string("presentation: ") + e.what());
        return nullptr;
    }
}

}  // namespace lumbre
