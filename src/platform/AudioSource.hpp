#pragma once
// A sound source on an object: its own clip (played, looped, streamed for music) and one-shots.
// Volume never goes below 0 (nor above 1); pitch is kept within [0, 3] and a pitch near 0 is
// played as the lowest pitch the device allows. Runs muted when there is no sound device.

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
    AudioSource();
    ~AudioSource() override;

    AudioClipRef clip;
    bool loop = false;
    bool playOnAwake = false;  // plays its clip when it starts
    AudioChannel channel = AudioChannel::Effects;

    float volume() const { return volume_; }
    void setVolume(float v);
    float pitch() const { return pitch_; }
    void setPitch(float p);
    /// Silences the source without stopping it.
    bool mute = false;

    void Play();
    void PlayOneShot(const AudioClipRef& clip, float volumeScale = 1.0f);
    void Stop();
    bool isPlaying() const;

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
