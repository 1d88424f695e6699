/*
 * Turns strings into white textures, optionally rimmed in ink, and into measured line breaks, and
 * caches both so that a text repeated from frame to frame is worked out once. Get and Layout look
 * a request up by its whole set of parameters and do the work only on a miss, taking fonts that
 * are opened at first use and stay open until the destructor. Both stamp the entry they hand out
 * with the current frame number. EndFrame advances that number and drops entries whose stamp is
 * too old, so it belongs once at the end of every frame.
 */
#include "backends/sdl/TextRenderer.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>

namespace lumbre::sdl {

namespace {

constexpr const char* kFamily = "DejaVu Sans";
constexpr std::uint64_t kKeepFrames = 120;  // a text not drawn for this many frames is dropped
constexpr std::uint64_t kKeepFleetingFrames = 2;  // a fleeting text is dropped the frame after its last

// The rim's ink: near black with a touch of the palette's warm outline colour. Tinted by a
// label's colour it stays dark.
constexpr SDL_Color kOutlineInk{28, 15, 13, 242};

// The white letters over copies of themselves in ink, moved `o` pixels every way: a rim that is
// drawn once per text rather than every frame.
SDL_Surface* WithOutline(SDL_Surface* letters, int o) {
    // One rim width is added on each side, so letters 40 wide with `o` = 2 need a surface 44 wide.
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, letters->w + 2 * o, letters->h + 2 * o, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    SDL_FillRect(out, nullptr, SDL_MapRGBA(out->format, 0, 0, 0, 0));
    SDL_SetSurfaceBlendMode(letters, SDL_BLENDMODE_BLEND);
    SDL_SetSurfaceColorMod(letters, kOutlineInk.r, kOutlineInk.g, kOutlineInk.b);
    SDL_SetSurfaceAlphaMod(letters, kOutlineInk.a);
    // Steps of `o` give the offsets 0, o and 2o on each axis: eight ink copies around the centre,
    // which is skipped because the white letters go there. `o` must be positive, or the loops
    // would never advance.
    for (int dy = 0; dy <= 2 * o; dy += o)
        for (int dx = 0; dx <= 2 * o; dx += o) {
            if (dx == o && dy == o) continue;
            SDL_Rect at{dx, dy, letters->w, letters->h};
            SDL_BlitSurface(letters, nullptr, out, &at);
        }
    // The modulation stays on the surface, so without this reset the centre copy would be drawn in
    // ink too.
    SDL_SetSurfaceColorMod(letters, 255, 255, 255);
    SDL_SetSurfaceAlphaMod(letters, 255);
    SDL_Rect centre{o, o, letters->w, letters->h};
    SDL_BlitSurface(letters, nullptr, out, &centre);
    return out;
}

int WrapAlign(TextAlign a) {
    switch (a) {
        case TextAlign::Left: return TTF_WRAPPED_ALIGN_LEFT;
        case TextAlign::Center: return TTF_WRAPPED_ALIGN_CENTER;
        case TextAlign::Right: return TTF_WRAPPED_ALIGN_RIGHT;
    }
    return TTF_WRAPPED_ALIGN_LEFT;
}

}  // namespace

std::string FindFontFile(const std::string& family, bool bold) {
    std::string file;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* path = nullptr;
        FcChar8* matchedFamily = nullptr;
        // Fontconfig answers with the closest font it has, even from another family, so the match
        // counts only when the family name is the one asked for. Otherwise the result stays empty.
        if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
            FcPatternGetString(match, FC_FAMILY, 0, &matchedFamily) == FcResultMatch &&
            family == reinterpret_cast<const char*>(matchedFamily))
            file = reinterpret_cast<const char*>(path);
        // The path belongs to the match, which is why it was copied into `file` first.
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return file;
}

TextRenderer::TextRenderer(SDL_Renderer* renderer, Log& log) : renderer_(renderer), log_(log) {
    if (TTF_Init() != 0) log_.Write(std::string("presentation: no text, SDL_ttf failed: ") + TTF_GetError());
    files_[0] = FindFontFile(kFamily, false);
    files_[1] = FindFontFile(kFamily, true);
    for (const std::string& f : files_)
        if (f.empty()) log_.Write(std::string("presentation: fontconfig finds no ") + kFamily + " (install fonts-dejavu-core)");
}

TextRenderer::~TextRenderer() {
    // Textures need their renderer, so it must outlive this object. Fonts likewise have to be
    // closed before TTF_Quit.
    for (auto& [_, e] : texts_) SDL_DestroyTexture(e.texture.texture);
    for (auto& [_, f] : fonts_)
        if (f) TTF_CloseFont(f);
    TTF_Quit();
}

TTF_Font* TextRenderer::Font(int size, bool bold) {
    // The null entry goes in before the font is opened, so a failure is remembered and logged once
    // per size and weight instead of at every call.
    auto [it, added] = fonts_.try_emplace({size, bold}, nullptr);
    if (added && !files_[bold].empty()) {
        it->second = TTF_OpenFont(files_[bold].c_str(), size);
        if (!it->second) log_.Write("presentation: cannot open font " + files_[bold] + ": " + TTF_GetError());
    }
    return it->second;
}

const Texture& TextRenderer::Get(const std::string& text, int size, bool bold, TextAlign align, int wrapWidth,
                                 int outlinePx, bool fleeting) {
    if (text.empty() || size <= 0) return none_;
    // `fleeting` is not part of the key: the call that creates an entry settles how long it is
    // kept.
    Key key{text, size, bold, align, wrapWidth, std::max(outlinePx, 0)};
    if (auto it = texts_.find(key); it != texts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    TTF_Font* font = Font(size, bold);
    if (!font) return none_;
    // Alignment is state of the font, which texts of the same size and weight share, so it is set
    // before each rendering.
    TTF_SetFontWrappedAlign(font, WrapAlign(align));
    SDL_Surface* surface = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                                          static_cast<Uint32>(std::max(wrapWidth, 0)));
    if (!surface) return none_;
    if (outlinePx > 0) {
        SDL_Surface* rimmed = WithOutline(surface, outlinePx);
        SDL_FreeSurface(surface);
        surface = rimmed;
        if (!surface) return none_;
    }
    Texture t{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    SDL_FreeSurface(surface);
    if (!t) return none_;
    // The caller gets a reference into the cache; its texture is destroyed when EndFrame drops the
    // entry, so ask again each frame rather than keep it.
    return texts_.emplace(std::move(key), Entry{t, frame_, fleeting ? kKeepFleetingFrames : kKeepFrames})
        .first->second.texture;
}

const TextLayout& TextRenderer::Layout(const std::string& text, int size, bool bold, int wrapWidth) {
    if (size <= 0) return noLayout_;
    Key key{text, size, bold, TextAlign::Left, wrapWidth, 0};
    if (auto it = layouts_.find(key); it != layouts_.end()) {
        it->second.lastUsed = frame_;
        return it->second.layout;
    }
    TTF_Font* font = Font(size, bold);
    if (!font) return noLayout_;
    return layouts_.emplace(std::move(key), LayoutEntry{Wrap(font, text, wrapWidth), frame_}).first->second.layout;
}

TextLayout TextRenderer::Wrap(TTF_Font* font, std::string_view text, int wrapWidth) {
    TextLayout layout;
    layout.lineSkip = TTF_FontLineSkip(font);
    auto width = [&](std::size_t begin, std::size_t end) {
        const std::string part(text.substr(begin, end - begin));
        int w = 0, h = 0;
        TTF_SizeUTF8(font, part.c_str(), &w, &h);
        return w;
    };
    auto addLine = [&](std::size_t begin, std::size_t end) { layout.lines.push_back({begin, end, width(begin, end)}); };
    // Runs at least once, so an empty text still gives one empty line, and "a\n" gives two.
    for (std::size_t paragraph = 0;;) {
        const std::size_t paragraphEnd = std::min(text.find('\n', paragraph), text.size());
        // Greedy: a word goes on the line while the line, spaces before it included, still fits.
        // Spaces that open a paragraph do not indent it, as those at a break begin no line.
        std::size_t lineBegin = paragraph;
        while (lineBegin < paragraphEnd && text[lineBegin] == ' ') ++lineBegin;
        std::size_t lineEnd = lineBegin;
        for (std::size_t i = lineBegin; i < paragraphEnd;) {
            std::size_t wordEnd = i;
            while (wordEnd < paragraphEnd && text[wordEnd] == ' ') ++wordEnd;
            while (wordEnd < paragraphEnd && text[wordEnd] != ' ') ++wordEnd;
            // With 10 px letters and spaces and a width of 50, "aa bb cc" breaks into "aa bb"
            // (exactly 50 fits) and "cc". A word wider than the limit is not split: an empty line
            // always accepts it.
            if (wrapWidth > 0 && lineEnd > lineBegin && width(lineBegin, wordEnd) > wrapWidth) {
                addLine(lineBegin, lineEnd);
                lineBegin = i;
                while (lineBegin < paragraphEnd && text[lineBegin] == ' ') ++lineBegin;
            }
            lineEnd = wordEnd;
            i = wordEnd;
        }
        addLine(lineBegin, lineEnd);
        if (paragraphEnd == text.size()) break;
        paragraph = paragraphEnd + 1;
    }
    // Three lines with a skip of 20 and a font height of 18 give 2 * 20 + 18 = 58. There is always
    // a line, so the subtraction cannot wrap.
    layout.height = int(layout.lines.size() - 1) * layout.lineSkip + TTF_FontHeight(font);
    return layout;
}

void TextRenderer::EndFrame() {
    ++frame_;
    std::erase_if(texts_, [this](auto& kv) {
        // A fleeting text last drawn in frame 10 survives the step to 11 (1 < 2) and goes at the
        // step to 12.
        if (frame_ - kv.second.lastUsed < kv.second.keepFrames) return false;
        SDL_DestroyTexture(kv.second.texture.texture);
        return true;
    });
    std::erase_if(layouts_, [this](auto& kv) { return frame_ - kv.second.lastUsed >= kKeepFrames; });
}

}  // namespace lumbre::sdl
