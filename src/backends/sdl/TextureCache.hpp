#pragma once
// Pictures loaded from the assets folder once and kept, with their alpha coverage, plus the few
// textures the renderer makes itself: plain white, a soft radial glow for lights and a disc for
// the touch controls.

#include <filesystem>
#include <string>
#include <unordered_map>

#include "backends/sdl/AlphaCoverage.hpp"
#include "backends/sdl/Texture.hpp"
#include "platform/Services.hpp"

namespace lumbre::sdl {

class TextureCache {
public:
    TextureCache(SDL_Renderer* renderer, std::filesystem::path assetsDir, Log& log);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The picture at a path inside the assets folder; empty (said once in the log) when it cannot be read.
    const Texture& Get(const std::string& image);
    /// Which parts of that picture are opaque or clear (loading it if needed); unknown when it cannot
    /// be read, and on SDL's software renderer. That renderer draws a quad as a scaled copy rounded
    /// from the quad's own edges, rounded otherwise when it does not blend, so a picture drawn in
    /// parts or unblended there could move by a pixel.
    const AlphaCoverage& Coverage(const std::string& image);
    const Texture& white() const { return white_; }
    const Texture& glow() const { return glow_; }
    const Texture& disc() const { return disc_; }

private:
    Texture Make(int size, float (*alphaAt)(float distance), SDL_ScaleMode scaling);

    SDL_Renderer* renderer_;
    bool exactQuads_;  // whether the renderer draws any quad as the same part of the whole
    std::filesystem::path assetsDir_;
    Log& log_;
    struct Picture {
        Texture texture;
        AlphaCoverage coverage;
    };
    Picture& Load(const std::string& image);

    std::unordered_map<std::string, Picture> images_;
    Texture white_, glow_, disc_;
};

}  // namespace lumbre::sdl
