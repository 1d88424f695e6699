#pragma once
// UTF-8 text drawn with SDL2_ttf in DejaVu Sans (regular and bold), found through fontconfig.
// Each distinct text is rendered once, white on transparent, and kept while it is in use; the
// label's colour tints it when drawn.

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "backends/sdl/Texture.hpp"
#include "platform/Services.hpp"
#include "platform/Ui.hpp"

namespace lumbre::sdl {

/// The font file fontconfig picks for a family and weight ("" when there is none).
std::string FindFontFile(const std::string& family, bool bold);

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, Log& log);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// The texture of a text wrapped at `wrapWidth` pixels (0 = only at "\n"); empty for an
    /// empty text or without fonts.
    const Texture& Get(const std::string& text, int size, bool bold, TextAlign align, int wrapWidth);
    /// Called once a frame: drops the textures of texts not drawn for a while.
    void EndFrame();

private:
    TTF_Font* Font(int size, bool bold);

    using Key = std::tuple<std::string, int, bool, TextAlign, int>;
    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
    };
    SDL_Renderer* renderer_;
    Log& log_;
    std::string files_[2];  // regular, bold
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> texts_;
    std::uint64_t frame_ = 0;
    Texture none_;
};

}  // namespace lumbre::sdl
