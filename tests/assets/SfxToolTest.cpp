// The sound-effect synthesizer of tools/sfx, run in-process (linked through sfx_core).
#include "Effect.hpp"

#include <sndfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

using lumbre::sfx::Effect;
using lumbre::sfx::Layer;
using lumbre::sfx::parseEffect;
using lumbre::sfx::renderEffect;
using lumbre::sfx::renderLayer;
using lumbre::sfx::SfxError;

constexpr int kRate = 44100;

// Counts how often the signal passes from one sign to the other within [from, to). Zero samples
// are skipped and leave the last sign as it was, so 1, 0, -1 is one change and 1, 0, 1 is none.
// The first nonzero sample sets the sign without counting. The default end is clamped to the
// buffer's size.
int signChanges(const std::vector<float>& samples, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    to = std::min(to, samples.size());
    int changes = 0;
    int last = 0;
    for (std::size_t i = from; i < to; ++i) {
        const int sign = samples[i] > 0.0f ? 1 : (samples[i] < 0.0f ? -1 : 0);
        if (sign != 0 && last != 0 && sign != last) ++changes;
        if (sign != 0) last = sign;
    }
    return changes;
}

// The base for the pitch tests: with no attack and no decay, the 0.1 s sustain is the whole sound,
// 4410 samples at 44100 Hz. Tests change one or two fields of the copy they get.
Layer plainSquare() {
    Layer layer;
    layer.wave = lumbre::audio::Wave::square;
    layer.frequency = 440.0;
    layer.attack = 0.0;
    layer.sustain = 0.1;
    layer.decay = 0.0;
    return layer;
}

TEST(SfxSynth, A440SquareOfATenthOfASecondCrosses88Times) {
    const auto samples = renderLayer(plainSquare(), kRate);
    ASSERT_EQ(samples.size(), 4410u);
    // 44 periods, two sign changes each.
    EXPECT_NEAR(signChanges(samples), 88, 2);
}

// Mixes the 0.1 s square with a longer layer of zero gain. The effect lasts as long as its longest
// layer, which leaves 0.2 s after the square in which any leftover sound would show.
TEST(SfxSynth, EnvelopeWithOnlySustainIsSilentAfterIt) {
    Effect effect;
    effect.layers.push_back(plainSquare());
    Layer silentTail;  // a silent 0.3 s layer makes the rendered effect longer than the sustain
    silentTail.gain = 0.0;
    silentTail.attack = 0.0;
    silentTail.sustain = 0.3;
    silentTail.decay = 0.0;
    effect.layers.push_back(silentTail);
    const auto samples = renderEffect(effect, kRate);
    ASSERT_EQ(samples.size(), 13230u);
    double early = 0.0;
    // Covers the inside of the sustain, samples 100 to 4299 of 4410, and stays clear of its edges.
    for (std::size_t i = 100; i < 4300; ++i) early = std::max(early, std::abs(static_cast<double>(samples[i])));
    EXPECT_NEAR(early, effect.peak, 1e-3);
    // Exact zero from the first sample past the sustain. ASSERT stops at the first bad sample
    // instead of reporting thousands.
    for (std::size_t i = 4410; i < samples.size(); ++i) ASSERT_EQ(samples[i], 0.0f) << "sample " << i;
}

TEST(SfxSynth, UpwardSlideRaisesThePitch) {
    Layer layer = plainSquare();
    layer.sustain = 1.0;
    layer.slide = 1.0;  // one octave per second
    const auto samples = renderLayer(layer, kRate);
    const int first = signChanges(samples, 0, 4410);
    // The window is the last tenth of the one-second sound, 0.9 s to 1.0 s. A tenth of a second at
    // f Hz has 0.2 * f sign changes, so a mean of 850 Hz gives 170.
    const int last = signChanges(samples, 39690, 44100);
    EXPECT_NEAR(first, 91, 3);   // ~452 Hz mean over the first tenth
    EXPECT_NEAR(last, 170, 4);   // ~850 Hz mean over the last tenth
}

TEST(SfxSynth, ArpeggioJumpsThePitchAtItsTime) {
    Layer layer = plainSquare();
    layer.sustain = 0.2;
    // One step: at 0.1 s the pitch goes up 12 semitones, from 440 to 880 Hz. Sample 4410 is that
    // moment, so the two windows below lie wholly before and after the jump and the second has
    // twice the changes.
    layer.arpeggio = {{0.1, 12.0}};
    const auto samples = renderLayer(layer, kRate);
    EXPECT_NEAR(signChanges(samples, 0, 4410), 88, 2);
    EXPECT_NEAR(signChanges(samples, 4410, 8820), 176, 2);
}

// Renders the same layer twice, then once with another seed. The equal pair must match sample for
// sample, which shows that no random state carries over from one call to the next.
TEST(SfxSynth, NoiseIsDeterministicPerSeed) {
    Layer layer;
    layer.wave = lumbre::audio::Wave::noise;
    layer.frequency = 44100;
    layer.seed = 7;
    const auto a = renderLayer(layer, kRate);
    const auto b = renderLayer(layer, kRate);
    layer.seed = 8;
    const auto c = renderLayer(layer, kRate);
    EXPECT_EQ(a, b);
    EXPECT_NE(a, c);
}

TEST(SfxSynth, EffectIsScaledToItsPeakOrLoudness) {
    // With a peak and no loudness, the highest absolute sample must come out at the given peak.
    Effect effect = parseEffect("wave = triangle\nsustain = 0.2\npeak = 0.5\n");
    auto samples = renderEffect(effect, kRate);
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.5f, 1e-4f);

    // Gives both settings. A level of -20 dB is an RMS of 0.1, which for a sine is a peak of about
    // 0.14, far from the 0.9 asked for. The result can pass only if the loudness set the gain.
    effect = parseEffect("wave = sine\nattack = 0\nsustain = 0.5\ndecay = 0\nloudness = -20\npeak = 0.9\n");
    samples = renderEffect(effect, kRate);
    double energy = 0.0;
    for (float s : samples) energy += static_cast<double>(s) * s;
    EXPECT_NEAR(10.0 * std::log10(energy / samples.size()), -20.0, 0.05);
}

// The keys before the first [layer] line fill layer 0, and each [layer] starts another. The text
// also mixes in blank lines, comment lines and comments after a value.
TEST(SfxParser, ReadsKeysLayersAndComments) {
    const Effect effect = parseEffect(
        "# a coin\n"
        "wave = square   # the main voice\n"
        "duty = 0.25\n"
        "note = F#5 # a sharp is no comment\n"
        "note = A4\n"
        "arpeggio = 0.05:5, 0.1:12\n"
        "peak = 0.7\n"
        "\n"
        "[layer]\n"
        "wave = noise\n"
        "frequency = 8000\n"
        "delay = 0.02\n");
    ASSERT_EQ(effect.layers.size(), 2u);
    EXPECT_EQ(effect.layers[0].wave, lumbre::audio::Wave::square);
    EXPECT_DOUBLE_EQ(effect.layers[0].duty, 0.25);
    // A key given twice keeps its last value: A4 replaces F#5. The earlier line still has to
    // parse, with the "#" inside the note name not taken for the start of a comment.
    EXPECT_NEAR(effect.layers[0].frequency, 440.0, 1e-9);
    // Each arpeggio entry is a time in seconds and a shift in semitones, so "0.1:12" is an octave
    // up at 0.1 s.
    ASSERT_EQ(effect.layers[0].arpeggio.size(), 2u);
    EXPECT_DOUBLE_EQ(effect.layers[0].arpeggio[1].time, 0.1);
    EXPECT_DOUBLE_EQ(effect.layers[0].arpeggio[1].semitones, 12.0);
    // The peak belongs to the whole effect even though it is written among the keys of the first
    // layer.
    EXPECT_DOUBLE_EQ(effect.peak, 0.7);
    EXPECT_EQ(effect.layers[1].wave, lumbre::audio::Wave::noise);
    EXPECT_DOUBLE_EQ(effect.layers[1].delay, 0.02);
}

TEST(SfxParser, BadLinesAreRejectedNamingTheLine) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"wave = square\nfrobnicate = 3\n", "t.sfx line 2: unknown key 'frobnicate'"},
        {"\n\nwave = organ\n", "t.sfx line 3: unknown wave 'organ'"},
        {"note = H4\n", "t.sfx line 1: unknown note 'H4'"},
        {"duty = 1.5\n", "t.sfx line 1: value 1.5 is outside 0 .. 1"},
        {"# ok\nsustain 0.2\n", "t.sfx line 2: expected 'key = value'"},
        {"arpeggio = 0.1:5, 0.05:7\n", "t.sfx line 1: arpeggio steps must be in time order"},
    };
    for (const auto& [text, expected] : cases) {
        // Only SfxError is caught. An exception of another type would leave the loop and fail the
        // test.
        try {
            parseEffect(text, "t.sfx");
            ADD_FAILURE() << "accepted: " << text;
        } catch (const SfxError& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos)
                << "message: " << error.what() << "\nexpected: " << expected;
        }
    }
}

// The committed WAVs are exactly what the tool renders from the committed sources.
TEST(SfxAssets, EveryCommittedEffectMatchesItsSource) {
    namespace fs = std::filesystem;
    // The path is a macro set by the build and points at the source tree, so the committed files
    // are read and not a copy made for the tests.
    const fs::path assets = LUMBRE_SOURCE_ASSETS;
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(assets / "audio" / "sfx")) {
        if (entry.path().extension() != ".sfx") continue;
        SCOPED_TRACE(entry.path().string());
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        // The file name is handed to the parser so that a mistake in a committed source is
        // reported under that name.
        const auto samples = renderEffect(parseEffect(text.str(), entry.path().filename().string()), kRate);
        const fs::path wav = assets / "sounds" / (entry.path().stem().string() + ".wav");
        SF_INFO info{};
        SNDFILE* file = sf_open(wav.c_str(), SFM_READ, &info);
        ASSERT_NE(file, nullptr) << wav;
        std::vector<short> stored(static_cast<std::size_t>(info.frames));
        sf_readf_short(file, stored.data(), info.frames);
        sf_close(file);
        EXPECT_EQ(info.samplerate, kRate);
        EXPECT_EQ(info.channels, 1);
        // Different lengths end the test here, because the loop below indexes both buffers by the
        // size of the stored one.
        ASSERT_EQ(stored.size(), samples.size()) << "re-render with `make assets`";
        int worst = 0;
        // The rendered floats are converted as 16-bit samples, times 32767 and rounded, and the
        // largest difference is kept. Two steps out of 32767 are tolerated, far below anything
        // audible, while a changed source or synthesizer setting is likely to exceed them.
        for (std::size_t i = 0; i < stored.size(); ++i)
            worst = std::max(worst, std::abs(stored[i] - static_cast<int>(std::lround(samples[i] * 32767.0f))));
        EXPECT_LE(worst, 2) << "re-render with `make assets`";
        ++checked;
    }
    // Without this minimum, an empty or moved directory would let the test pass after comparing
    // nothing.
    EXPECT_GE(checked, 20);
}

}  // namespace
