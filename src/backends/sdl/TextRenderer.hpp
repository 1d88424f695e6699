#pragma once
// UTF-8 text drawn with SDL2_ttf in DejaVu Sans (regular and bold), found through fontconfig.
// Each distinct text is rendered once, white on transparent (optionally rimmed with dark ink),
// and kept while it is in use; the label's colour tints it when drawn.

#include <SDL2/SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "backends/sdl/Texture.hpp"
#include "platform/Services.hpp"
#include "platform/Ui.hpp"

namespace lumbre::sdl {

/// A text broken into lines at words: byte ranges of the text (without the spaces at a break or
/// at the start of a paragraph) with their widths, the distance between two lines and the block's
/// height.
struct TextLayout {
    struct Line {
        std::size_t begin = 0, end = 0;
        int width = 0;
    };
    std::vector<Line> lines;
    int lineSkip = 0;
    int height = 0;
};

/// The font file fontconfig picks for a family and weight ("" when there is none).
std::string FindFontFile(const std::string& family, bool bold);

class TextRenderer {
public:
    TextRenderer(SDL_Renderer* renderer, Log& log);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    /// The texture of a text wrapped at `wrapWidth` pixels (0 = only at "\n"); empty for an
    /// empty text or without fonts. With `outlinePx` > 0 the letters stand in a dark rim that
    /// wide, and the texture is that much larger on every side. A `fleeting` text (a line being
    /// typed, one letter longer each time) is dropped as soon as a frame goes by without it.
    const Texture& Get(const std::string& text, int size, bool bold, TextAlign align, int wrapWidth,
                       int outlinePx = 0, bool fleeting = false);
    /// The lines of a text wrapped at `wrapWidth` pixels (0 = only at "\n"), at words; a word
    /// wider than the whole line stands alone on its line.
    const TextLayout& Layout(const std::string& text, int size, bool bold, int wrapWidth);
    /// Called once a frame: drops the textures and layouts of texts not drawn for a while.
    void EndFrame();
    /// How many text textures are kept.
    std::size_t keptTexts() const { return texts_.size(); }

private:
    TTF_Font* Font(int size, bool bold);
    static TextLayout Wrap(TTF_Font* font, std::string_view text, int wrapWidth);

    using Key = std::tuple<std::string, int, bool, TextAlign, int, int>;
    struct Entry {
        Texture texture;
        std::uint64_t lastUsed = 0;
        std::uint64_t keepFrames = 0;  // dropped once this many frames pass without it
    };
    SDL_Renderer* renderer_;
    Log& log_;
    std::string files_[2];  // regular, bold
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::map<Key, Entry> texts_;
    struct LayoutEntry {
        TextLayout layout;
        std::uint64_t lastUsed = 0;
    };
    std::map<Key, LayoutEntry> layouts_;
    TextLayout noLayout_;
    std::uint64_t frame_ = 0;
    Texture none_;
};

}  // namespace lumbre::sdl
