// sfx: renders one `.sfx` effect description into a mono 16-bit 44.1 kHz WAV file.
//   sfx INPUT.sfx OUTPUT.wav
#include "Effect.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: sfx INPUT.sfx OUTPUT.wav\n");
        return 2;
    }
    const std::string input = argv[1];
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "sfx: cannot read %s\n", input.c_str());
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Without a slash, find_last_of() returns npos, and adding 1 wraps it to 0, so the whole input
    // is kept as the name.
    const std::string name = input.substr(input.find_last_of('/') + 1);
    try {
        constexpr int kSampleRate = 44100;
        // Parsing and rendering finish before writeWav() opens the output, so a malformed effect
        // leaves an existing WAV untouched.
        const auto effect = lumbre::sfx::parseEffect(text.str(), name);
        const auto samples = lumbre::sfx::renderEffect(effect, kSampleRate);
        if (const auto error = lumbre::sfx::writeWav(argv[2], samples, kSampleRate); !error.empty()) {
            std::fprintf(stderr, "sfx: %s\n", error.c_str());
            return 1;
        }
        double sum = 0.0;
        for (float s : samples) sum += static_cast<double>(s) * s;
        // Measured on the scaled samples, so it shows the level reached, which can be below the
        // requested loudness when the peak limit wins.
        const double rms = samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
        // The floor of 1e-9 makes silence print as -180 dBFS instead of taking the logarithm of
        // zero.
        std::printf("sfx: %s  %.3f s  rms %.1f dBFS\n", argv[2],
                    static_cast<double>(samples.size()) / kSampleRate,
                    20.0 * std::log10(std::max(rms, 1e-9)));
    } catch (const lumbre::sfx::SfxError& error) {
        std::fprintf(stderr, "sfx: %s\n", error.what());
        return 1;
    }
    return 0;
}
