#pragma once
// The window, renderer and device input on SDL2. The world is drawn at the art's resolution and
// scaled up once into the 1280×720 logical screen, letterboxed into the resizable window (F11:
// fullscreen); the interface is drawn over it at the window's resolution. Headless runs
// use SDL's dummy video driver with the software renderer: frames and screenshots work without
// a display.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Backends.hpp"

namespace lumbre {

namespace engine {
class Engine;
}

struct SdlPresenterOptions {
    bool headless = false;
    std::string videoDriver;   // "" = "dummy" when headless, SDL's choice otherwise
    std::string renderDriver;  // "" = "software" when headless, SDL's accelerated choice otherwise
    /// Draws a frame only when a screenshot asks for it (it then shows the scene as it is at that
    /// moment); headless runs then cost almost nothing between screenshots.
    bool drawOnDemand = false;
};

class SdlPresenter final : public engine::Presenter {
public:
    /// Opens the window; throws std::runtime_error when SDL cannot give one.
    SdlPresenter(engine::Engine& engine, const SdlPresenterOptions& options);
    ~SdlPresenter() override;

    void PollEvents(engine::Engine& engine) override;
    void Render(engine::Engine& engine) override;
    bool SaveScreenshot(engine::Engine& engine, const std::string& path) override;

    /// SDL's id of the window (events for it carry this id).
    std::uint32_t windowId() const;
    /// Name of the SDL render driver in use ("software", "opengl", ...).
    std::string rendererName() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

/// The presenter the app uses, drawing on demand when headless; null (with the reason in the
/// engine's log) when there is no window.
std::unique_ptr<engine::Presenter> CreateSdlPresenter(engine::Engine& engine, bool headless);
std::unique_ptr<engine::Presenter> CreateSdlPresenter(engine::Engine& engine, const SdlPresenterOptions& options);

}  // namespace lumbre
