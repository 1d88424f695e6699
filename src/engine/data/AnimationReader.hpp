#pragma once
// Animation state machines (assets/anim/<name>.json; format in docs/formats.md).

#include <functional>
#include <string>

#include "engine/AnimationData.hpp"

namespace lumbre::data {

/// Finds a sprite by "<sheet>#<frame>"; fills `error` when there is none.
using SpriteLookup = std::function<SpriteRef(const std::string& name, std::string& error)>;

/// Parses and checks a state machine: every state, parameter and frame it names must exist.
/// Throws DataError naming the file and the key.
AnimationData ReadAnimation(const std::string& path, const std::string& text, const SpriteLookup& sprites);

}  // namespace lumbre::data
