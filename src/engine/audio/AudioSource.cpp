/*
 * Plays a component's clip and its overlapping one-shots through the engine's audio device. Impl
 * holds the ids of the voices in use: one for the source's own clip and a list for the one-shots.
 * Play and PlayOneShot start voices and set up a device if the engine has none; the other paths
 * leave an absent device absent. Update pushes the current settings to the voices, feeds the
 * clip's voice and then lets go of ended ones. Disabling or destroying the source stops them all.
 */
#include "platform/AudioSource.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "backends/openal/AudioDeviceFactory.hpp"
#include "engine/Engine.hpp"
#include "platform/Registry.hpp"

namespace lumbre {
namespace {

constexpr float kMaxVolume = 1.0f;
constexpr float kMaxPitch = 3.0f;
/// One-shots of one source sounding at once; a new one cuts the oldest.
constexpr std::size_t kOneShotVoices = 8;

// Turns a stored whole-number level into a factor from 0 to 1. Out-of-range values are clamped
// before the division: half of kFullLevel gives 0.5, a negative level gives 0.
float Level(const Settings& settings, std::string_view key) {
    constexpr int kFull = AudioSource::kFullLevel;
    return static_cast<float>(std::clamp(settings.GetInt(key, kFull), 0, kFull)) / kFull;
}

/// The engine's device; an engine set up without one runs muted.
engine::AudioDevice& DeviceOf(engine::Engine& engine) {
    if (!engine.audio()) engine.setAudio(engine::CreateAudioDevice(engine, true));
    return *engine.audio();
}

}  // namespace

struct AudioSource::Impl {
    struct OneShot {
        engine::VoiceId voice;
        float volumeScale;
    };
    engine::VoiceId own = engine::kNoVoice;  // the voice of its own clip
    // Oldest first: new shots are appended and erasing keeps the order, so PlayOneShot can cut the
    // front one.
    std::vector<OneShot> oneShots;
    // Set by Start. Until then OnEnable leaves playOnAwake to Start, so the clip is not started
    // twice.
    bool started = false;

    bool silent() const { return own == engine::kNoVoice && oneShots.empty(); }

    static engine::VoiceSettings SettingsFor(const AudioSource& source, float volumeScale, bool loop) {
        const Settings& store = source.world().settings();
        const std::string_view channelKey =
            source.channel == AudioChannel::Music ? AudioSource::kMusicLevelKey : AudioSource::kEffectsLevelKey;
        // The product can exceed 1 because volumeScale has no upper limit: volume 0.5 with scale 3
        // at full levels gives 1.5, which is capped at 1 below. Muting only sets the gain to 0;
        // the voice is not stopped.
        const float gain = source.mute ? 0.0f
                                       : source.volume_ * volumeScale * Level(store, AudioSource::kMasterLevelKey) *
                                             Level(store, channelKey);
        return {std::clamp(gain, 0.0f, kMaxVolume), source.pitch_, loop};
    }

    /// Pushes the source's current volume, pitch, loop and levels to its voices.
    void Apply(const AudioSource& source) {
        if (silent()) return;
        engine::AudioDevice* device = engine::EngineOf(source).audio();
        if (!device) return;
        if (own != engine::kNoVoice) device->Change(own, SettingsFor(source, 1.0f, source.loop));
        // Each shot keeps the scale it was fired with, so a later volume change leaves the balance
        // between shots intact. One-shots never loop, whatever the source's loop says.
        for (const OneShot& shot : oneShots) device->Change(shot.voice, SettingsFor(source, shot.volumeScale, false));
    }

    /// Forgets the voices that have finished.
    void DropFinished(engine::AudioDevice& device) {
        // An ended voice is stopped before its id is dropped, since no later call could reach it.
        if (own != engine::kNoVoice && !device.IsPlaying(own)) {
            device.Stop(own);
            own = engine::kNoVoice;
        }
        std::erase_if(oneShots, [&device](const OneShot& shot) {
            if (device.IsPlaying(shot.voice)) return false;
            device.Stop(shot.voice);
            return true;
        });
    }
};

AudioSource::AudioSource() : impl_(std::make_unique<Impl>()) {}
AudioSource::~AudioSource() = default;

void AudioSource::setVolume(float v) {
    volume_ = std::clamp(v, 0.0f, kMaxVolume);
    impl_->Apply(*this);
}

void AudioSource::setPitch(float p) {
    pitch_ = std::clamp(p, 0.0f, kMaxPitch);
    impl_->Apply(*this);
}

void AudioSource::Play() {
    if (!clip || !isActiveAndEnabled()) return;
    engine::AudioDevice& device = DeviceOf(engine::EngineOf(*this));
    // The source keeps a single voice for its clip, so the former one must be stopped before its
    // id is overwritten. Calling Play again therefore restarts the clip.
    device.Stop(impl_->own);
    impl_->own = device.Play(*clip, Impl::SettingsFor(*this, 1.0f, loop));
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot || !isActiveAndEnabled()) return;
    engine::AudioDevice& device = DeviceOf(engine::EngineOf(*this));
    // Ended shots leave first, so a sounding one is cut only when all the slots are truly in use.
    impl_->DropFinished(device);
    auto& shots = impl_->oneShots;
    if (shots.size() == kOneShotVoices) {
        device.Stop(shots.front().voice);
        shots.erase(shots.begin());
    }
    const float scale = std::max(volumeScale, 0.0f);
    // A shot that got no voice is not recorded, so it takes up no slot.
    if (const auto voice = device.Play(*oneShot, Impl::SettingsFor(*this, scale, false)); voice != engine::kNoVoice)
        shots.push_back({voice, scale});
}

void AudioSource::Stop() {
    if (impl_->silent()) return;
    if (engine::AudioDevice* device = engine::EngineOf(*this).audio()) {
        device->Stop(impl_->own);
        for (const auto& shot : impl_->oneShots) device->Stop(shot.voice);
    }
    // The ids are cleared even when there is no device, which makes the source silent again.
    impl_->own = engine::kNoVoice;
    impl_->oneShots.clear();
}

bool AudioSource::isPlaying() const {
    if (impl_->silent()) return false;
    const engine::AudioDevice* device = engine::EngineOf(*this).audio();
    if (!device) return false;
    return device->IsPlaying(impl_->own) ||
           std::any_of(impl_->oneShots.begin(), impl_->oneShots.end(),
                       [device](const Impl::OneShot& shot) { return device->IsPlaying(shot.voice); });
}

void AudioSource::Awake() {
    // Data sets the fields directly; hold them to their ranges from here on.
    setVolume(volume_);
    setPitch(pitch_);
}

void AudioSource::OnEnable() {
    if (impl_->started && playOnAwake) Play();
}

void AudioSource::Start() {
    impl_->started = true;
    if (playOnAwake) Play();
}

void AudioSource::Update() {
    if (impl_->silent()) return;
    engine::AudioDevice* device = engine::EngineOf(*this).audio();
    if (!device) return;
    impl_->Apply(*this);  // mute, loop and the volume levels may have changed
    device->Feed(impl_->own);
    // Runs after Feed, so the clip's voice is judged only once it has been fed.
    impl_->DropFinished(*device);
}

void AudioSource::OnDisable() { Stop(); }
void AudioSource::OnDestroy() { Stop(); }

void AudioSource::Describe(ClassBuilder<AudioSource>& c) {
    c.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("channel", &AudioSource::channel)
        .field("volume", &AudioSource::volume_)
        .field("pitch", &AudioSource::pitch_)
        .field("mute", &AudioSource::mute)
        .op("Play", &AudioSource::Play)
        .op("Stop", &AudioSource::Stop);
}

}  // namespace lumbre
