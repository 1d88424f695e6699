#pragma once
// The visual sandbox (assets/scenes/SandboxVisual.json) built in code: a camera, two background
// layers, a row of platforms, an animated heroine, a flipped and tinted copy of her, a spinning
// coin, a particle burst with a light, a Spanish title with accents and a button that replays
// the burst. Art comes from the caller, so tests can use generated pictures.

#include <functional>
#include <string>

#include "engine/Engine.hpp"

namespace lumbre::test {

struct SandboxArt {
    std::function<SpriteRef(const std::string& name)> sprite;        // "sprites/ui#panel"
    std::function<AnimationRef(const std::string& path)> animation;  // "anim/coin.json"
};

/// Builds the scene's objects (awake and live) into the engine.
void BuildSandboxVisual(engine::Engine& engine, const SandboxArt& art);

}  // namespace lumbre::test
