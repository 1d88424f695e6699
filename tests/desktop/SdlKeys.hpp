#pragma once
// Key presses pushed into SDL's event queue, as the game's window receives them.

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstdint>

#include "support/Harness.hpp"

namespace lumbre::test {

inline void PushKey(std::uint32_t window, SDL_Scancode code, bool down, Uint16 modifiers = KMOD_NONE) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = window;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = code;
    e.key.keysym.mod = modifiers;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
}

/// Presses and releases a key, a couple of frames each.
inline void TapKey(Harness& h, std::uint32_t window, SDL_Scancode code, int frames = 2) {
    PushKey(window, code, true);
    h.RunFrames(frames);
    PushKey(window, code, false);
    h.RunFrames(frames);
}

}  // namespace lumbre::test
