#pragma once
// A sound source on an object: its own clip (played, looped, streamed for music) and one-shots.
// Volume never goes below 0 (nor above 1); pitch is kept within [0, 3] and a pitch near 0 is
// played as the lowest pitch the device allows. Runs muted when there is no sound device.
// What is heard is also scaled by the volume levels of the settings store, 0..100 (default 100):
// "volumenGeneral" for every source, "volumenMusica" or "volumenEfectos" by the source's channel.
// Sound goes on while the game is paused; switching the source off or removing it stops it.

#include <memory>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/FieldTraits.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

enum class AudioChannel { Effects, Music };
template <> struct EnumNames<AudioChannel> {
    static constexpr std::array<std::string_view, 2> names = {"effects", "music"};
};

class AudioSource final : public Component {
public:
    /// The volume levels in the settings store, 0..100.
    static constexpr int kFullLevel = 100;
    static constexpr std::string_view kMasterLevelKey = "volumenGeneral";
    static constexpr std::string_view kMusicLevelKey = "volumenMusica";
    static constexpr std::string_view kEffectsLevelKey = "volumenEfectos";

    AudioSource();
    ~AudioSource() override;

    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = false;  // plays its clip at start and whenever it is switched on again
    AudioChannel channel = AudioChannel::Effects;

    float volume() const { return volume_; }
    void setVolume(float v);
    float pitch() const { return pitch_; }
    void setPitch(float p);
    /// Silences the source without stopping it.
    bool mute = false;

    /// Plays its own clip from the beginning (nothing while switched off or without a clip).
    void Play();
    /// Plays a clip once over whatever already sounds; several may overlap.
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    /// Stops its own clip and its one-shots.
    void Stop();
    /// Its own clip or a one-shot is sounding (also on the muted device, for the clip's length).
    bool isPlaying() const;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;
    static void Describe(ClassBuilder<AudioSource>& c);

    struct Impl;

private:
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    std::unique_ptr<Impl> impl_;
};

}  // namespace lumbre
