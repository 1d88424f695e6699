#pragma once
// Sound output; AudioSource components talk to it. A voice is one clip sounding on the device:
// a source owns the voice of its own clip and those of its overlapping one-shots. The muted device
// plays nothing but keeps time, so a voice "plays" for as long as its clip lasts.

#include <cstdint>

#include "platform/Assets.hpp"

namespace lumbre::engine {

/// A voice that names nothing (the clip could not be read, or every voice is busy).
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

/// How a voice sounds; its source recomputes this from its own fields and the volume levels.
struct VoiceSettings {
    float gain = 1;   // 0..1, with mute and the volume levels already applied
    float pitch = 1;  // 0..3; the device raises a pitch below its lowest to that lowest
    bool loop = false;
};

class AudioDevice {
public:
    /// The lowest pitch a device plays; OpenAL needs a pitch above 0.
    static constexpr float kLowestPitch = 0.01f;

    virtual ~AudioDevice() = default;
    /// Starts a clip from its beginning on a new voice; kNoVoice when it cannot play. Clips marked
    /// to stream, and long OGG files, are streamed from disk instead of decoded whole.
    virtual VoiceId Play(const AudioClip& clip, const VoiceSettings& settings) = 0;
    /// Changes a sounding voice at once (the level music fades pitch and volume every frame).
    virtual void Change(VoiceId voice, const VoiceSettings& settings) = 0;
    /// Silences and releases a voice; unknown and finished voices are ignored.
    virtual void Stop(VoiceId voice) = 0;
    /// Still sounding: until the clip's end, or until stopped when it loops.
    virtual bool IsPlaying(VoiceId voice) const = 0;
    /// Keeps a streamed voice supplied; its source calls this every frame.
    virtual void Feed(VoiceId voice) = 0;
};

}  // namespace lumbre::engine
