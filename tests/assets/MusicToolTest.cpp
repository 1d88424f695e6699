// The score parser and music renderer of tools/music, run in-process (linked through music_core).
#include "Score.hpp"

#include <sndfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using lumbre::music::noteEvents;
using lumbre::music::parseScore;
using lumbre::music::renderSong;
using lumbre::music::ScoreError;
using lumbre::music::Song;

// The one sample rate for rendering, for computing lengths and for the OGG check below. At 44100
// Hz the 2 s bar of kGoodScore is 88200 frames.
constexpr int kRate = 44100;

// 120 bpm, 4 beats of 2 steps: a bar is 8 steps, 2 s.
const char* const kGoodScore = R"(# a tiny song
title Tiny
tempo 120
beats_per_bar 4
steps_per_beat 2

instrument lead wave=square duty=0.25 attack=0.01 decay=0.1 sustain=0.6 release=0.1 volume=0.4
instrument bass wave=triangle volume=0.6
instrument K wave=sine note=C2 pitch_env=24 decay=0.2 sustain=0 oneshot=yes
instrument H wave=noise note=C4 decay=0.03 sustain=0 oneshot=yes highpass=6000 volume=0.2

channel lead pan=-0.3 echo=0.5 feedback=0.3 echo_mix=0.2
channel bass
channel drums instrument=K

pattern verse
  lead:  C5 - - E5 G5 - . . | C5+E5 - - - - - - -
  bass:  C3 - - - G2 - - -  | C3 - - - - - - -
  drums: K . H . K+H . H .  | K . H . K . H H
end

pattern tag
  lead: \
     G4 . . . . . . .
end

order verse tag+2 verse*2
)";

// Parses the sample score once, then checks the parsed tables first and the note events flattened
// from them second. Instruments, channels and patterns are referred to by their index in order of
// appearance, so reordering lines in kGoodScore shifts the numbers expected here.
TEST(ScoreParser, ReadsAGoodScore) {
    const Song song = parseScore(kGoodScore, "tiny.score");
    EXPECT_EQ(song.title, "Tiny");
    EXPECT_DOUBLE_EQ(song.tempo, 120.0);
    EXPECT_EQ(song.stepsPerBar(), 8);
    ASSERT_EQ(song.instruments.size(), 4u);
    ASSERT_EQ(song.channels.size(), 3u);
    EXPECT_EQ(song.channels[1].instrument, 1);  // a channel named like an instrument plays it
    ASSERT_EQ(song.patterns.size(), 2u);
    // The verse is written as two bars of 8 steps, divided by the bar line. The tag below it is
    // one bar, its row carried on to the next line by a backslash.
    EXPECT_EQ(song.patterns[0].steps, 16);
    EXPECT_EQ(song.patterns[1].steps, 8);
    // A repeat is expanded into separate entries: verse, tag+2, verse, verse. Entry 3 therefore
    // points back to pattern 0, and the +2 stays on entry 1.
    ASSERT_EQ(song.order.size(), 4u);
    EXPECT_EQ(song.order[1].transpose, 2);
    EXPECT_EQ(song.order[3].pattern, 0);
    // Three verses of 2 bars and one tag of 1 bar make 7 bars. At 2 s each that is 14 s, or 617400
    // frames.
    EXPECT_EQ(song.bars(), 7);
    EXPECT_EQ(song.frames(kRate), 7 * 2 * kRate);

    const auto events = noteEvents(song);
    // lead: C5 (3 steps), E5 G5 (2), chord C5+E5 (8 steps) per verse, G4 in the tag.
    std::vector<lumbre::music::NoteEvent> lead;
    for (const auto& e : events)
        if (e.channel == 0) lead.push_back(e);
    // A verse gives 5 lead events, as the chord C5+E5 counts as two, and the tag gives 1. Three
    // verses and a tag come to 16. This is an ASSERT because the lines after it index into the
    // vector.
    ASSERT_EQ(lead.size(), 5u * 2 + 1 + 5u);
    // A dash extends the note before it by one step, so "C5 - -" lasts 3. A dot is a rest and ends
    // the note, which is why "G5 - . ." lasts 2.
    EXPECT_EQ(lead[0].lengthSteps, 3);
    EXPECT_EQ(lead[2].lengthSteps, 2);
    // The two chord notes are separate events with the same start, step 8, which is the first step
    // of the second bar.
    EXPECT_EQ(lead[3].startStep, 8);
    EXPECT_EQ(lead[3].lengthSteps, 8);
    EXPECT_EQ(lead[4].startStep, 8);
    EXPECT_NEAR(lead[5].frequency, 440.0, 0.01);  // G4 transposed up 2 is A4
    // Start steps count from the beginning of the song, not of the pattern: the 16 steps of the
    // first verse come before the tag.
    EXPECT_EQ(lead[5].startStep, 16);
    // drums: hits keep their own pitch and instrument; K+H is two hits.
    int hats = 0;
    // Instrument 3 is H. Its hits are told apart by the event's own instrument, since the drums
    // channel is declared with K. Each bar of the verse has three H hits, so a verse has 6 and the
    // three verses 18.
    for (const auto& e : events)
        if (e.channel == 2 && e.instrument == 3) ++hats;
    EXPECT_EQ(hats, 3 * 6);
}

TEST(ScoreParser, BadLinesAreRejectedNamingTheLine) {
    const std::string head = "tempo 100\ninstrument lead wave=square\nchannel lead\n";  // lines 1-3
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"pattern a\n lead: C4 H4 . . . . . . . . . . . . . .\nend\norder a\n", "line 5: unknown note or instrument 'H4'"},
        {"pattern a\n lead: C4 . . | . . . . . . . . . . . . .\nend\norder a\n", "line 5: bar line after step 3"},
        {"pattern a\n bass: C4\nend\norder a\n", "line 5: unknown channel 'bass'"},
        {"pattern a\n lead: C4 . . .\nend\norder a\n", "line 6: pattern 'a' has 4 steps, not a whole number"},
        {"pattern a\n lead: C4 . . . . . . . . . . . . . . .\nend\norder b\n", "line 7: order: unknown pattern 'b'"},
        {"instrument x wave=organ\n", "line 4: unknown wave 'organ'"},
        {"instrument x wobble=2\n", "line 4: unknown instrument key 'wobble'"},
        {"tempo fast\n", "line 4: tempo: 'fast' is not a number"},
        {"flourish\n", "line 4: unknown statement 'flourish'"},
        {"pattern a\n lead: C4 . . . . . . . . . . . . . . .\n", "line 4: pattern 'a' has no 'end'"},
    };
    for (const auto& [tail, expected] : cases) {
        // A score that parses is recorded as a failure and the loop goes on, so one run shows each
        // case that is wrongly accepted.
        try {
            parseScore(head + tail, "bad.score");
            ADD_FAILURE() << "accepted:\n" << tail;
        } catch (const ScoreError& error) {
            // The message must hold the name passed to parseScore directly followed by the line
            // and the reason. Text before or after that part is allowed.
            EXPECT_NE(std::string(error.what()).find("bad.score " + expected), std::string::npos)
                << "message: " << error.what() << "\nexpected: " << expected;
        }
    }
}

// The same note is rendered twice, with the default tail and with "tail cut". It starts at the
// last beat of the bar, so its 0.4 s release lies past the end of the song and has to be either
// wrapped or dropped.
TEST(SongRenderer, LengthIsExactlyTheBarsAndTailsWrapToTheStart) {
    // One long note on the last step only: its release must sound at the very start of the loop.
    const Song song = parseScore(
        "tempo 120\nsteps_per_beat 1\n"
        "instrument pad wave=triangle attack=0.01 sustain=1 release=0.4\n"
        "channel pad\n"
        "pattern a\n pad: . . . C4\nend\norder a*2\n",
        "wrap.score");
    const auto buffer = renderSong(song, kRate);
    // Two bars of 2 s give 176400 frames. The buffer holds two interleaved samples for each frame,
    // hence twice that many samples.
    EXPECT_EQ(buffer.frames, 2 * 2 * kRate);
    ASSERT_EQ(buffer.samples.size(), static_cast<std::size_t>(buffer.frames) * 2);
    float startLevel = 0.0f;
    // The first 2000 samples are 1000 stereo frames, about 23 ms. The pattern begins with three
    // rests, so a level found here can come from the wrapped release and not from a note starting.
    for (std::size_t i = 0; i < 2000; ++i) startLevel = std::max(startLevel, std::abs(buffer.samples[i]));
    EXPECT_GT(startLevel, 0.05f) << "the tail did not wrap round to the start";

    const Song cut = parseScore(
        "tempo 120\nsteps_per_beat 1\ntail cut\n"
        "instrument pad wave=triangle attack=0.01 sustain=1 release=0.4\n"
        "channel pad\n"
        "pattern a\n pad: . . . C4\nend\norder a\n",
        "cut.score");
    const auto cutBuffer = renderSong(cut, kRate);
    // Exact zero is required rather than a small level: with the tail cut, nothing may be mixed
    // into the opening rests.
    for (std::size_t i = 0; i < 2000; ++i) ASSERT_EQ(cutBuffer.samples[i], 0.0f);
    // The release is still under way where the song stops, so the last sample is near zero if the
    // cut is faded out. A jump from a sounding level to silence would be heard as a click.
    EXPECT_LT(std::abs(cutBuffer.samples.back()), 1e-3f) << "the cut tail is not faded";
}

// Covers both ways of setting the final gain. kGoodScore names no loudness, so its highest sample
// must land on song.peak; with a loudness line added, the mean level decides.
TEST(SongRenderer, MixIsScaledToThePeakOrLoudness) {
    const Song song = parseScore(kGoodScore, "tiny.score");
    const auto buffer = renderSong(song, kRate);
    float peak = 0.0f;
    for (float s : buffer.samples) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, song.peak, 1e-4);

    // The extra line comes after the order statement, so this also needs the parser to accept
    // settings at the end of a score.
    const Song quiet = parseScore(std::string(kGoodScore) + "loudness -30\n", "quiet.score");
    const auto quietBuffer = renderSong(quiet, kRate);
    double energy = 0.0;
    for (float s : quietBuffer.samples) energy += static_cast<double>(s) * s;
    // Ten times the log of the mean square is the RMS level in dB. At -30 dB the mean square is
    // 0.001, an RMS of about 0.032, taken over the samples of both channels together.
    EXPECT_NEAR(10.0 * std::log10(energy / static_cast<double>(quietBuffer.samples.size())), -30.0, 0.05);
}

// Every committed score parses, lasts a whole number of bars within 30..90 s, and its committed
// OGG has exactly that length.
TEST(MusicAssets, EveryScoreIsAWholeNumberOfBarsAndMatchesItsOgg) {
    namespace fs = std::filesystem;
    const fs::path assets = LUMBRE_SOURCE_ASSETS;
    // Counts the scores really checked, so that a wrong path or an empty directory fails at the
    // end instead of passing with no work done.
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(assets / "audio" / "music")) {
        if (entry.path().extension() != ".score") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const Song song = parseScore(text.str(), entry.path().filename().string());
        EXPECT_EQ(song.totalSteps() % song.stepsPerBar(), 0);
        // Beats divided by beats per minute, times 60. A score at 120 bpm with 4 beats per bar has
        // 2 s bars, so 15 to 45 bars fit the limits below.
        const double seconds = song.bars() * song.beatsPerBar * 60.0 / song.tempo;
        EXPECT_GE(seconds, 30.0);
        EXPECT_LE(seconds, 90.0);
        EXPECT_EQ(song.frames(kRate), std::lround(seconds * kRate));
        const fs::path ogg = assets / "music" / (entry.path().stem().string() + ".ogg");
        // libsndfile wants this struct zeroed before a file is opened for reading; sf_open then
        // fills in the rate, channels and frames.
        SF_INFO info{};
        SNDFILE* file = sf_open(ogg.c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr) << ogg << ": re-render with `make assets`";
        sf_close(file);
        EXPECT_EQ(info.samplerate, kRate);
        // libsndfile counts frames per channel, the same unit as Song::frames, so the channel
        // count doesn't enter the comparison.
        EXPECT_EQ(info.frames, song.frames(kRate)) << ogg << ": re-render with `make assets`";
        ++checked;
    }
    EXPECT_GE(checked, 3);
}

}  // namespace
