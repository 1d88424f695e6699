/*
 * Plays clips on OpenAL sources that are created on demand up to kMaxVoices and then reused. Play
 * looks the clip up in the catalog and either attaches a shared, fully decoded buffer or starts a
 * MusicStream on the source, which then depends on Feed for more data. Callers hold ids made of a
 * slot and a generation, so an id from an earlier use of a slot finds nothing. Each public call on
 * voices first makes this device's context current, because al functions act on the current one.
 */
#include "backends/openal/OpenAlDevice.hpp"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "backends/openal/AlBuffer.hpp"
#include "backends/openal/SoundFile.hpp"

namespace lumbre::openal {
namespace {

// An id has two 32-bit halves, generation above and slot below; IdOf packs them and Find takes
// them apart.
constexpr std::uint64_t kSlotBits = 32;
constexpr std::uint64_t kSlotMask = (std::uint64_t{1} << kSlotBits) - 1;

// The lookup gives an untyped pointer, so F must be the function's exact type; the result is null
// when the name is unknown.
template <class F>
F Extension(const char* name) {
    return reinterpret_cast<F>(alcGetProcAddress(nullptr, name));
}

// The mixer sized to what the game uses: no more sources than its voices and no effect sends.
// OpenAL's defaults (256 sources with sends each) hold about 8 MiB of mixing buffers.
constexpr ALCint kVoiceAttributes[] = {ALC_MONO_SOURCES,          ALCint(OpenAlDevice::kMaxVoices),
                                       ALC_STEREO_SOURCES,        ALCint(OpenAlDevice::kMaxVoices),
                                       ALC_MAX_AUXILIARY_SENDS,   0};

}  // namespace

std::unique_ptr<OpenAlDevice> OpenAlDevice::Open(std::filesystem::path assetsDir, Log& log, std::string& error) {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device) {
        error = "no sound device";
        return nullptr;
    }
    std::vector<ALCint> attributes(std::begin(kVoiceAttributes), std::end(kVoiceAttributes));
    // Attributes come in pairs ended by a 0. The shared array leaves that terminator out so that
    // OpenLoopback can append further pairs.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        // Nothing owns the device yet, so it is closed by hand; after success the OpenAlDevice
        // closes both.
        alcCloseDevice(device);
        error = "the sound device refused a context";
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context, std::move(assetsDir), log, nullptr));
}

std::unique_ptr<OpenAlDevice> OpenAlDevice::OpenLoopback(std::filesystem::path assetsDir, Log& log, int sampleRate,
                                                         std::string& error) {
    if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        error = "OpenAL has no ALC_SOFT_loopback extension";
        return nullptr;
    }
    auto open = Extension<LPALCLOOPBACKOPENDEVICESOFT>("alcLoopbackOpenDeviceSOFT");
    auto supported = Extension<LPALCISRENDERFORMATSUPPORTEDSOFT>("alcIsRenderFormatSupportedSOFT");
    auto render = Extension<LPALCRENDERSAMPLESSOFT>("alcRenderSamplesSOFT");
    // All three functions must be found before any is used; a missing one leaves the device null
    // and takes the error path below.
    ALCdevice* device = open && supported && render ? open(nullptr) : nullptr;
    if (!device) {
        error = "OpenAL cannot open a loopback device";
        return nullptr;
    }
    if (!supported(device, sampleRate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        alcCloseDevice(device);
        error = "the loopback device cannot mix float stereo at " + std::to_string(sampleRate) + " Hz";
        return nullptr;
    }
    std::vector<ALCint> attributes(std::begin(kVoiceAttributes), std::end(kVoiceAttributes));
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0});
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        error = "the loopback device refused a context";
        return nullptr;
    }
    return std::unique_ptr<OpenAlDevice>(new OpenAlDevice(device, context, std::move(assetsDir), log, render));
}

OpenAlDevice::OpenAlDevice(ALCdevice* device, ALCcontext* context, std::filesystem::path assetsDir, Log& log,
                           LPALCRENDERSAMPLESSOFT render)
    : device_(device), context_(context), render_(render), log_(log), catalog_(std::move(assetsDir), log) {
    voices_.reserve(kMaxVoices);
}

OpenAlDevice::~OpenAlDevice() {
    // Order matters from here on: sources let go of their buffers before those are deleted, and
    // the context is no longer current when it is destroyed.
    MakeCurrent();
    for (Voice& voice : voices_) {
        Release(voice);
        alDeleteSources(1, &voice.source);
    }
    // A 0 marks a file that could not be decoded and has no buffer to delete.
    for (const auto& [file, buffer] : buffers_)
        if (buffer) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

void OpenAlDevice::MakeCurrent() const {
    if (alcGetCurrentContext() != context_) alcMakeContextCurrent(context_);
}

engine::VoiceId OpenAlDevice::Play(const AudioClip& clip, const engine::VoiceSettings& settings) {
    MakeCurrent();
    const ClipInfo* info = catalog_.Find(clip);
    if (!info) return engine::kNoVoice;
    // Decoding comes before a voice is taken, so a failure here leaves the voices as they were.
    const ALuint buffer = info->streamed ? 0 : BufferFor(*info);
    if (!info->streamed && !buffer) return engine::kNoVoice;
    Voice* voice = FreeVoice();
    // At the limit the new sound is refused; one that is still sounding is not cut off for it.
    if (!voice) return engine::kNoVoice;

    Apply(*voice, settings);
    if (info->streamed) {
        std::string error;
        voice->stream = MusicStream::Start(info->file, voice->source, settings.loop, error);
        if (!voice->stream) {
            log_.Write("audio: cannot stream '" + clip.path + "': " + error);
            // The voice is not yet busy, so its slot stays free for the next sound.
            return engine::kNoVoice;
        }
    } else {
        alSourcei(voice->source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(voice->source);
    }
    voice->busy = true;
    return IdOf(*voice);
}

void OpenAlDevice::Change(engine::VoiceId id, const engine::VoiceSettings& settings) {
    MakeCurrent();
    if (Voice* voice = Find(id)) Apply(*voice, settings);
}

void OpenAlDevice::Stop(engine::VoiceId id) {
    MakeCurrent();
    if (Voice* voice = Find(id)) Release(*voice);
}

bool OpenAlDevice::IsPlaying(engine::VoiceId id) const {
    MakeCurrent();
    const Voice* voice = Find(id);
    return voice && Sounding(*voice);
}

void OpenAlDevice::Feed(engine::VoiceId id) {
    MakeCurrent();
    Voice* voice = Find(id);
    // Whole clips have all their samples on the source and need no feeding.
    if (!voice || !voice->stream) return;
    voice->stream->Feed();
    if (const std::string problem = voice->stream->TakeProblem(); !problem.empty())
        log_.Write("audio: cannot stream '" + voice->stream->file().string() + "': " + problem);
}

void OpenAlDevice::Render(float* out, int frames) {
    MakeCurrent();
    // A device made by Open has no render function, and then `out` is left unwritten.
    if (render_) render_(device_, out, frames);
}

OpenAlDevice::Voice* OpenAlDevice::Find(engine::VoiceId id) {
    // Without as_const this overload would call itself without end. Casting const away is allowed
    // because the object here is not const.
    return const_cast<Voice*>(std::as_const(*this).Find(id));
}

const OpenAlDevice::Voice* OpenAlDevice::Find(engine::VoiceId id) const {
    const std::uint64_t slot = id & kSlotMask;
    // Slots count from 1, so 0 names none, and a number above the vector's size was not handed
    // out.
    if (slot == 0 || slot > voices_.size()) return nullptr;
    const Voice& voice = voices_[slot - 1];
    // The busy flag turns away a released voice, and the generation one whose slot was taken
    // again: an id from generation 5 does not match generation 6. A voice that ran out by itself
    // is still found until its slot is released.
    return voice.busy && voice.generation == (id >> kSlotBits) ? &voice : nullptr;
}

engine::VoiceId OpenAlDevice::IdOf(const Voice& voice) const {
    // The voice at index 2 in generation 5 gets the id (5 << 32) | 3.
    const auto slot = static_cast<std::uint64_t>(&voice - voices_.data()) + 1;
    return (std::uint64_t{voice.generation} << kSlotBits) | slot;
}

OpenAlDevice::Voice* OpenAlDevice::FreeVoice() {
    for (Voice& voice : voices_) {
        if (voice.busy && Sounding(voice)) continue;
        // A voice that ended by itself is still marked busy and is cleaned up here; for one
        // already released this does nothing.
        Release(voice);
        return &voice;
    }
    if (voices_.size() == kMaxVoices) return nullptr;
    Voice voice;
    // Clears an error left by an earlier call, so that the check below speaks of alGenSources
    // alone.
    alGetError();
    alGenSources(1, &voice.source);
    if (alGetError() != AL_NO_ERROR) return nullptr;
    // Every sound is heard as is, centred: the game has no positional audio.
    alSourcei(voice.source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(voice.source, AL_POSITION, 0, 0, 0);
    alSourcef(voice.source, AL_ROLLOFF_FACTOR, 0);
    // The constructor reserved kMaxVoices and the count is capped above, so this does not
    // reallocate and pointers to other voices stay valid.
    voices_.push_back(std::move(voice));
    return &voices_.back();
}

void OpenAlDevice::Release(Voice& voice) {
    if (!voice.busy) return;
    // The stream's destructor takes its buffers off the source, so it runs before the source is
    // cleared for reuse.
    voice.stream.reset();
    alSourceStop(voice.source);
    alSourcei(voice.source, AL_BUFFER, 0);
    voice.busy = false;
    // Makes the ids already given out for this slot stale.
    ++voice.generation;
}

bool OpenAlDevice::Sounding(const Voice& voice) const {
    // A stream whose source ran dry is briefly not playing though more is to come, so the stream
    // answers and not the source state.
    if (voice.stream) return voice.stream->sounding();
    ALint state = 0;
    alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void OpenAlDevice::Apply(Voice& voice, const engine::VoiceSettings& settings) {
    // A gain of 1.4 becomes 1 and one of -0.2 becomes 0.
    alSourcef(voice.source, AL_GAIN, std::clamp(settings.gain, 0.0f, 1.0f));
    alSourcef(voice.source, AL_PITCH, std::max(settings.pitch, kLowestPitch));
    if (voice.stream) {
        voice.stream->setLoop(settings.loop);
        alSourcei(voice.source, AL_LOOPING, AL_FALSE);
    } else {
        alSourcei(voice.source, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
    }
}

ALuint OpenAlDevice::BufferFor(const ClipInfo& info) {
    // The 0 entered here stays when decoding fails below, so a bad file is tried and logged once
    // and later calls get 0 straight away. Good buffers are shared by every voice playing the file
    // and live as long as the device.
    auto [it, inserted] = buffers_.try_emplace(info.file.string(), 0);
    if (!inserted) return it->second;
    std::string error;
    auto file = SoundFile::Open(info.file, error);
    if (!file) {
        log_.Write("audio: cannot decode '" + info.file.string() + "': " + error);
        return 0;
    }
    ALuint buffer = 0;
    alGenBuffers(1, &buffer);
    // The whole file is read without looping, since the source itself repeats a complete buffer.
    if (FillBuffer(buffer, *file, file->frames(), false) == 0) {
        alDeleteBuffers(1, &buffer);
        log_.Write("audio: no samples in '" + info.file.string() + "'");
        return 0;
    }
    // Damage further into the file shows only once it has been read, so this check follows the
    // fill; a partly decoded clip is dropped and not played short.
    if (const std::string problem = file->ReadProblem(); !problem.empty()) {
        alDeleteBuffers(1, &buffer);
        log_.Write("audio: cannot decode '" + info.file.string() + "': " + problem);
        return 0;
    }
    it->second = buffer;
    return buffer;
}

}  // namespace lumbre::openal

