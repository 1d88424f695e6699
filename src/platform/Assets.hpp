#pragma once
// Handles to the game's data: templates, sprite frames, sound clips and animation files.
// Loaded once and shared; a handle is empty when the data named nothing.

#include <memory>
#include <string>

#include "platform/Math.hpp"

namespace lumbre {

struct ObjectDesc;  // the object tree of a template, held by the engine's loaders

/// A template: a scene-object tree held as level data, copied by World::Instantiate.
struct Prefab {
    std::string path;                        // e.g. "prefabs/coin.json"
    std::shared_ptr<const ObjectDesc> desc;  // null = no template
    explicit operator bool() const { return static_cast<bool>(desc); }
};

/// One frame of a sprite sheet.
struct SpriteFrame {
    std::string sheet;  // "sprites/heroine_lumi"
    std::string frame;  // "idle_0"
    std::string image;  // "sprites/heroine_lumi.png"
    int x = 0, y = 0, w = 0, h = 0;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 16;
};
using SpriteRef = std::shared_ptr<const SpriteFrame>;

/// A sound clip (WAV or OGG) named by its path; the audio backend decodes it on first use.
struct AudioClip {
    std::string path;  // "sounds/coin.wav"
    bool stream = false;  // music files are streamed
};
using AudioClipRef = std::shared_ptr<const AudioClip>;

struct AnimationData;  // a parsed animation state machine, defined by the engine
using AnimationRef = std::shared_ptr<const AnimationData>;

}  // namespace lumbre
