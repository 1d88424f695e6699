#pragma once
// Pressing interface buttons at logical screen points (1280×720, y down): what the app does with
// clicks and what input scripts do with `press <name>`.

#include <optional>
#include <string_view>

#include "engine/Engine.hpp"
#include "platform/Math.hpp"
#include "platform/Ui.hpp"

namespace lumbre::engine {

/// The topmost shown, enabled button under the point that answers a click (interactable, or
/// locked with a reason to tell), or null.
Button* ButtonAt(Engine& engine, Vec2 point);
/// Chooses the topmost answering button under the point; false when there is none.
bool ClickAt(Engine& engine, Vec2 point);
/// The centre of the shown button on the object of that name, in logical pixels.
std::optional<Vec2> ButtonCentre(Engine& engine, std::string_view objectName);

}  // namespace lumbre::engine
