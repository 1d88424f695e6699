#include "presentation/RenderFixture.hpp"

#include <vector>

#include "platform/TileLayer.hpp"
#include "platform/Ui.hpp"

namespace lumbre {
namespace {

using test::Rgba;

// Mesa's GL driver leaves allocations behind when SDL unloads it, which the leak checker of a
// sanitizer build reports against the test; there the GL half is left out.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kLeakChecked = true;
#elif defined(__has_feature)
constexpr bool kLeakChecked = __has_feature(address_sanitizer);
#else
constexpr bool kLeakChecked = false;
#endif

// GL draws a background picture in bands by its alpha coverage, and opaque tiles and interface
// parts without blending; the software renderer draws each picture whole and blended. Both must
// show the same frame.
class AlphaBandsTest : public test::RenderFixture {
protected:
    // A frame of the whole screen, read back.
    std::vector<Rgba> Frame() {
        Shot();
        std::vector<Rgba> pixels;
        pixels.reserve(1280 * 720);
        for (int y = 0; y < 720; ++y)
            for (int x = 0; x < 1280; ++x) pixels.push_back(Pixel(x, y));
        return pixels;
    }
    // Draws with SDL's GL renderer from here on; false when this machine has no GL.
    bool UseGl() {
        h.engine().setPresenter(nullptr);  // SDL's video restarts on the offscreen driver
        SdlPresenterOptions options;
        options.headless = true;
        options.drawOnDemand = true;
        options.videoDriver = "offscreen";
        options.renderDriver = "opengl";
        auto gl = CreateSdlPresenter(h.engine(), options);
        presenter = static_cast<SdlPresenter*>(gl.get());
        h.engine().setPresenter(std::move(gl));
        return presenter != nullptr;
    }
};

TEST_F(AlphaBandsTest, PicturesDrawnByTheirCoverageLookAsDrawnWholeAndBlended) {
    camera->background = {0.1f, 0.2f, 0.9f, 1};
    // Rows: clear, a clear row in a half-transparent block, half transparent, then opaque from a
    // row inside a block; columns vary so that a row moved at a cut would show.
    auto hills = test::WholeFrame(Picture("hills", 20, 30, [](int x, int y) {
                                      const Uint8 shade = Uint8(40 + 9 * x + 5 * y);
                                      if (y < 6) return Rgba{255, 255, 255, 0};
                                      if (y < 13) return Rgba{shade, 200, 40, Uint8(y == 8 ? 0 : 128)};
                                      return Rgba{200, shade, Uint8(7 * y), 255};
                                  }),
                                  20, 30, 4);
    auto& far = h.Create("Colinas").AddComponent<BackgroundLayer>();
    far.sprite = hills;
    far.repeatX = true;
    // Tiles: opaque, translucent and mirrored opaque ones side by side.
    const auto sheet = Picture("tiles", 32, 16, [](int x, int y) {
        return x < 16 ? Rgba{Uint8(10 * y), 180, Uint8(12 * x), 255} : Rgba{250, 60, 60, 140};
    });
    auto& tiles = h.Create("Suelo", {-6, -1, 0}).AddComponent<TileLayer>();
    tiles.width = 6;
    tiles.height = 2;
    tiles.tilesets.push_back(Tileset{sheet.string(), 1, 16, 16, 2, 2, 0, 0});
    tiles.gids = {1, 2, 1, 1 | 0x80000000u, 2, 1, 2, 1, 1 | 0x40000000u, 1, 1, 2};
    // A nine-sliced panel: clear corners, half-transparent edges, an opaque middle.
    auto panel = test::WholeFrame(Picture("panel", 12, 12, [](int x, int y) {
                                      const bool edgeX = x < 4 || x >= 8, edgeY = y < 4 || y >= 8;
                                      const Uint8 alpha = edgeX && edgeY ? 0 : edgeX || edgeY ? 128 : 255;
                                      return Rgba{Uint8(20 * x), 90, Uint8(20 * y), alpha};
                                  }),
                                  12, 12);
    GameObject& canvas = h.Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& box = h.Create("Panel", {}, &canvas);
    auto& rect = box.AddComponent<UiRect>();
    rect.anchor = rect.pivot = {0, 0};
    rect.offset = {700, 80};
    rect.size = {300, 180};
    auto& image = box.AddComponent<Image>();
    image.sprite = panel;
    image.fit = ImageFit::NineSlice;
    const std::vector<Rgba> software = Frame();
    if (kLeakChecked) GTEST_SKIP() << "GL is not loaded under the leak checker";
    if (!UseGl()) GTEST_SKIP() << "no GL renderer here";
    const std::vector<Rgba> gl = Frame();
    int different = 0;
    for (std::size_t i = 0; i < gl.size(); ++i) different += !test::Near(gl[i], software[i]);
    EXPECT_EQ(different, 0);
}

}  // namespace
}  // namespace lumbre
