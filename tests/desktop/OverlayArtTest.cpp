// The desktop stand-ins wear the game's own pixel art: the shipped notice, toast and advert pictures are
// found and nine-sliced onto their boxes, the advert still says plainly that it is a test, and an
// assets folder without the art leaves plain boxes instead of failing.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "backends/desktop/DesktopAdverts.hpp"
#include "backends/desktop/DesktopNotices.hpp"
#include "backends/desktop/DesktopNotifications.hpp"
#include "backends/desktop/OverlayUi.hpp"
#include "backends/headless/RecordedNotices.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

/// The picture on a shown object's image, as "<sheet>#<frame>", or "" for a plain box.
std::string PictureOf(engine::Engine& engine, const char* name) {
    GameObject* o = engine.Find(name);
    if (!o) return "missing " + std::string(name);
    const auto* image = o->GetComponent<Image>();
    if (!image || !image->sprite || image->fit != ImageFit::NineSlice) return "";
    return image->sprite->sheet + "#" + image->sprite->frame;
}

TEST(OverlayArt, NoticesAndTheAdvertStandInAreDrawnWithTheShippedArt) {
    headless::CapturedLog log;
    headless::RecordedNotices recorded;
    headless::FakeClock clock;
    const auto history =
        std::filesystem::path(::testing::TempDir()) / ("overlay_adverts_" + std::to_string(::getpid()) + ".txt");
    std::filesystem::remove(history);
    desktop::DesktopAdverts adverts{log, recorded, clock, history};
    Harness h;
    desktop::DesktopNotices notices{h.log()};
    h.clock().Set(DateTime{2026, 6, 15, 10, 0, 0});
    desktop::DesktopNotifications notifications{h.dataDir() / "notifications.json", h.clock(), h.log(), h.notices()};
    h.engine().addFrameService(notices);
    h.engine().addFrameService(notifications);
    h.engine().addFrameService(adverts);
    h.settings().SetInt("idIdioma", 2);

    notices.Show("Captura guardada", "Screenshot saved");
    notifications.Schedule({"Vuelve", "Te esperamos", "", "", DateTime{2026, 6, 15, 10, 0, 1}, ""}, "channel_id");
    adverts.Initialize("0000000", true);
    adverts.Show("rewardedVideo");
    h.RunSeconds(1.5);

    EXPECT_EQ(PictureOf(h.engine(), "Caja"), "sprites/overlay#notice");
    EXPECT_EQ(PictureOf(h.engine(), "Aviso"), "sprites/overlay#notice");
    EXPECT_EQ(h.engine().Find("Franja"), nullptr);  // the picture carries its own band
    EXPECT_EQ(PictureOf(h.engine(), "Panel"), "sprites/overlay#advert_panel");
    EXPECT_EQ(PictureOf(h.engine(), "Pantalla"), "sprites/overlay#advert_screen");
    EXPECT_EQ(PictureOf(h.engine(), "BotonCerrarAnuncio"), "sprites/ui#button_wide_normal");
    EXPECT_EQ(h.engine().Find("Titulo")->GetComponent<Label>()->text, "TEST ADVERT");
    EXPECT_EQ(h.engine().Find("ModoDePrueba")->GetComponent<Label>()->text, "Test mode");
    std::filesystem::remove(history);
}

TEST(OverlayArt, AFolderWithoutTheArtGivesPlainBoxes) {
    const auto empty = std::filesystem::path(::testing::TempDir()) / ("no_art_" + std::to_string(::getpid()));
    std::filesystem::create_directories(empty);
    const desktop::OverlayArt art = desktop::LoadOverlayArt(empty);
    EXPECT_FALSE(art.notice || art.panel || art.screen || art.track || art.fill || art.button || art.buttonPressed);
    Harness h;
    GameObject& canvas = desktop::MakeOverlayCanvas(h.engine(), "Lienzo", 1);
    GameObject& box = desktop::MakeOverlayBox(h.engine(), canvas, "Caja", {}, {0.1f, 0.1f, 0.1f, 1});
    box.GetComponent<UiRect>()->size = {900, 64};
    desktop::DressNoticeBox(h.engine(), box, art, {1, 0.5f, 0.3f, 1});
    EXPECT_EQ(box.GetComponent<Image>()->sprite, nullptr);
    EXPECT_FLOAT_EQ(box.GetComponent<Image>()->color.r, 0.1f);
    GameObject* band = h.FindAnywhere("Franja");
    ASSERT_NE(band, nullptr);  // the plain look keeps its accent band
    EXPECT_FLOAT_EQ(band->GetComponent<UiRect>()->size.y, 64);
    std::filesystem::remove_all(empty);
}

}  // namespace
}  // namespace lumbre::test
