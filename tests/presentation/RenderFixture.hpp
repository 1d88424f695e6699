#pragma once
// A headless engine with the SDL presenter (dummy video driver, software renderer), a camera at
// the origin showing 64 logical pixels per unit, and a way to read back what was drawn.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/Camera.hpp"
#include "presentation/DrawingPresenter.hpp"
#include "presentation/TestArt.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {

class RenderFixture : public ::testing::Test {
protected:
    static constexpr float kPixelsPerUnit = 64;  // at orthographicSize 5.625

    RenderFixture() {
        presenter = DrawWithSdl(h);
        camera = &h.Create("Camara", {0, 0, -10}).AddComponent<Camera>();
        camera->orthographicSize = 5.625f;
        camera->background = {0, 0, 0, 1};
        art = h.dataDir() / "art";
        std::filesystem::create_directories(art);
    }
    ~RenderFixture() override {
        if (shot_) SDL_FreeSurface(shot_);
    }

    /// Runs a frame and keeps the picture it drew.
    void Shot() {
        h.RunFrames(1);
        const auto file = h.dataDir() / "shot.png";
        ASSERT_TRUE(presenter->SaveScreenshot(h.engine(), file.string()));
        if (shot_) SDL_FreeSurface(shot_);
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        ASSERT_NE(loaded, nullptr);
        shot_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        ASSERT_EQ(shot_->w, 1280);
        ASSERT_EQ(shot_->h, 720);
    }
    /// The colour at a logical pixel of the last shot.
    Rgba Pixel(int x, int y) const {
        Rgba c;
        const Uint32 v = static_cast<const Uint32*>(shot_->pixels)[y * (shot_->pitch / 4) + x];
        SDL_GetRGBA(v, shot_->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    /// How many pixels of a rectangle of the last shot are brighter than `level` in one channel.
    int Bright(int x0, int y0, int x1, int y1, Uint8 Rgba::*channel, int level = 128) const {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Pixel(x, y).*channel > level;
        return n;
    }
    /// A picture in the test's folder, `w`×`h` pixels coloured by `at`.
    std::filesystem::path Picture(const std::string& name, int w, int h_, const std::function<Rgba(int, int)>& at) {
        const auto file = art / (name + ".png");
        WritePng(file, w, h_, at);
        return file;
    }

    Harness h;
    SdlPresenter* presenter = nullptr;
    Camera* camera = nullptr;
    std::filesystem::path art;

private:
    SDL_Surface* shot_ = nullptr;
};

inline ::testing::AssertionResult Near(Rgba got, Rgba want, int tolerance = 6) {
    auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
    if (off(got.r, want.r) || off(got.g, want.g) || off(got.b, want.b))
        return ::testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b)
                                             << ") want (" << int(want.r) << ", " << int(want.g) << ", "
                                             << int(want.b) << ")";
    return ::testing::AssertionSuccess();
}

constexpr Rgba kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255}, kBlack{0, 0, 0};

}  // namespace lumbre::test
