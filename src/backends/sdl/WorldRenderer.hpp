#pragma once
// Draws the world as the camera sees it: background layers, tile layers, sprites, particles and
// lights, sorted by sorting layer, then sorting order, then scene order. 720 logical pixels show
// 2 × orthographicSize units.

#include <vector>

#include "backends/sdl/SpriteBatch.hpp"
#include "backends/sdl/TextureCache.hpp"
#include "engine/Engine.hpp"
#include "engine/presentation/CameraDirector.hpp"

namespace lumbre::sdl {

class WorldRenderer {
public:
    WorldRenderer(SpriteBatch& batch, TextureCache& textures) : batch_(batch), textures_(textures) {}
    void Draw(engine::Engine& engine, const engine::View& view);

private:
    struct Item {
        int layer = 0, order = 0;
        std::size_t sequence = 0;
        Component* component = nullptr;
    };
    void Collect(engine::Engine& engine);
    void DrawItem(Component& c);

    SpriteBatch& batch_;
    TextureCache& textures_;
    std::vector<Item> items_;
    engine::View view_;
    float pixelsPerUnit_ = 64;
};

}  // namespace lumbre::sdl
