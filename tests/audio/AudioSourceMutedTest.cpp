// Without a sound card (headless runs) a source keeps its state: it "plays" for as long as its
// clip would, so game logic behaves as with sound.

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>

#include "audio/ToneFile.hpp"
#include "backends/openal/MutedDevice.hpp"
#include "platform/AudioSource.hpp"
#include "support/Harness.hpp"
#include "support/ParamNames.hpp"

namespace lumbre {
namespace {

// Every test gets its own fixture object from gtest, so the harness, its log and the tone counter
// start fresh and no voice carries over from one test to the next.
class MutedAudioTest : public ::testing::Test {
protected:
    AudioSource& Source(const std::string& name = "sound") {
        return h.Create(name).AddComponent<AudioSource>();
    }
    // The counter is raised before use, giving tone1.wav, tone2.wav and so on, so a second clip in
    // the same test never overwrites the first.
    AudioClipRef Tone(double seconds) {
        return test::WriteTone(h.dataDir() / ("tone" + std::to_string(++tones_) + ".wav"), {.seconds = seconds});
    }

    test::Harness h;
    int tones_ = 0;
};

struct DurationCase {
    double clipSeconds;
    float pitch;
    bool loop;
    // Kept 0.1 s short of the expected end in the cases that stop, so the check doesn't hang on
    // the exact frame in which the clip runs out.
    double lastPlayingAt;  // seconds after Play
    double silentAt;       // seconds after Play; 0 = never silent
};

void PrintTo(const DurationCase& c, std::ostream* os) {
    *os << c.clipSeconds << " s clip at pitch " << c.pitch << (c.loop ? ", looping" : "");
}

// The expected end is clipSeconds / pitch: a 1.0 s clip at pitch 0.5 ends at 2.0 s, which its case
// brackets with 1.9 and 2.1.
class MutedDurationTest : public MutedAudioTest, public ::testing::WithParamInterface<DurationCase> {};

TEST_P(MutedDurationTest, PlaysForTheClipsLengthStretchedByPitch) {
    const DurationCase c = GetParam();
    AudioSource& source = Source();
    source.clip = Tone(c.clipSeconds);
    source.loop = c.loop;
    source.setPitch(c.pitch);
    source.Play();
    EXPECT_TRUE(source.isPlaying());
    h.RunSeconds(c.lastPlayingAt);
    EXPECT_TRUE(source.isPlaying());
    if (c.silentAt > 0) {
        // RunSeconds goes on from the present moment, so only the difference is run: 1.1 - 0.9 =
        // 0.2 s in the first case.
        h.RunSeconds(c.silentAt - c.lastPlayingAt);
        EXPECT_FALSE(source.isPlaying());
    }
}

// The looping case runs a 0.5 s clip for 10 s, twenty times its length, and its 0 skips the check
// for silence.
INSTANTIATE_TEST_SUITE_P(Clips, MutedDurationTest,
                         ::testing::Values(DurationCase{1.0, 1.0f, false, 0.9, 1.1},
                                           DurationCase{1.0, 0.5f, false, 1.9, 2.1},
                                           DurationCase{1.0, 2.0f, false, 0.4, 0.6},
                                           DurationCase{0.5, 1.0f, true, 10.0, 0}),
                         [](const auto& info) {
                             const DurationCase& c = info.param;
                             // gtest accepts only letters, digits and underscores in these names
                             // and needs them unique, so a value like 0.5 can't be pasted in as it
                             // is.
                             return "Clip" + test::NumberName(c.clipSeconds) + "sAtPitch" + test::NumberName(c.pitch) +
                                    (c.loop ? "Looping" : "");
                         });

TEST_F(MutedAudioTest, PitchChangedMidwayCountsTheTimeAtEachPitch) {
    AudioSource& source = Source();
    source.clip = Tone(1.0);
    source.Play();
    h.RunSeconds(0.5);   // half the clip at pitch 1
    source.setPitch(0.5f);
    h.RunSeconds(0.9);   // 0.45 s of clip at pitch 0.5
    EXPECT_TRUE(source.isPlaying());
    // 0.95 s of the clip is used up by now; the last 0.05 s takes 0.1 s at pitch 0.5, so 0.2 s is
    // enough to pass the end.
    h.RunSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(MutedAudioTest, GoesOnWhileTheGameIsPaused) {
    AudioSource& clip = Source("clip");
    AudioSource& music = Source("music");
    clip.clip = Tone(1.0);
    music.clip = clip.clip;
    music.loop = true;
    clip.Play();
    music.Play();
    // With game time standing still, the 1 s clip must still run out within 1.2 s, so playback
    // can't be timed by the scaled clock.
    h.engine().setTimeScale(0);
    h.RunSeconds(1.2);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(MutedAudioTest, PlayOnAwakePlaysAtStartAndWhenSwitchedOnAgain) {
    AudioSource& source = Source();
    source.clip = Tone(1.0);
    source.loop = true;
    source.playOnAwake = true;
    // Setting playOnAwake alone starts nothing; the sound waits for the first frame.
    EXPECT_FALSE(source.isPlaying());
    h.RunFrames(1);
    EXPECT_TRUE(source.isPlaying());

    source.setEnabled(false);
    EXPECT_FALSE(source.isPlaying());
    h.RunFrames(1);
    source.setEnabled(true);
    // No frame runs in between: a source that has already started plays again as soon as it is
    // switched on, unlike one still waiting for its start, as in the next test.
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(MutedAudioTest, SwitchedOffBeforeItsStartPlaysOnceSwitchedOn) {
    AudioSource& source = Source();  // the second song of a level, silenced at start
    source.clip = Tone(1.0);
    source.loop = true;
    source.playOnAwake = true;
    source.setEnabled(false);
    // Several frames pass while the source is off, so its start has to be held back rather than
    // lost.
    h.RunFrames(3);
    EXPECT_FALSE(source.isPlaying());
    source.setEnabled(true);
    h.RunFrames(1);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(MutedAudioTest, StopSwitchOffAndRemovalEndThePlay) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below can't capture and reach the source only
        // through their arguments.
        void (*act)(test::Harness&, AudioSource&);
    };
    const Case cases[] = {
        {"stop", [](test::Harness&, AudioSource& s) { s.Stop(); }},
        {"switch off", [](test::Harness&, AudioSource& s) { s.setEnabled(false); }},
        {"object inactive", [](test::Harness&, AudioSource& s) { s.gameObject().SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioSource& source = Source(c.name);
        source.clip = Tone(1.0);
        source.loop = true;
        source.Play();
        // A looping clip and a one-shot now sound together. One-shots count as playing too, so the
        // action must end both, and at once, since no frame runs before the check.
        source.PlayOneShot(source.clip);
        c.act(h, source);
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(MutedAudioTest, PlayIsIgnoredWhileSwitchedOffOrWithoutClip) {
    AudioSource& noClip = Source("no clip");
    noClip.Play();
    EXPECT_FALSE(noClip.isPlaying());
    AudioSource& off = Source("off");
    off.clip = Tone(1.0);
    off.setEnabled(false);
    off.Play();
    // One-shots obey the switch as well; a voice started here would make the check below fail.
    off.PlayOneShot(off.clip);
    EXPECT_FALSE(off.isPlaying());
}

TEST_F(MutedAudioTest, OneShotsOverlapAndCountAsPlaying) {
    AudioSource& source = Source();
    const AudioClipRef shortClip = Tone(0.5);
    const AudioClipRef longClip = Tone(1.0);
    source.PlayOneShot(longClip);
    h.RunSeconds(0.3);
    source.PlayOneShot(shortClip);
    h.RunSeconds(0.6);  // the long one still sounds, the short one has ended
    EXPECT_TRUE(source.isPlaying());
    // This is 1.1 s after the long shot began, 0.1 s past its end. The short one ran from 0.3 s to
    // 0.8 s.
    h.RunSeconds(0.2);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(MutedAudioTest, UnreadableClipPlaysNothingAndIsLoggedOnce) {
    AudioSource& source = Source();
    std::filesystem::path bad = h.dataDir() / "not_a_sound.wav";
    { std::ofstream(bad) << "just text"; }
    // The stream above is a temporary, so the text is flushed and the file closed before the clip
    // names it.
    source.clip = std::make_shared<AudioClip>(AudioClip{bad.string()});
    source.Play();
    source.Play();
    source.PlayOneShot(source.clip);
    EXPECT_FALSE(source.isPlaying());
    // Three attempts leave a single line, so the failure is reported once per clip, not once per
    // call. The assertion is fatal because the next line reads element 0.
    ASSERT_EQ(h.log().lines().size(), 1u);
    EXPECT_NE(h.log().lines()[0].find("not_a_sound.wav"), std::string::npos);
}

TEST_F(MutedAudioTest, ClipPathsAreUnderTheAssetsFolder) {
    test::WriteTone(h.dataDir() / "x.wav", {});
    // The clock is fixed at 0, as only the returned voices matter here. The relative name "x.wav"
    // is found only if the device looks in the folder it was given.
    openal::MutedDevice device(h.dataDir(), h.log(), [] { return std::int64_t{0}; });
    EXPECT_NE(device.Play(AudioClip{"x.wav"}, {}), engine::kNoVoice);
    EXPECT_EQ(device.Play(AudioClip{"missing.wav"}, {}), engine::kNoVoice);
}

TEST_F(MutedAudioTest, VolumeAndPitchStayInTheirRanges) {
    struct Case {
        float set, volume, pitch;
    };
    // Both setters get the same number, which shows their different upper limits: 2.0 is cut to 1
    // as a volume but kept as a pitch, and 5.0 becomes 1 and 3.
    const Case cases[] = {{-1.0f, 0.0f, 0.0f}, {0.5f, 0.5f, 0.5f}, {2.0f, 1.0f, 2.0f}, {5.0f, 1.0f, 3.0f}};
    AudioSource& source = Source();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        source.setVolume(c.set);
        source.setPitch(c.set);
        EXPECT_FLOAT_EQ(source.volume(), c.volume);
        EXPECT_FLOAT_EQ(source.pitch(), c.pitch);
    }
}

}  // namespace
}  // namespace lumbre
