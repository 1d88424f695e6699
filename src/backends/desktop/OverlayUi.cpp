/*
 * Supplies the building blocks of the screens made in code: a canvas that outlives scene loads,
 * and boxes and labels placed under a parent through MakePlaced. LoadOverlayArt collects the
 * pictures once, and the Dress functions put them on boxes that already exist. A missing picture
 * is an empty handle and not an error, so a box then keeps its plain look.
 */
#include "backends/desktop/OverlayUi.hpp"

#include "engine/data/SpriteSheet.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre::desktop {

namespace {
// The frames of a sheet, none when the sheet cannot be read.
data::SpriteSheet SheetOrNone(const data::AssetFiles& files, const std::string& sheet) {
    // An unreadable sheet becomes an empty one, so each FrameOf on it gives an empty handle. The
    // two sheets are read separately, and losing one does not affect the other.
    try {
        return data::ReadSpriteSheet(files, sheet);
    } catch (const std::exception&) {
        return {};
    }
}

SpriteRef FrameOf(const data::SpriteSheet& sheet, const std::string& frame) {
    const auto it = sheet.frames.find(frame);
    return it == sheet.frames.end() ? nullptr : it->second;
}

GameObject& MakePlaced(World& world, GameObject& parent, std::string name, const OverlayPlace& place) {
    GameObject& o = world.CreateObject(std::move(name), &parent);
    auto& rect = o.AddComponent<UiRect>();
    rect.anchor = place.anchor;
    rect.pivot = place.pivot;
    rect.offset = place.offset;
    rect.size = place.size;
    return o;
}
}  // namespace

OverlayArt LoadOverlayArt(const std::filesystem::path& assets) {
    const data::AssetFiles files(assets);
    const data::SpriteSheet overlay = SheetOrNone(files, "sprites/overlay");
    const data::SpriteSheet ui = SheetOrNone(files, "sprites/ui");
    // The order must follow the members of OverlayArt: notice, panel, screen, track, fill, button,
    // buttonPressed.
    return {FrameOf(overlay, "notice"),         FrameOf(overlay, "advert_panel"), FrameOf(overlay, "advert_screen"),
            FrameOf(overlay, "progress_track"), FrameOf(overlay, "progress_fill"), FrameOf(ui, "button_wide_normal"),
            FrameOf(ui, "button_wide_pressed")};
}

void DressOverlayBox(GameObject& box, const SpriteRef& picture, int border) {
    if (!picture) return;
    // With a picture, the box must already have an Image, as those from MakeOverlayBox do.
    auto& image = *box.GetComponent<Image>();
    image.sprite = picture;
    image.fit = ImageFit::NineSlice;
    image.border = border;
    // White replaces the flat colour the box was made with, so that it does not tint the picture.
    image.color = {1, 1, 1, 1};
}

void DressNoticeBox(World& world, GameObject& box, const OverlayArt& art, Color accent) {
    constexpr int kBorder = 6;          // art pixels: the notice picture's rounded corners
    constexpr float kBandWidth = 8;     // logical pixels
    if (art.notice) {
        DressOverlayBox(box, art.notice, kBorder);
        return;
    }
    // The band copies the box's height at this moment, so the box needs its final size before the
    // call.
    const float height = box.GetComponent<UiRect>()->size.y;
    MakeOverlayBox(world, box, "Franja", {{0, 0.5f}, {0, 0.5f}, {}, {kBandWidth, height}}, accent);
}

GameObject& MakeOverlayCanvas(World& world, std::string name, int sortingOrder) {
    GameObject& o = world.CreateObject(std::move(name));
    o.AddComponent<Canvas>().sortingOrder = sortingOrder;
    // No scene load removes the canvas; whoever made it must destroy it.
    world.DontDestroyOnLoad(o);
    return o;
}

GameObject& MakeOverlayBox(World& world, GameObject& parent, std::string name, const OverlayPlace& place, Color color) {
    GameObject& o = MakePlaced(world, parent, std::move(name), place);
    o.AddComponent<Image>().color = color;
    return o;
}

Label& MakeOverlayText(World& world, GameObject& parent, std::string name, const OverlayPlace& place,
                       std::string text, int fontSize, Color color, bool bold) {
    auto& label = MakePlaced(world, parent, std::move(name), place).AddComponent<Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    return label;
}

}  // namespace lumbre::desktop
