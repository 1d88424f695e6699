// Small signal-processing pieces shared by the sound-effect synthesizer and the music renderer:
// band-limited oscillators, seeded noise, a state-variable filter and note names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lumbre::audio {

inline constexpr double kPi = 3.14159265358979323846;

enum class Wave { square, saw, triangle, sine, noise };

/// "square", "saw", "triangle", "sine" or "noise"; empty for anything else.
std::optional<Wave> parseWave(std::string_view name);

/// Frequency in Hz of a note name such as "C4", "F#3" or "Bb5" (A4 = 440 Hz, octaves 0..9).
std::optional<double> noteFrequency(std::string_view name);

/// A decimal number such as "0.25", "-3" or "+7" (the whole text must be the number).
std::optional<double> parseNumber(std::string_view text);

/// A number written shortly for messages: 0.5, 22050, 1e-05.
std::string formatNumber(double value);

/// `line` up to its comment: a `#` at the start or after a space or tab (so `F#4` stays a note).
std::string_view stripComment(std::string_view line);

/// `text` without leading and trailing spaces and tabs.
std::string_view trim(std::string_view text);

/// Deterministic white noise in [-1, 1] (xorshift32); the same seed gives the same stream.
class Noise {
public:
    explicit Noise(std::uint32_t seed = 1) : state_(seed == 0 ? 0x9E3779B9u : seed) {}
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<double>(state_) / 2147483647.5 - 1.0;
    }

private:
    std::uint32_t state_;
};

/// One oscillator voice. Square and saw are band-limited with PolyBLEP, which keeps high notes
/// from sounding harsh; noise is sample-and-hold at `frequency` new values per second.
class Oscillator {
public:
    Oscillator(Wave wave, std::uint32_t seed) : wave_(wave), noise_(seed) {}

    /// Next sample for the given frequency (Hz), duty (0..1, square only) and sample rate.
    double next(double frequency, double duty, double sampleRate);
    void resetPhase() { phase_ = 0.0; }

private:
    Wave wave_;
    Noise noise_;
    double phase_ = 0.0;
    double held_ = 0.0;
    bool started_ = false;
};

/// Topology-preserving state-variable filter (Zavalishin): stable for any cutoff sweep.
class StateVariableFilter {
public:
    struct Out {
        double low, band, high;
    };
    /// cutoff in Hz; resonance in 0..1 (0 = Butterworth, 1 = a strong peak at the cutoff).
    Out process(double input, double cutoff, double resonance, double sampleRate);

private:
    double ic1_ = 0.0, ic2_ = 0.0;
    double cutoff_ = -1.0, resonance_ = -1.0, sampleRate_ = -1.0;
    double k_ = 0.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
};

}  // namespace lumbre::audio
