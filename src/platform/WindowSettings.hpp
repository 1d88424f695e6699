#pragma once
// The game window as the player left it, in the settings store: read at start and followed while
// the game runs (the options and F11 write it; resizing the window by hand does too).

#include <string_view>

namespace lumbre::window_settings {

inline constexpr std::string_view kFullscreenKey = "pantallaCompleta";  // 1 = fullscreen
inline constexpr std::string_view kWidthKey = "ventanaAncho";           // window pixels, windowed
inline constexpr std::string_view kHeightKey = "ventanaAlto";

}  // namespace lumbre::window_settings
