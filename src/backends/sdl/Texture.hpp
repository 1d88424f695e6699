#pragma once
// A texture with its size in pixels; owned by whoever made it (the caches).

#include <SDL2/SDL.h>

namespace lumbre::sdl {

struct Texture {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    explicit operator bool() const { return texture != nullptr; }
};

}  // namespace lumbre::sdl
