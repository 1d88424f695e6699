#pragma once
// The OpenAL Soft sound device: a pool of OpenAL sources used as voices, clips decoded on first
// use and kept, music streamed from disk. Also opens OpenAL's loopback device, which mixes into
// memory on request instead of a sound card, so tests can listen to what a scene plays.

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "backends/openal/ClipCatalog.hpp"
#include "backends/openal/MusicStream.hpp"
#include "engine/AudioDevice.hpp"

namespace lumbre::openal {

class OpenAlDevice final : public engine::AudioDevice {
public:
    /// Voices sounding at once, one-shots included.
    static constexpr std::size_t kMaxVoices = 64;

    /// The system's default sound device; null, with the reason, when none opens.
    static std::unique_ptr<OpenAlDevice> Open(std::filesystem::path assetsDir, Log& log, std::string& error);
    /// A device that mixes float stereo at `sampleRate` into memory (ALC_SOFT_loopback), see Render;
    /// null, with the reason, when the extension is missing.
    static std::unique_ptr<OpenAlDevice> OpenLoopback(std::filesystem::path assetsDir, Log& log, int sampleRate,
                                                      std::string& error);
    ~OpenAlDevice() override;
    OpenAlDevice(const OpenAlDevice&) = delete;
    OpenAlDevice& operator=(const OpenAlDevice&) = delete;

    engine::VoiceId Play(const AudioClip& clip, const engine::VoiceSettings& settings) override;
    void Change(engine::VoiceId voice, const engine::VoiceSettings& settings) override;
    void Stop(engine::VoiceId voice) override;
    bool IsPlaying(engine::VoiceId voice) const override;
    void Feed(engine::VoiceId voice) override;

    /// Loopback devices only: mixes the next `frames` frames into `out` (2 × frames floats, left
    /// and right interleaved).
    void Render(float* out, int frames);

private:
    struct Voice {
        ALuint source = 0;
        std::uint32_t generation = 0;  // raised at each release, so old ids stop matching
        bool busy = false;
        std::unique_ptr<MusicStream> stream;
    };

    OpenAlDevice(ALCdevice* device, ALCcontext* context, std::filesystem::path assetsDir, Log& log,
                 LPALCRENDERSAMPLESSOFT render);
    /// Several devices may live at once (tests); each call works on this one's context.
    void MakeCurrent() const;
    Voice* Find(engine::VoiceId id);
    const Voice* Find(engine::VoiceId id) const;
    /// A voice that is not sounding, or a new one while the pool has room; null when all are busy.
    Voice* FreeVoice();
    void Release(Voice& voice);
    bool Sounding(const Voice& voice) const;
    void Apply(Voice& voice, const engine::VoiceSettings& settings);
    /// The decoded clip, decoded now on first use; 0 when it cannot be decoded.
    ALuint BufferFor(const ClipInfo& info);
    engine::VoiceId IdOf(const Voice& voice) const;

    ALCdevice* device_;
    ALCcontext* context_;
    LPALCRENDERSAMPLESSOFT render_;
    Log& log_;
    ClipCatalog catalog_;
    std::unordered_map<std::string, ALuint> buffers_;  // decoded clips by file, 0 = undecodable
    std::vector<Voice> voices_;
};

}  // namespace lumbre::openal
