#pragma once
// The desktop stand-ins' own screens, built in code from the engine's interface components:
// a canvas above the game kept across scene loads, plain boxes and text labels placed as the
// scene files place them (logical screen 1280×720, y down).

#include <filesystem>
#include <string>

#include "platform/Assets.hpp"
#include "platform/Math.hpp"

namespace lumbre {
class GameObject;
class Label;
class World;
}  // namespace lumbre

namespace lumbre::desktop {

/// The stand-ins' shared look: a light frame around a dark panel, a gold title, pale text, blue buttons.
namespace overlay_colors {
inline constexpr Color kFrame{0.78f, 0.8f, 0.88f, 1};
inline constexpr Color kPanel{0.1f, 0.12f, 0.19f, 1};
inline constexpr Color kTitle{1.0f, 0.886f, 0.478f, 1};
inline constexpr Color kText{0.88f, 0.9f, 0.95f, 1};
inline constexpr Color kButton{0.22f, 0.46f, 0.86f, 1};
}  // namespace overlay_colors

/// Where a box sits in its parent's rectangle (see UiRect).
struct OverlayPlace {
    Vec2 anchor{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 offset{};
    Vec2 size{100, 100};
};

/// The stand-ins' pictures from the game's own art (sprites/overlay and the menus' buttons); a
/// handle stays empty where the assets folder lacks it, and its box is then drawn plain.
struct OverlayArt {
    SpriteRef notice, panel, screen, track, fill, button, buttonPressed;
};
OverlayArt LoadOverlayArt(const std::filesystem::path& assets);
/// Gives a box its nine-sliced picture (`border` art pixels kept at each edge); without one the
/// box keeps its plain colour.
void DressOverlayBox(GameObject& box, const SpriteRef& picture, int border);
/// Gives a message box the notice picture; without the art, a plain `accent` band down its left edge.
void DressNoticeBox(World& world, GameObject& box, const OverlayArt& art, Color accent);

/// A new top-level canvas drawn over every canvas of the scenes, kept across scene loads.
GameObject& MakeOverlayCanvas(World& world, std::string name, int sortingOrder);
/// A plain box of one colour.
GameObject& MakeOverlayBox(World& world, GameObject& parent, std::string name, const OverlayPlace& place, Color color);
/// A text label without a box of its own.
Label& MakeOverlayText(World& world, GameObject& parent, std::string name, const OverlayPlace& place,
                       std::string text, int fontSize, Color color = {1, 1, 1, 1}, bool bold = true);

}  // namespace lumbre::desktop
