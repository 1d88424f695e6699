#include <gtest/gtest.h>

#include "backends/headless/CapturedLog.hpp"
#include "backends/sdl/TextRenderer.hpp"

namespace lumbre {
namespace {

// Text textures on SDL's software renderer drawing into a plain surface.
class TextRendererTest : public ::testing::Test {
protected:
    TextRendererTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          text(renderer_, log) {}
    ~TextRendererTest() override {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    // Frames in which nothing is drawn.
    void IdleFrames(int n) {
        for (int i = 0; i < n; ++i) text.EndFrame();
    }
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    headless::CapturedLog log;
    sdl::TextRenderer text;
};

TEST_F(TextRendererTest, ALineBeingTypedKeepsNoneOfItsPassingLengths) {
    const std::string line = "Bienvenida a Lumbrevale";
    for (std::size_t shown = 1; shown < line.size(); ++shown) {
        ASSERT_TRUE(text.Get(line.substr(0, shown), 20, false, TextAlign::Left, 0, 2, true));
        text.EndFrame();
    }
    EXPECT_EQ(text.keptTexts(), 1u);  // the length drawn last, until a frame passes without it
    IdleFrames(1);
    EXPECT_EQ(text.keptTexts(), 0u);
}

TEST_F(TextRendererTest, AFinishedTextStaysForAWhileAfterItsLastFrame) {
    ASSERT_TRUE(text.Get("Pulsa B para seguir", 20, true, TextAlign::Left, 0, 2));
    text.EndFrame();
    IdleFrames(100);
    EXPECT_EQ(text.keptTexts(), 1u);
    IdleFrames(20);
    EXPECT_EQ(text.keptTexts(), 0u);
}

}  // namespace
}  // namespace lumbre
