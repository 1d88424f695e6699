#pragma once
// Choosing the engine's sound device.

#include <memory>

#include "engine/AudioDevice.hpp"

namespace lumbre::engine {

class Engine;

/// OpenAL Soft on the default sound device; the muted device when `muted` (headless runs) or when
/// no sound device opens (one log line, no error).
std::unique_ptr<AudioDevice> CreateAudioDevice(Engine& engine, bool muted);

}  // namespace lumbre::engine
