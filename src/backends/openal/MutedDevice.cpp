/*
 * Times silent voices by arithmetic alone: each holds the clip seconds played up to a time stamp,
 * and its position now is that plus the real time since, multiplied by the pitch. No timer ends a
 * voice; whether it sounds is worked out when asked. Finished entries stay in the map until a
 * later Play, Change or Stop removes them.
 */
#include "backends/openal/MutedDevice.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace lumbre::openal {

MutedDevice::MutedDevice(std::filesystem::path assetsDir, Log& log, std::function<std::int64_t()> realMicros)
    : catalog_(std::move(assetsDir), log), realMicros_(std::move(realMicros)) {}

engine::VoiceId MutedDevice::Play(const AudioClip& clip, const engine::VoiceSettings& settings) {
    const ClipInfo* info = catalog_.Find(clip);
    if (!info) return engine::kNoVoice;
    // Sweeping out finished voices here keeps the map from growing with every sound played.
    std::erase_if(voices_, [this](const auto& entry) { return !Sounding(entry.second); });
    voices_[++lastVoice_] = Voice{info->seconds, 0, realMicros_(), settings};
    return lastVoice_;
}

void MutedDevice::Change(engine::VoiceId voice, const engine::VoiceSettings& settings) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    if (!Sounding(v)) {  // a finished voice stays finished, even when asked to loop now
        voices_.erase(it);
        return;
    }
    // The time so far ran at the old pitch; a looping voice is somewhere in its current round.
    v.playedSeconds = Position(v);
    // A looping 3 s clip at 7.5 s is 1.5 s into its round, so turning the loop off leaves 1.5 s of
    // clip to play; without the wrap it would end at once.
    if (v.settings.loop && v.clipSeconds > 0) v.playedSeconds = std::fmod(v.playedSeconds, v.clipSeconds);
    v.sinceMicros = realMicros_();
    v.settings = settings;
}

void MutedDevice::Stop(engine::VoiceId voice) { voices_.erase(voice); }

bool MutedDevice::IsPlaying(engine::VoiceId voice) const {
    auto it = voices_.find(voice);
    return it != voices_.end() && Sounding(it->second);
}

double MutedDevice::Position(const Voice& voice) const {
    // 2,000,000 microseconds at pitch 1.5 add 3 s of clip.
    const double elapsed = static_cast<double>(realMicros_() - voice.sinceMicros) * 1e-6;
    return voice.playedSeconds + elapsed * std::max(voice.settings.pitch, kLowestPitch);
}

bool MutedDevice::Sounding(const Voice& voice) const {
    return voice.settings.loop || Position(voice) < voice.clipSeconds;
}

}  // namespace lumbre::openal
