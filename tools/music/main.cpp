// music: renders one `.score` into a looping Ogg Vorbis file (44.1 kHz stereo).
//   music INPUT.score OUTPUT.ogg     (OUTPUT.wav writes 16-bit WAV instead, for listening)
#include "Score.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

// Exits with 2 for wrong usage, 1 when reading, parsing or writing fails, and 0 on success.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: music INPUT.score OUTPUT.ogg\n");
        return 2;
    }
    const std::string input = argv[1];
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "music: cannot read %s\n", input.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Errors show the file name without its directory. With no slash, find_last_of returns npos,
    // and adding 1 wraps to 0, which keeps the whole path.
    const std::string name = input.substr(input.find_last_of('/') + 1);
    try {
        constexpr int kSampleRate = 44100;
        const auto song = lumbre::music::parseScore(text.str(), name);
        const auto buffer = lumbre::music::renderSong(song, kSampleRate);
        if (const auto error = lumbre::music::writeAudio(argv[2], buffer); !error.empty()) {
            std::fprintf(stderr, "music: %s\n", error.c_str());
            return 1;
        }
        // Measured on the final, scaled samples, so the printed figure is the level of what was
        // written and can be compared with the score's loudness setting.
        double sum = 0.0;
        for (float s : buffer.samples) sum += static_cast<double>(s) * s;
        const double rms = std::sqrt(sum / std::max<std::size_t>(1, buffer.samples.size()));
        // The lower bound of 1e-9 prints silence as -180 dBFS instead of taking the logarithm of
        // zero.
        std::printf("music: %s  \"%s\"  %d bars  %.3f s  rms %.1f dBFS\n", argv[2], song.title.c_str(),
                    song.bars(), static_cast<double>(buffer.frames) / kSampleRate,
                    20.0 * std::log10(std::max(rms, 1e-9)));
    } catch (const lumbre::music::ScoreError& error) {
        std::fprintf(stderr, "music: %s\n", error.what());
        return 1;
    }
    return 0;
}
