// Every scene opens with a short fade from black in real time, drawn over the finished frame:
// the shipped Menu, reached by a load, shows black first and its full picture half a second on.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include "presentation/DrawingPresenter.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr double kDarkBrightness = 4;     // mean of the three channels, 0..255
constexpr double kPictureBrightness = 30;  // the Menu's sky and title are far above this

class SceneFade : public ::testing::Test {
protected:
    void SetUp() override {
        presenter = DrawWithSdl(h);
        ASSERT_NE(presenter, nullptr);
    }

    /// The mean brightness of the frame as it would be presented now.
    double Brightness() {
        const auto file = h.dataDir() / "fade.png";
        EXPECT_TRUE(presenter->SaveScreenshot(h.engine(), file.string()));
        SDL_Surface* loaded = IMG_Load(file.string().c_str());
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        double sum = 0;
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) sum += (row[x * 4] + row[x * 4 + 1] + row[x * 4 + 2]) / 3.0;
        }
        const double mean = sum / (rgba->w * rgba->h);
        SDL_FreeSurface(rgba);
        return mean;
    }

    Harness h;
    SdlPresenter* presenter = nullptr;
};

TEST_F(SceneFade, TheFirstFrameAfterALoadIsDarkAndHalfASecondLaterThePictureIsFull) {
    h.settings().SetInt("Cambio", 1);
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(1);
    EXPECT_LT(Brightness(), kDarkBrightness);
    h.RunSeconds(0.5);
    const double full = Brightness();
    EXPECT_GT(full, kPictureBrightness);

    // A load asked for in play (a button's) fades in the same way, and ends at the same picture.
    h.engine().LoadScene("Menu");
    h.RunFrames(2);
    EXPECT_LT(Brightness(), kDarkBrightness);
    h.RunSeconds(0.5);
    EXPECT_NEAR(Brightness(), full, 1.0);
}

TEST_F(SceneFade, ASlowFirstFrameDoesNotSwallowTheFade) {
    h.settings().SetInt("Cambio", 1);
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(1);
    h.RunFrames(1, 0.5);  // a stall right after the load
    const double afterStall = Brightness();
    h.RunSeconds(0.5);
    EXPECT_LT(afterStall, Brightness() / 2);
}

}  // namespace
}  // namespace lumbre::test
