// A sound effect: one or more synthesized layers, read from a `.sfx` text file.
//
// Format: `key = value` lines, `#` starts a comment. The keys before the first `[layer]` line
// describe the first layer; every `[layer]` line starts another one, mixed on top. `peak` and
// `loudness` are global and may appear anywhere. Times are in seconds, frequencies in Hz. See
// tools/sfx/README.md for every key.
#pragma once

#include "Dsp.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumbre::sfx {

/// One arpeggio step: from `time` on, the pitch is `semitones` above the start pitch.
struct ArpStep {
    double time = 0.0;
    double semitones = 0.0;
};

/// One synthesized voice. The defaults make a plain 0.3 s square beep at A4.
struct Layer {
    audio::Wave wave = audio::Wave::square;
    double duty = 0.5;           ///< square duty cycle, 0..1
    double dutySweep = 0.0;      ///< duty change per second
    double frequency = 440.0;    ///< start pitch (Hz; for noise: new values per second)
    double slide = 0.0;          ///< pitch slide, octaves per second
    double deltaSlide = 0.0;     ///< change of the slide, octaves per second per second
    double frequencyMin = 20.0;  ///< the slid pitch is clamped to [min, max]
    double frequencyMax = 96000.0;
    double vibratoDepth = 0.0;   ///< semitones
    double vibratoRate = 6.0;    ///< Hz
    double vibratoDelay = 0.0;   ///< seconds before the vibrato starts
    std::vector<ArpStep> arpeggio;
    double repeat = 0.0;         ///< restart pitch, slide and arpeggio every `repeat` s (0 = off)
    double attack = 0.0;         ///< volume rises 0 -> 1
    double sustain = 0.1;        ///< volume holds at 1 (plus punch)
    double punch = 0.0;          ///< extra volume at the start of the sustain, fading to 0
    double decay = 0.2;          ///< volume falls 1 -> 0
    double decayCurve = 1.0;     ///< 1 = linear fall, 2 = quadratic (a softer tail), ...
    double lowpass = 0.0;        ///< low-pass cutoff Hz, 0 = off
    double lowpassSweep = 0.0;   ///< octaves per second
    double resonance = 0.0;      ///< 0..1
    double highpass = 0.0;       ///< high-pass cutoff Hz, 0 = off
    double gain = 1.0;           ///< layer volume before the effect is normalized
    double delay = 0.0;          ///< start time of the layer within the effect
    std::uint32_t seed = 1;      ///< noise seed

    /// Time at which the layer's envelope has ended, from the start of the effect.
    double endTime() const { return delay + attack + sustain + decay; }
};

struct Effect {
    std::vector<Layer> layers;
    double peak = 0.8;  ///< the rendered effect is scaled so that its peak is this (0..1] ...
    std::optional<double> loudness;  ///< ... or so that its RMS is this many dBFS, peak at most `peak`
};

/// A malformed `.sfx` text; the message names the source and the line.
class SfxError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses `.sfx` text. `sourceName` is used in error messages ("jump.sfx line 4: ...").
Effect parseEffect(std::string_view text, std::string_view sourceName = "<sfx>");

/// Renders one layer from the start of the effect (the layer's delay is silence), unscaled.
std::vector<float> renderLayer(const Layer& layer, int sampleRate = 44100);

/// Mixes all layers and scales the result to `effect.loudness` or `effect.peak`.
std::vector<float> renderEffect(const Effect& effect, int sampleRate = 44100);

/// Writes mono 16-bit PCM WAV. Returns an empty string on success, else the error.
std::string writeWav(const std::string& path, const std::vector<float>& samples,
                     int sampleRate = 44100);

}  // namespace lumbre::sfx
