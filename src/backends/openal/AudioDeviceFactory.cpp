/*
 * Picks the sound backend: OpenAL unless muting is asked for, and otherwise, or when opening
 * fails, a silent device that still times its voices.
 */
#include "backends/openal/AudioDeviceFactory.hpp"

#include "backends/openal/MutedDevice.hpp"
#include "backends/openal/OpenAlDevice.hpp"
#include "engine/Engine.hpp"

namespace lumbre::engine {

std::unique_ptr<AudioDevice> CreateAudioDevice(Engine& engine, bool muted) {
    const std::filesystem::path& assets = engine.options().assetsDir;
    if (!muted) {
        std::string error;
        if (auto device = openal::OpenAlDevice::Open(assets, engine.log(), error)) return device;
        engine.log().Write("audio: " + error + ", the game runs muted");
    }
    // The lambda holds the engine by reference, so the engine must outlive the device.
    return std::make_unique<openal::MutedDevice>(assets, engine.log(), [&engine] { return engine.realMicros(); });
}

}  // namespace lumbre::engine
