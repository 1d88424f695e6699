// Listens to what a scene plays: OpenAL's loopback device mixes into memory, one engine frame of
// sound after each frame, and the tests measure the level and the frequency of the result.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "audio/ToneFile.hpp"
#include "backends/openal/OpenAlDevice.hpp"
#include "platform/AudioSource.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

constexpr int kMixRate = 48000;  // 800 frames of sound per engine frame of 1/60 s
constexpr double kToneHz = 440;
/// Louder than this (RMS) is sound; the tones are written at amplitude 0.25.
constexpr double kSilence = 1e-4;

// Root mean square of the samples, summed in double. An empty span counts as silence, which avoids
// dividing by zero.
double Rms(std::span<const float> samples) {
    double sum = 0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

/// The frequency of a tone, from the upward zero crossings of the samples.
double Frequency(std::span<const float> samples) {
    // A crossing is counted when a negative sample is followed by one at or above zero, so once
    // per period. Over 0.48 s one crossing more or less shifts the result by about 2 Hz, well
    // inside the 2 % that the tests allow at 440 Hz. The span must not be empty.
    int crossings = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1] < 0 && samples[i] >= 0) ++crossings;
    return crossings * static_cast<double>(kMixRate) / static_cast<double>(samples.size());
}

/// The samples after a short settling time (the mixer fades voices in and out over a few ms).
std::span<const float> Settled(const std::vector<float>& samples) {
    // One fiftieth of a second, 960 samples.
    constexpr std::size_t kSettle = kMixRate / 50;
    // The minimum keeps the offset inside a short buffer. The result is a view into the vector:
    // passing a temporary is fine within one expression, but the span must not be stored beyond
    // it.
    return std::span<const float>(samples).subspan(std::min(kSettle, samples.size()));
}

// Replaces the engine's audio device with a loopback one, so nothing is sent to a sound card and
// time advances only as Listen() runs frames. Tests create sources, act on them, and compare what
// Listen() returns.
class LoopbackAudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        auto device = openal::OpenAlDevice::OpenLoopback(h.engine().options().assetsDir, h.log(), kMixRate, error);
        // Where the library can't render to memory, the tests are skipped with the reason instead
        // of failing.
        if (!device) GTEST_SKIP() << "OpenAL loopback rendering is not available here: " << error;
        // The raw pointer is taken before ownership moves to the engine. It is needed afterwards
        // to call Render and stays valid as long as the engine keeps this device.
        device_ = device.get();
        h.engine().setAudio(std::move(device));
    }

    /// Runs the scene for `seconds`, mixing the sound of every frame; returns the left channel.
    std::vector<float> Listen(double seconds) {
        constexpr int kFramesPerTick = kMixRate / 60;
        std::vector<float> left;
        std::vector<float> stereo(2 * kFramesPerTick);
        // Rounded rather than truncated, so that a product a hair under a whole number doesn't
        // lose a frame. Half a second is 30 frames, 24000 samples.
        const int ticks = static_cast<int>(std::lround(seconds * 60));
        for (int t = 0; t < ticks; ++t) {
            // The frame comes before its sound: whatever a test changed has passed through the
            // engine's update when the next 800 samples are mixed.
            h.RunFrames(1);
            device_->Render(stereo.data(), kFramesPerTick);
            // The mix is interleaved, so the even positions are the left channel.
            for (int i = 0; i < kFramesPerTick; ++i) left.push_back(stereo[2 * i]);
        }
        return left;
    }

    // Puts a source on a new object and gives it the clip without playing it.
    AudioSource& Source(AudioClipRef clip, const std::string& name = "sound") {
        AudioSource& source = h.Create(name).AddComponent<AudioSource>();
        source.clip = std::move(clip);
        return source;
    }
    AudioClipRef Tone(test::Tone tone, bool stream = false) {
        const char* ext = tone.format == test::ToneFormat::Wav ? ".wav" : ".ogg";
        // The counter gives each tone its own file, so a second tone in the same test can't
        // overwrite one that is still in use.
        return test::WriteTone(h.dataDir() / ("tone" + std::to_string(++tones_) + ext), tone, stream);
    }

    test::Harness h;
    openal::OpenAlDevice* device_ = nullptr;
    int tones_ = 0;
};

TEST_F(LoopbackAudioTest, PlayedClipIsHeardAndNothingBefore) {
    AudioSource& source = Source(Tone({.hz = kToneHz, .seconds = 2}));
    // The source already exists with its clip here, so this shows that having a clip doesn't start
    // it.
    EXPECT_LT(Rms(Listen(0.2)), kSilence);
    source.Play();
    const auto heard = Listen(0.5);
    EXPECT_GT(Rms(Settled(heard)), 0.05);
    EXPECT_NEAR(Frequency(Settled(heard)), kToneHz, kToneHz * 0.02);
}

class LoopbackPitchTest : public LoopbackAudioTest, public ::testing::WithParamInterface<float> {};

TEST_P(LoopbackPitchTest, PitchScalesTheFrequency) {
    const float pitch = GetParam();
    AudioSource& source = Source(Tone({.hz = kToneHz, .seconds = 2}));
    source.setPitch(pitch);
    source.Play();
    // At pitch 2 the 2 s tone lasts only 1 s, still longer than the half second measured. The
    // tolerance scales with the pitch, so it is 2 % in each case.
    EXPECT_NEAR(Frequency(Settled(Listen(0.5))), kToneHz * pitch, kToneHz * pitch * 0.02);
}

INSTANTIATE_TEST_SUITE_P(Pitches, LoopbackPitchTest, ::testing::Values(0.5f, 1.0f, 2.0f));

TEST_F(LoopbackAudioTest, VolumeAndPitchChangesApplyWhilePlaying) {
    AudioSource& source = Source(Tone({.hz = kToneHz, .seconds = 4}), "music");
    source.channel = AudioChannel::Music;
    source.Play();
    const auto before = Listen(0.5);
    source.setVolume(0.5f);
    source.setPitch(0.5f);
    // Both stretches come from the same voice, which is never restarted. Halving the pitch leaves
    // the RMS of a steady tone as it was, so the level ratio shows the volume alone.
    const auto after = Listen(0.5);
    EXPECT_NEAR(Rms(Settled(after)) / Rms(Settled(before)), 0.5, 0.03);
    EXPECT_NEAR(Frequency(Settled(after)) / Frequency(Settled(before)), 0.5, 0.02);
}

TEST_F(LoopbackAudioTest, PitchZeroPlaysAtTheLowestPitchAndStaysPlaying) {
    AudioSource& source = Source(Tone({.hz = kToneHz, .seconds = 1}));
    source.Play();
    source.setPitch(0);
    // The source keeps reporting the 0 it was given, although what plays runs at the lowest pitch.
    EXPECT_FLOAT_EQ(source.pitch(), 0.0f);
    Listen(0.5);
    EXPECT_TRUE(source.isPlaying());
}

// One row of the level table: how the source is set up, which setting is changed, and what share
// of the reference level remains.
struct LevelCase {
    const char* name;
    AudioChannel channel;
    float volume;
    bool mute;
    const char* levelKey;  // settings key set to `level`, or null
    int level;
    double expectedRatio;  // of the level heard at full volume
};

// Makes GoogleTest print a case by its name instead of dumping its bytes.
void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class LoopbackLevelTest : public LoopbackAudioTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(LoopbackLevelTest, VolumeMuteAndVolumeLevelsScaleWhatIsHeard) {
    const LevelCase c = GetParam();
    const AudioClipRef tone = Tone({.hz = kToneHz, .seconds = 1});
    AudioSource& reference = Source(tone, "reference");
    reference.channel = c.channel;
    reference.Play();
    // The reference is measured on the same channel at default settings, before any setting
    // changes. The later ratio then contains only the effect of the case and not the absolute
    // loudness of the mix.
    const double full = Rms(Settled(Listen(0.3)));
    reference.Stop();
    // Lets the stopped reference fade out, so that it isn't mixed into the second measurement.
    Listen(0.1);

    if (c.levelKey) h.settings().SetInt(c.levelKey, c.level);
    AudioSource& source = Source(tone, c.name);
    source.channel = c.channel;
    source.setVolume(c.volume);
    source.mute = c.mute;
    source.Play();
    const double heard = Rms(Settled(Listen(0.3)));
    EXPECT_NEAR(heard / full, c.expectedRatio, 0.03);
    EXPECT_TRUE(source.isPlaying());  // silenced, never stopped
}

// Settings are percentages: 25 becomes a ratio of 0.25. One case turns the music off and expects
// effects at full level, which shows that the channels are separate. The names become test names,
// so they are limited to letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Levels, LoopbackLevelTest,
    ::testing::Values(LevelCase{"volume_zero", AudioChannel::Effects, 0.0f, false, nullptr, 0, 0.0},
                      LevelCase{"half_volume", AudioChannel::Effects, 0.5f, false, nullptr, 0, 0.5},
                      LevelCase{"muted", AudioChannel::Effects, 1.0f, true, nullptr, 0, 0.0},
                      LevelCase{"master_half", AudioChannel::Music, 1.0f, false, "volumenGeneral", 50, 0.5},
                      LevelCase{"effects_off", AudioChannel::Effects, 1.0f, false, "volumenEfectos", 0, 0.0},
                      LevelCase{"music_off_spares_effects", AudioChannel::Effects, 1.0f, false, "volumenMusica", 0,
                                1.0},
                      LevelCase{"music_quarter", AudioChannel::Music, 1.0f, false, "volumenMusica", 25, 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoopbackAudioTest, StoppedSwitchedOffOrRemovedSourceGoesSilent) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each gets what
        // it needs as arguments.
        void (*act)(test::Harness&, AudioSource&);
    };
    const Case cases[] = {
        {"stop", [](test::Harness&, AudioSource& s) { s.Stop(); }},
        {"switch off", [](test::Harness&, AudioSource& s) { s.setEnabled(false); }},
        {"object inactive", [](test::Harness&, AudioSource& s) { s.gameObject().SetActive(false); }},
        {"object removed", [](test::Harness& h, AudioSource& s) { h.engine().Destroy(s.gameObject()); }},
    };
    const AudioClipRef tone = Tone({.hz = kToneHz, .seconds = 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& source = Source(tone, c.name);
        // The own clip loops, so it can't fall silent by reaching its end. The one-shot below is
        // added so that each action has to silence both kinds of voice.
        source.loop = true;
        source.Play();
        source.PlayOneShot(tone);
        ASSERT_GT(Rms(Settled(Listen(0.2))), 0.05);
        c.act(h, source);
        // The source is not used after the action, since the last case has its object destroyed.
        EXPECT_LT(Rms(Settled(Listen(0.2))), kSilence);
    }
}

TEST_F(LoopbackAudioTest, OneShotsOverlapWithoutCuttingTheOwnClip) {
    const AudioClipRef tone = Tone({.hz = kToneHz, .seconds = 2});
    AudioSource& alone = Source(tone, "alone");
    alone.PlayOneShot(tone);
    // The level of a single one-shot, the unit for the two ratios below.
    const double one = Rms(Settled(Listen(0.3)));
    alone.Stop();
    Listen(0.1);

    AudioSource& source = Source(tone);
    source.PlayOneShot(tone);
    source.PlayOneShot(tone);  // started together, in phase: twice the amplitude
    EXPECT_NEAR(Rms(Settled(Listen(0.3))) / one, 2.0, 0.06);
    // Ends the one-shots too. They are 2 s long and would otherwise still sound during the last
    // measurement.
    source.Stop();
    Listen(0.1);

    source.clip = Tone({.hz = kToneHz, .seconds = 2});
    source.loop = true;
    source.Play();
    source.PlayOneShot(Tone({.hz = kToneHz, .seconds = 0.2}));
    // Longer than the 0.2 s one-shot, so what is measured next is the looping clip by itself.
    Listen(0.5);
    EXPECT_NEAR(Rms(Settled(Listen(0.3))) / one, 1.0, 0.03);  // the own clip goes on alone
}

struct StreamCase {
    bool loop;
    bool heardAtTheEnd;
};

void PrintTo(const StreamCase& c, std::ostream* os) { *os << (c.loop ? "looping" : "played once"); }

class LoopbackStreamTest : public LoopbackAudioTest, public ::testing::WithParamInterface<StreamCase> {};

// Starts a 1 s streamed tone and listens for 3.5 s in all. The looping stream must have gone round
// several times and still sound; the other must be silent and report that it has stopped.
TEST_P(LoopbackStreamTest, StreamedOggPlaysToItsEndOrLoops) {
    const StreamCase c = GetParam();
    AudioSource& music = Source(Tone({.hz = kToneHz, .seconds = 1, .format = test::ToneFormat::Ogg}, true), "music");
    music.channel = AudioChannel::Music;
    music.loop = c.loop;
    music.Play();
    const auto start = Listen(0.5);
    EXPECT_NEAR(Frequency(Settled(start)), kToneHz, kToneHz * 0.02);
    Listen(2.5);  // well past the buffers queued at first: the stream must have been refilled
    // Measured from 3.0 s to 3.5 s, long after a single pass has ended.
    const auto end = Listen(0.5);
    EXPECT_EQ(Rms(end) > 0.05, c.heardAtTheEnd);
    EXPECT_EQ(music.isPlaying(), c.loop);
}

INSTANTIATE_TEST_SUITE_P(Streams, LoopbackStreamTest,
                         ::testing::Values(StreamCase{true, true}, StreamCase{false, false}),
                         [](const auto& info) { return std::string(info.param.loop ? "Looping" : "PlayedOnce"); });

// A file damaged past its first packets (a stretch from its middle on overwritten) is found when the reads reach
// the damage: a clip decoded whole before it plays is refused, a stream plays what it can; either
// way one log line names the file.
struct DamagedCase {
    const char* name;
    bool stream;
    bool heardAtTheStart;
};

class LoopbackDamagedTest : public LoopbackAudioTest, public ::testing::WithParamInterface<DamagedCase> {};

TEST_P(LoopbackDamagedTest, ADamagedOggIsSaidOnceByName) {
    const DamagedCase c = GetParam();
    AudioClipRef clip = Tone({.hz = kToneHz, .seconds = 15, .format = test::ToneFormat::Ogg}, c.stream);
    const std::filesystem::path file = clip->path;
    {
        const auto size = static_cast<std::streamoff>(std::filesystem::file_size(file));
        std::fstream damage(file, std::ios::in | std::ios::out | std::ios::binary);
        // Overwrites an eighth of the file from its midpoint. The beginning stays intact, so the
        // file still opens as Ogg, and its size doesn't change. The stream is closed at the end of
        // the block, which puts the damage on disk before the clip is played.
        damage.seekp(size / 2);
        damage << std::string(static_cast<std::size_t>(size / 8), 'x');
    }
    AudioSource& source = Source(clip);
    source.loop = true;
    source.Play();
    // Decoding the whole clip meets the damage before the first sample is played, so nothing is
    // heard; the stream has good data to start with.
    EXPECT_EQ(Rms(Settled(Listen(0.5))) > 0.05, c.heardAtTheStart);
    // Together with the half second before, this goes past the middle of the 15 s tone, where the
    // stream runs into the damage.
    Listen(8);
    // Plays the same clip again to show that the message isn't repeated: the log must still hold
    // exactly one line.
    source.Play();
    Listen(0.5);
    ASSERT_EQ(h.log().lines().size(), 1u);
    EXPECT_NE(h.log().lines()[0].find(file.filename().string()), std::string::npos) << h.log().lines()[0];
    EXPECT_NE(h.log().lines()[0].find("cut short"), std::string::npos) << h.log().lines()[0];
}

INSTANTIATE_TEST_SUITE_P(Clips, LoopbackDamagedTest,
                         ::testing::Values(DamagedCase{"DecodedWhole", false, false},
                                           DamagedCase{"Streamed", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre
