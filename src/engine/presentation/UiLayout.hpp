#pragma once
// Lays out the screen-space interface. Canvases go by sortingOrder (scene order on ties), each
// tree depth first, so a later element draws over an earlier one and gets pointer presses first.
// Logical screen 1280×720, y down, origin top-left.

#include <vector>

#include "engine/Engine.hpp"
#include "engine/presentation/UiElement.hpp"
#include "platform/Math.hpp"
#include "platform/Ui.hpp"

namespace lumbre::engine {

constexpr int kLogicalWidth = 1280;
constexpr int kLogicalHeight = 720;

/// The rectangle of `rect` on an object of local scale `scale` inside its parent's rectangle.
UiBox Place(const UiRect& rect, Vec3 scale, const UiBox& parent);

/// Every shown object under a shown canvas, in drawing order, with its rectangle. An object
/// without a UiRect takes its parent's rectangle. A copy of the engine's kept layout
/// (`Engine::uiLayout`), so it stays valid whatever the caller changes next.
std::vector<UiElement> LayoutUi(Engine& engine);

}  // namespace lumbre::engine
