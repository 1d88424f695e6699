// Which interface pictures are drawn with a full-screen backdrop at the art's resolution: only
// where that leaves the screen as it was (pictures at exactly the art's scale on its grid that
// nothing left at the window's resolution covers from below), and only when there is a backdrop.

#include <gtest/gtest.h>

#include "backends/sdl/UiRenderer.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

constexpr float kArtScale = 4;

struct Piece {
    const char* name;
    engine::UiBox box;
    int spriteW = 0, spriteH = 0;  // 0 = text, not a picture
};

struct Screen {
    const char* name;
    std::vector<Piece> pieces;
    std::vector<std::string> backdrop;  // in drawing order
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.name; }

class Backdrop : public ::testing::TestWithParam<Screen> {};

TEST_P(Backdrop, TakesOnlyPicturesThatLookTheSameDrawnFirst) {
    test::Harness h(test::HarnessOptions::Bare());
    std::vector<engine::UiElement> elements;
    for (const Piece& p : GetParam().pieces) {
        GameObject& o = h.Create(p.name);
        if (p.spriteW > 0) {
            auto frame = std::make_shared<SpriteFrame>();
            frame->w = p.spriteW;
            frame->h = p.spriteH;
            o.AddComponent<Image>().sprite = frame;
        } else {
            o.AddComponent<Label>().text = p.name;
        }
        elements.push_back({&o, p.box});
    }
    const std::size_t n = sdl::UiRenderer::SplitBackdrop(elements, kArtScale);
    std::vector<std::string> backdrop;
    for (std::size_t i = 0; i < n; ++i) backdrop.push_back(elements[i].object->name());
    EXPECT_EQ(backdrop, GetParam().backdrop);
    EXPECT_EQ(elements.size(), GetParam().pieces.size());
}

const engine::UiBox kScreen{0, 0, 1280, 720};

INSTANTIATE_TEST_SUITE_P(
    Screens, Backdrop,
    ::testing::Values(
        Screen{"AMenu",
               {{"Cielo", kScreen, 320, 180},
                {"Colinas", kScreen, 320, 180},
                {"Boton", {448, 368, 384, 120}, 96, 30},
                {"TextoBoton", {448, 368, 384, 120}},
                {"Icono", {1196, 36, 48, 48}, 12, 12}},
               {"Cielo", "Colinas", "Boton", "Icono"}},
        Screen{"APictureOverEarlierTextStaysOverIt",
               {{"Cielo", kScreen, 320, 180},
                {"Colinas", kScreen, 320, 180},
                {"Texto", {100, 100, 200, 40}},
                {"Encima", {120, 100, 48, 48}, 12, 12},
                {"Aparte", {600, 100, 48, 48}, 12, 12}},
               {"Cielo", "Colinas", "Aparte"}},
        Screen{"OneFullScreenPictureIsNoBackdrop",
               {{"Cielo", kScreen, 320, 180}, {"Boton", {448, 368, 384, 120}, 96, 30}},
               {}},
        Screen{"TextFirstIsNoBackdrop",
               {{"Titulo", {0, 0, 200, 40}}, {"Cielo", kScreen, 320, 180}, {"Colinas", kScreen, 320, 180}},
               {}},
        Screen{"StretchedOrOffTheGridStays",
               {{"Cielo", kScreen, 320, 180},
                {"Colinas", kScreen, 320, 180},
                {"Estirado", {400, 400, 100, 40}, 16, 16},
                {"Desplazado", {401, 200, 48, 48}, 12, 12}},
               {"Cielo", "Colinas"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre
