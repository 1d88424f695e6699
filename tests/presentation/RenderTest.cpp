/*
 * Places a few objects in a scene, draws it, and compares single pixels of the picture with
 * colours worked out by hand. The tests share the fixture's harness, camera and presenter, and use
 * three generated 16×16 pictures instead of shipped art. Each change to a component is followed by
 * a new Shot before pixels are read, as the expected values belong to the newly drawn frame. World
 * coordinates map to a 1280×720 logical frame with the origin at (640, 360), 64 pixels per unit
 * and y pointing up, so a world y is subtracted from 360.
 */
#include "presentation/RenderFixture.hpp"

#include "platform/Light2D.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/TileLayer.hpp"
#include "platform/Ui.hpp"

namespace lumbre {
namespace {

using test::kBlack;
using test::kBlue;
using test::kGreen;
using test::kRed;
using test::kWhite;
using test::Near;
using test::Rgba;

// The pictures are 16 pixels wide and WholeFrame defaults to 16 pixels per unit, so an unscaled
// sprite is exactly one unit, or 64 logical pixels, on each side. The pixel positions in the tests
// depend on both numbers.
class RenderTest : public test::RenderFixture {
protected:
    RenderTest() {
        red = test::WholeFrame(Picture("red", 16, 16, [](int, int) { return kRed; }), 16, 16);
        white = test::WholeFrame(Picture("white", 16, 16, [](int, int) { return kWhite; }), 16, 16);
        // Left half green, right half blue: a mirrored sprite swaps the colours at kLeftX and
        // kRightX, which a plain picture could not show.
        halves = test::WholeFrame(Picture("halves", 16, 16, [](int x, int) { return x < 8 ? kGreen : kBlue; }), 16, 16);
    }
    // Returns the component so that a test can go on changing it between shots. The creation order
    // matters when two sprites tie in sorting.
    SpriteRenderer& Sprite(const std::string& name, SpriteRef frame, Vec3 at = {}) {
        auto& s = h.Create(name, at).AddComponent<SpriteRenderer>();
        s.sprite = std::move(frame);
        return s;
    }
    SpriteRef red, white, halves;
};

// A one-unit sprite at the origin covers logical pixels 608..672 × 328..392.
constexpr int kLeftX = 620, kRightX = 660, kMidY = 360;

TEST_F(RenderTest, ASpriteDrawsItsPictureAtItsPositionOverTheBackground) {
    camera->background = {0, 0, 0.2f, 1};
    Sprite("Rojo", red, {2, 1});
    Shot();
    // World (2, 1) lands at x = 640 + 2·64 = 768 and y = 360 - 1·64 = 296.
    EXPECT_TRUE(Near(Pixel(640 + 128, 360 - 64), kRed));
    // The background's blue of 0.2 becomes 0.2·255 = 51. The sprite reaches 32 pixels from its
    // centre, so the check 40 pixels to the right sees background again.
    EXPECT_TRUE(Near(Pixel(640, 360), Rgba{0, 0, 51}));
    EXPECT_TRUE(Near(Pixel(640 + 128 + 40, 360 - 64), Rgba{0, 0, 51}));  // past its right edge
}

TEST_F(RenderTest, FlipsAndNegativeScalesMirrorTheSprite) {
    struct Case { bool flipX; float scaleX; Rgba left, right; };
    // A flip and a negative x scale each mirror the picture once, so together they cancel: the
    // last row expects the same colours as the first.
    const Case cases[] = {{false, 1, kGreen, kBlue}, {true, 1, kBlue, kGreen},
                          {false, -1, kBlue, kGreen}, {true, -1, kGreen, kBlue}};
    auto& s = Sprite("Mitades", halves);
    for (const Case& c : cases) {
        // Both settings are written in every round, so nothing is left over from the case before.
        s.flipX = c.flipX;
        s.gameObject().setLocalScale({c.scaleX, 1, 1});
        Shot();
        EXPECT_TRUE(Near(Pixel(kLeftX, kMidY), c.left)) << c.flipX << " " << c.scaleX;
        EXPECT_TRUE(Near(Pixel(kRightX, kMidY), c.right)) << c.flipX << " " << c.scaleX;
    }
}

TEST_F(RenderTest, SpriteColourAndMaterialColourMultiply) {
    auto& s = Sprite("Blanco", white);
    s.color = {1, 0.5f, 1, 1};
    // The product is taken per channel: red 1·0.5 and green 0.5·1 both give about 128, while blue
    // stays at 255. Halving a different channel in each colour shows that neither one replaces the
    // other.
    s.materialColor = {0.5f, 1, 1, 1};
    Shot();
    EXPECT_TRUE(Near(Pixel(640, 360), Rgba{128, 128, 255}));
}

TEST_F(RenderTest, SortingLayerThenSortingOrderThenSceneOrderDecideWhatIsOnTop) {
    struct Case { int redLayer, redOrder, halvesLayer, halvesOrder; bool redOnTop; };
    // The layer is compared before the order: in the last row red wins with layer 1 and order -5
    // against layer 0 and order 9. The order decides only between equal layers.
    const Case cases[] = {{0, 1, 0, 0, true}, {0, 0, 0, 1, false}, {0, 0, 0, 0, false},  // tie: later in the scene
                          {1, -5, 0, 9, true}};
    // Red must be created before the halves, because the tie case expects the later object on top.
    auto& r = Sprite("Rojo", red);
    auto& hv = Sprite("Mitades", halves);
    for (const Case& c : cases) {
        r.sortingLayer = c.redLayer;
        r.sortingOrder = c.redOrder;
        hv.sortingLayer = c.halvesLayer;
        hv.sortingOrder = c.halvesOrder;
        Shot();
        // Both sprites cover this pixel, and the halves are green here, so the colour tells which
        // of the two was drawn last.
        EXPECT_TRUE(Near(Pixel(kLeftX, kMidY), c.redOnTop ? kRed : kGreen)) << c.redLayer << c.redOrder;
    }
}

TEST_F(RenderTest, HiddenObjectsAndSwitchedOffRenderersDrawNothing) {
    auto& s = Sprite("Rojo", red);
    s.setEnabled(false);
    Shot();
    EXPECT_TRUE(Near(Pixel(640, 360), kBlack));
    // The renderer is switched on again before its object is hidden, so the second black pixel can
    // come only from the inactive object.
    s.setEnabled(true);
    s.gameObject().SetActive(false);
    Shot();
    EXPECT_TRUE(Near(Pixel(640, 360), kBlack));
}

TEST_F(RenderTest, TheCameraDecidesWhatIsOnScreenAndHowLarge) {
    Sprite("Rojo", red, {3, 0});
    camera->gameObject().setPosition({3, 0, -10});
    // The size is half the visible height in units: 720 / (2·2.8125) = 128 pixels per unit. The
    // sprite then reaches 64 pixels from its centre, so 60 is inside and 70 outside. At the
    // default zoom it would reach only 32.
    camera->orthographicSize = 5.625f / 2;  // 128 pixels per unit
    Shot();
    EXPECT_TRUE(Near(Pixel(640 - 60, 360), kRed));
    EXPECT_TRUE(Near(Pixel(640 - 70, 360), kBlack));
}

// The world is drawn in art pixels (4 logical pixels each at the default zoom); sideways the
// camera still moves by logical pixels, up and down by whole art pixels.
TEST_F(RenderTest, TheCameraScrollsSidewaysByLogicalPixelsAndUpAndDownByArtPixels) {
    Sprite("Mitades", halves);  // green 608..640, blue 640..672, rows 328..392 with the camera at 0
    // One unit is 64 logical pixels, so 1/64 is one logical pixel and 1/16 is four, a whole art
    // pixel. A shift of 3/64 is less than an art pixel yet moves the edge from 640 to 637, which
    // rules out snapping sideways.
    const struct {
        Vec2 camera;
        int greenToBlueX;  // the first blue column
        int topY;          // the first row of the sprite
    } cases[] = {{{0, 0}, 640, 328},
                 {{1.0f / 64, 0}, 639, 328},   // one logical pixel right: the world moves one left
                 {{3.0f / 64, 0}, 637, 328},
                 {{0, 1.0f / 64}, 640, 328},   // a quarter of an art pixel up: the world stays
                 {{0, 1.0f / 16}, 640, 332}};  // one art pixel up: the world moves four rows down
    for (const auto& c : cases) {
        camera->gameObject().setPosition({c.camera.x, c.camera.y, -10});
        Shot();
        // Reading the pixels on both sides of an edge fixes it to one exact column; the two checks
        // after these do the same for the top row.
        EXPECT_TRUE(Near(Pixel(c.greenToBlueX - 1, kMidY), kGreen)) << c.camera.x << " " << c.camera.y;
        EXPECT_TRUE(Near(Pixel(c.greenToBlueX, kMidY), kBlue)) << c.camera.x << " " << c.camera.y;
        EXPECT_TRUE(Near(Pixel(kLeftX, c.topY - 1), kBlack)) << c.camera.x << " " << c.camera.y;
        EXPECT_TRUE(Near(Pixel(kLeftX, c.topY), kGreen)) << c.camera.x << " " << c.camera.y;
    }
}

TEST_F(RenderTest, TileLayersHonourTiledFlipBits) {
    // Quadrants: top-left red, top-right green, bottom-left blue, bottom-right white.
    const auto file = Picture("quads", 16, 16, [](int x, int y) {
        return y < 8 ? (x < 8 ? kRed : kGreen) : (x < 8 ? kBlue : kWhite);
    });
    // A tile layer's position is its top-left corner, not its centre: (0, 1) is logical (640,
    // 296), and the one tile extends right and down from there.
    auto& layer = h.Create("Suelo", {0, 1}).AddComponent<TileLayer>();
    layer.width = 1;
    layer.height = 1;
    layer.tilesets = {Tileset{file.string(), 1, 16, 16, 1, 1, 0, 0}};
    // Tiled keeps these flips in the top bits of the tile number, so they have to be split off
    // before the tile is looked up.
    constexpr std::uint32_t H = 0x80000000u, V = 0x40000000u, D = 0x20000000u;
    struct Case { std::uint32_t flags; Rgba topLeft, topRight; };
    // The diagonal flip swaps the top-right and bottom-left quadrants and is applied before the
    // others. With D | H the top row first becomes red, blue and is then mirrored to blue, red;
    // mirroring first would give green, white.
    const Case cases[] = {{0, kRed, kGreen},   {H, kGreen, kRed},  {V, kBlue, kWhite},
                          {D, kRed, kBlue},    {D | H, kBlue, kRed}, {H | V, kWhite, kBlue}};
    for (const Case& c : cases) {
        // Bit 0x10000000 is set in every case and must change nothing: left in the number, it
        // would no longer name tile 1.
        layer.gids = {1u | c.flags | 0x10000000u};
        Shot();  // the tile covers logical pixels 640..704 × 296..360
        // The tile is 64 pixels wide, so each quadrant is 32 and these points, 16 and 48 pixels
        // in, are the centres of the top two.
        EXPECT_TRUE(Near(Pixel(656, 312), c.topLeft)) << std::hex << c.flags;
        EXPECT_TRUE(Near(Pixel(688, 312), c.topRight)) << std::hex << c.flags;
    }
}

TEST_F(RenderTest, ARepeatingBackgroundFillsTheWidth) {
    auto& bg = h.Create("Fondo").AddComponent<BackgroundLayer>();
    bg.sprite = red;
    Shot();
    // The unrepeated picture covers only columns 608..672, so red close to both screen edges needs
    // copies on each side.
    EXPECT_TRUE(Near(Pixel(3, 360), kRed));
    EXPECT_TRUE(Near(Pixel(1276, 360), kRed));
    // Row 300 lies above the picture's top row of 328: the repeat goes sideways only.
    EXPECT_TRUE(Near(Pixel(640, 300), kBlack));
    bg.repeatX = false;
    Shot();
    EXPECT_TRUE(Near(Pixel(3, 360), kBlack));
}

TEST_F(RenderTest, ParticlesAndLightsDrawWhereTheyAre) {
    auto& e = h.Create("Chispas", {-3, 0}).AddComponent<ParticleEmitter>();
    e.playOnStart = false;
    // With no speed, and equal start and end values for size and colour, the particle's look does
    // not depend on its age.
    e.speed = 0;
    e.startSize = e.endSize = 0.5f;
    e.startColor = e.endColor = {1, 1, 0, 1};
    // Without additive blending the particle's own colour is what arrives on screen.
    e.additive = false;
    e.lifetime = 10;
    e.Emit(1);
    auto& light = h.Create("Luz", {3, 0}).AddComponent<Light2D>();
    light.color = {1, 1, 1, 1};
    light.radius = 1;
    Shot();
    EXPECT_TRUE(Near(Pixel(640 - 192, 360), Rgba{255, 255, 0}));
    // A radius of 1 is 64 pixels, so the second sample, 50 pixels out, is still inside the light.
    // It must be less than half as bright, which a flat disc would fail.
    const Rgba centre = Pixel(640 + 192, 360), rim = Pixel(640 + 192 + 50, 360);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(rim.r, centre.r / 2);
}

TEST_F(RenderTest, InterfaceImagesDrawInTheirRectanglesWithTheirFill) {
    GameObject& canvas = h.Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& bar = h.Create("Barra", {}, &canvas);
    auto& rect = bar.AddComponent<UiRect>();
    // Anchor and pivot at the top-left make the offset the bar's top-left corner, with y pointing
    // down: the bar covers 100..300 × 100..140, and half a fill ends at x = 200.
    rect.anchor = rect.pivot = {0, 0};
    rect.offset = {100, 100};
    rect.size = {200, 40};
    auto& image = bar.AddComponent<Image>();
    image.color = {0, 1, 0, 1};
    image.fill = 0.5f;
    Shot();
    EXPECT_TRUE(Near(Pixel(110, 120), kGreen));
    EXPECT_TRUE(Near(Pixel(190, 120), kGreen));
    EXPECT_TRUE(Near(Pixel(210, 120), kBlack));  // beyond the filled half
    // The pivot is the left edge, so the bar shrinks towards x = 100 and ends at 100 + 200·0.25 =
    // 150. The full fill set next leaves the scale as the only thing that shortens it.
    bar.setLocalScale({0.25f, 1, 1});             // a bar scaled in x about its pivot
    image.fill = 1;
    Shot();
    EXPECT_TRUE(Near(Pixel(140, 120), kGreen));
    EXPECT_TRUE(Near(Pixel(160, 120), kBlack));
}

TEST_F(RenderTest, LabelsDrawUtf8TextInTheirColourInsideTheirRectangle) {
    GameObject& canvas = h.Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& o = h.Create("Texto", {}, &canvas);
    // The rectangle is centred on the screen, covering 240..1040 × 310..410, which is the area
    // measured below.
    o.AddComponent<UiRect>().size = {800, 100};
    auto& label = o.AddComponent<Label>();
    label.text = "¡Año de la canción, ñandú!";
    label.fontSize = 40;
    // With the shadow off, the letters are all that the label draws.
    label.shadow = false;
    label.color = {1, 0, 0, 1};
    Shot();
    auto bright = [this](int x0, int y0, int x1, int y1, Uint8 Rgba::*ch) { return Bright(x0, y0, x1, y1, ch); };
    const int sentence = bright(240, 310, 1040, 410, &Rgba::r);
    EXPECT_GT(sentence, 2000);  // the letters, in red
    // Pure red text has no green, so any green here would mean that the label's colour was not
    // applied.
    EXPECT_EQ(bright(240, 310, 1040, 410, &Rgba::g), 0);
    EXPECT_EQ(bright(0, 0, 1280, 300, &Rgba::r), 0);  // nothing outside the rectangle
    // The same label gets a shorter text: if the old picture were still shown, the red would not
    // fall below a third.
    label.text = "Año";
    Shot();
    const int word = bright(240, 310, 1040, 410, &Rgba::r);
    EXPECT_GT(word, 300);
    EXPECT_LT(word, sentence / 3);
}

TEST_F(RenderTest, LightTextOnALightPanelIsRimmedWithDarkInk) {
    GameObject& canvas = h.Create("Canvas");
    canvas.AddComponent<Canvas>();
    GameObject& panel = h.Create("Panel", {}, &canvas);
    panel.AddComponent<UiRect>().size = {800, 100};
    // The sand is about (217, 158, 102), neither above 240 nor below 60 in every channel, so it
    // counts as neither letter nor ink. The panel also hides the black background, which would
    // otherwise count as ink.
    panel.AddComponent<Image>().color = {0.85f, 0.62f, 0.4f, 1};  // the shop's sand
    GameObject& o = h.Create("Texto", {}, &panel);
    o.AddComponent<UiRect>().size = {800, 100};
    auto& label = o.AddComponent<Label>();
    label.text = "Life +1";
    label.fontSize = 40;
    Shot();
    int ink = 0, letters = 0;
    for (int y = 310; y < 410; ++y)
        for (int x = 240; x < 1040; ++x) {
            const Rgba c = Pixel(x, y);
            // Each comparison adds 0 or 1, so both totals are numbers of pixels.
            ink += c.r < 60 && c.g < 60 && c.b < 60;
            letters += c.r > 240 && c.g > 240 && c.b > 240;
        }
    EXPECT_GT(letters, 500);
    EXPECT_GT(ink, letters / 2);  // every letter stands in its own dark rim
}

TEST_F(RenderTest, APresenterThatDrawsEveryFrameShowsTheSame) {
    SdlPresenterOptions options;
    options.headless = true;
    auto eager = CreateSdlPresenter(h.engine(), options);
    ASSERT_NE(eager, nullptr);
    // The fixture's pointer is redirected before the move, since `eager` is empty afterwards. Shot
    // and Pixel must work with the new presenter; the engine takes ownership of it.
    presenter = static_cast<SdlPresenter*>(eager.get());
    h.engine().setPresenter(std::move(eager));
    auto& s = Sprite("Mitades", halves);
    s.flipX = true;
    Shot();
    EXPECT_TRUE(Near(Pixel(kLeftX, kMidY), kBlue));
    EXPECT_TRUE(Near(Pixel(kRightX, kMidY), kGreen));
}

TEST_F(RenderTest, AScreenshotIsTheLogicalFrame) {
    Sprite("Rojo", red);
    Shot();  // asserts the 1280×720 size
    EXPECT_TRUE(Near(Pixel(640, 360), kRed));
    // The folder does not exist, so saving must report failure through its result.
    EXPECT_FALSE(presenter->SaveScreenshot(h.engine(), (h.dataDir() / "no/such/folder/shot.png").string()));
}

}  // namespace
}  // namespace lumbre
