// Checks the committed sound effects (assets/sounds/*.wav) and music (assets/music/*.ogg):
// each decodes, has a sane format, is not silent, does not clip, and the music loops are
// 30..90 s long without a jump at the loop point.
#include <sndfile.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kAssets = LUMBRE_SOURCE_ASSETS;

// Descends into subfolders, and returns an empty list when the folder is missing. Sorted because
// directory iteration has no specified order.
std::vector<fs::path> filesWithExtension(const fs::path& folder, const std::string& extension) {
    std::vector<fs::path> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// Drops folder and extension, so that a source and its rendered file can be compared by name
// alone. Equal stems from different subfolders merge into one.
std::set<std::string> stems(const std::vector<fs::path>& files) {
    std::set<std::string> names;
    for (const auto& f : files) names.insert(f.stem().string());
    return names;
}

struct Decoded {
    bool opened = false;
    std::string error;
    SF_INFO info{};
    std::vector<float> samples;  // interleaved
};

// Reads the whole file into memory. On failure `opened` stays false and `error` holds the reason;
// with no handle to ask, sf_strerror takes a null pointer for the last failed open.
Decoded decode(const fs::path& path) {
    Decoded d;
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &d.info);
    if (!file) {
        d.error = sf_strerror(nullptr);
        return d;
    }
    d.opened = true;
    // Sized from the header first, then cut to what was really read, so the two can be compared
    // later. A stereo file announcing 1000 frames gets 2000 samples; if only 900 frames decode,
    // 1800 remain.
    d.samples.resize(static_cast<std::size_t>(d.info.frames * d.info.channels));
    const sf_count_t read = sf_readf_float(file, d.samples.data(), d.info.frames);
    d.samples.resize(static_cast<std::size_t>(read * d.info.channels));
    sf_close(file);
    return d;
}

struct Levels {
    double peak = 0.0;
    // Stands for silence: it is kept when there are no samples or all are zero, where the
    // logarithm would have no finite value.
    double rmsDb = -200.0;
    long nearFullScale = 0;  // samples at or above 0.999 of full scale: clipping
};

Levels levels(const std::vector<float>& samples) {
    Levels l;
    double energy = 0.0;
    for (float s : samples) {
        const double a = std::abs(static_cast<double>(s));
        l.peak = std::max(l.peak, a);
        energy += a * a;
        if (a >= 0.999) ++l.nearFullScale;
    }
    // Ten times the logarithm of the mean square equals twenty times that of the RMS: samples all
    // at 0.1 have a mean square of 0.01 and give -20 dB.
    if (!samples.empty() && energy > 0.0)
        l.rmsDb = 10.0 * std::log10(energy / static_cast<double>(samples.size()));
    return l;
}

bool saneRate(int rate) { return rate == 22050 || rate == 32000 || rate == 44100 || rate == 48000; }

void checkCommonProperties(const fs::path& path, const Decoded& d) {
    // An ASSERT here returns from this helper only, not from the calling test, so callers must
    // test `opened` again before they use the samples.
    ASSERT_TRUE(d.opened) << path << ": " << d.error;
    EXPECT_TRUE(saneRate(d.info.samplerate)) << path << ": sample rate " << d.info.samplerate;
    EXPECT_GE(d.info.channels, 1) << path;
    EXPECT_LE(d.info.channels, 2) << path;
    ASSERT_GT(d.info.frames, 0) << path;
    EXPECT_EQ(static_cast<sf_count_t>(d.samples.size()), d.info.frames * d.info.channels)
        << path << ": decoded fewer frames than the header says";
    const Levels l = levels(d.samples);
    EXPECT_GT(l.peak, 0.05) << path << ": silent";
    // The peak alone would let through a file with one loud sample and nothing else; -40 dB asks
    // for an RMS above 0.01 over the whole length.
    EXPECT_GT(l.rmsDb, -40.0) << path << ": nearly silent";
    EXPECT_LT(l.peak, 1.0) << path << ": reaches full scale";
    EXPECT_EQ(l.nearFullScale, 0) << path << ": clipped samples";
}

TEST(AudioFiles, EverySoundEffectDecodesAndIsClean) {
    const auto files = filesWithExtension(kAssets / "sounds", ".wav");
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        const Decoded d = decode(path);
        checkCommonProperties(path, d);
        if (!d.opened) continue;
        // Frames, not samples, divided by the rate: a stereo file has two samples per frame, and
        // counting them would double the length.
        const double seconds = static_cast<double>(d.info.frames) / d.info.samplerate;
        EXPECT_GT(seconds, 0.01) << path;
        EXPECT_LT(seconds, 5.0) << path << ": too long for an effect";
        // An effect starts and ends near silence, so it never clicks when played or cut.
        const std::size_t ch = static_cast<std::size_t>(d.info.channels);
        // Samples are interleaved, so the first `ch` values are the first frame and the last `ch`
        // the final one. With 2000 stereo samples the ending checks read indices 1998 and 1999.
        for (std::size_t c = 0; c < ch; ++c) {
            EXPECT_LT(std::abs(d.samples[c]), 0.05) << path << ": starts with a click";
            EXPECT_LT(std::abs(d.samples[d.samples.size() - ch + c]), 0.05) << path << ": ends with a click";
        }
    }
}

TEST(AudioFiles, EveryMusicLoopDecodesIsLongEnoughAndLoopsWithoutAJump) {
    const auto files = filesWithExtension(kAssets / "music", ".ogg");
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        const Decoded d = decode(path);
        checkCommonProperties(path, d);
        // At least two frames are needed for a step between neighbours to exist.
        if (!d.opened || d.info.frames < 2) continue;
        const double seconds = static_cast<double>(d.info.frames) / d.info.samplerate;
        EXPECT_GE(seconds, 30.0) << path;
        EXPECT_LE(seconds, 90.0) << path;
        // The step from the last frame back to the first is no larger than the largest step
        // between neighbouring frames inside the song: looping adds no click.
        const auto ch = static_cast<std::size_t>(d.info.channels);
        // Counted from the decoded samples rather than the header, so the indices below stay
        // inside the vector even when decoding stopped early.
        const std::size_t frames = d.samples.size() / ch;
        for (std::size_t c = 0; c < ch; ++c) {
            // The song itself sets the limit, channel by channel: if its largest inner step is
            // 0.2, ending at 0.15 and starting at -0.02 makes a loop step of 0.17 and passes.
            float largestStep = 0.0f;
            for (std::size_t n = 1; n < frames; ++n)
                largestStep = std::max(largestStep, std::abs(d.samples[n * ch + c] - d.samples[(n - 1) * ch + c]));
            const float loopStep = std::abs(d.samples[c] - d.samples[(frames - 1) * ch + c]);
            EXPECT_LE(loopStep, largestStep) << path << ": channel " << c << " jumps at the loop point";
        }
    }
}

TEST(AudioFiles, EverySourceHasItsRenderedFileAndTheGameSetIsThere) {
    // Two separate demands: whatever has a source must have been rendered, and the names listed
    // below must exist whether or not they have a source. A rendered file with neither is
    // accepted.
    const auto sfxSources = stems(filesWithExtension(kAssets / "audio" / "sfx", ".sfx"));
    const auto sounds = stems(filesWithExtension(kAssets / "sounds", ".wav"));
    for (const auto& name : sfxSources) EXPECT_TRUE(sounds.count(name)) << "sounds/" << name << ".wav is missing";
    for (const char* name : {"jump", "double_jump", "land", "coin", "heart", "life", "potion", "hurt", "death",
                             "checkpoint", "door_open", "portal", "reward", "button_click", "cannon_shot",
                             "switch", "mirror", "speech_blip", "chest", "stomp"})
        EXPECT_TRUE(sounds.count(name)) << "sounds/" << name << ".wav is missing";

    // The same two demands for music. A missing source folder gives an empty set, so only the
    // fixed list would still be checked.
    const auto scores = stems(filesWithExtension(kAssets / "audio" / "music", ".score"));
    const auto music = stems(filesWithExtension(kAssets / "music", ".ogg"));
    for (const auto& name : scores) EXPECT_TRUE(music.count(name)) << "music/" << name << ".ogg is missing";
    for (const char* name : {"menu_theme", "level_theme", "level_theme_2"})
        EXPECT_TRUE(music.count(name)) << "music/" << name << ".ogg is missing";
}

}  // namespace
