#pragma once
// The sound device of headless runs and of machines without a sound card: it plays nothing, but a
// voice sounds for as long as its clip would (its length from the file header, stretched by the
// pitch, forever when looping), so game logic that waits on sounds behaves the same.

#include <cstdint>
#include <functional>
#include <unordered_map>

#include "backends/openal/ClipCatalog.hpp"
#include "engine/AudioDevice.hpp"

namespace lumbre::openal {

class MutedDevice final : public engine::AudioDevice {
public:
    /// `realMicros` reads the run's real time: sound goes on while the game is paused.
    MutedDevice(std::filesystem::path assetsDir, Log& log, std::function<std::int64_t()> realMicros);

    engine::VoiceId Play(const AudioClip& clip, const engine::VoiceSettings& settings) override;
    void Change(engine::VoiceId voice, const engine::VoiceSettings& settings) override;
    void Stop(engine::VoiceId voice) override;
    bool IsPlaying(engine::VoiceId voice) const override;
    void Feed(engine::VoiceId) override {}

private:
    struct Voice {
        double clipSeconds = 0;
        double playedSeconds = 0;  // of the clip, up to `sinceMicros`
        std::int64_t sinceMicros = 0;
        engine::VoiceSettings settings;
    };
    /// How far into its clip a voice is now.
    double Position(const Voice& voice) const;
    bool Sounding(const Voice& voice) const;

    ClipCatalog catalog_;
    std::function<std::int64_t()> realMicros_;
    std::unordered_map<engine::VoiceId, Voice> voices_;
    engine::VoiceId lastVoice_ = engine::kNoVoice;
};

}  // namespace lumbre::openal
