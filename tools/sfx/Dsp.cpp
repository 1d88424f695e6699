/*
 * Parses the numbers, notes and wave names of the audio text formats, and generates and filters
 * sound one sample per call. Oscillator and StateVariableFilter carry state from call to call, so
 * each voice needs its own objects and must request its samples in time order.
 */
#include "Dsp.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace lumbre::audio {

std::optional<Wave> parseWave(std::string_view name) {
    if (name == "square") return Wave::square;
    if (name == "saw") return Wave::saw;
    if (name == "triangle") return Wave::triangle;
    if (name == "sine") return Wave::sine;
    if (name == "noise") return Wave::noise;
    return std::nullopt;
}

std::optional<double> parseNumber(std::string_view text) {
    // std::from_chars does not accept a leading plus sign, so it is removed first.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Requiring the end to be reached rejects "3x"; the finite check rejects "inf" and "nan",
    // which from_chars can parse.
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string formatNumber(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

std::string_view stripComment(std::string_view line) {
    for (std::size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) return line.substr(0, i);
    return line;
}

std::string_view trim(std::string_view text) {
    // The carriage return is stripped too, so lines with CRLF endings parse like others.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

std::optional<double> noteFrequency(std::string_view name) {
    // Semitones count from C, where the octave number changes, which is why A is 9 and not 0.
    static constexpr int kSemitoneOfLetter[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2 || name.size() > 3) return std::nullopt;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return std::nullopt;
    int semitone = kSemitoneOfLetter[letter - 'A'];
    std::size_t pos = 1;
    if (name.size() == 3) {
        if (name[1] == '#') semitone += 1;
        else if (name[1] == 'b') semitone -= 1;
        else return std::nullopt;
        pos = 2;
    }
    const char digit = name[pos];
    if (digit < '0' || digit > '9') return std::nullopt;
    // For "F#3" the semitone is 5 + 1 = 6, so midi is (3 + 1) * 12 + 6 = 54, about 185 Hz.
    const int midi = (digit - '0' + 1) * 12 + semitone;  // C4 = 60, A4 = 69
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

namespace {

// PolyBLEP residual: smooths the step of a discontinuity that falls inside this sample.
double polyBlep(double t, double dt) {
    if (dt <= 0.0) return 0.0;
    // Just after the jump: the correction goes from -1 at t = 0 to 0 at t = dt.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    // Just before the jump: the correction rises from 0 to 1 as t approaches 1.
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

double Oscillator::next(double frequency, double duty, double sampleRate) {
    // At most half a cycle per sample, so the single subtraction at the end is enough to wrap the
    // phase.
    const double dt = std::clamp(frequency / sampleRate, 0.0, 0.5);
    double out = 0.0;
    switch (wave_) {
    case Wave::square: {
        const double d = std::clamp(duty, 0.01, 0.99);
        out = phase_ < d ? 1.0 : -1.0;
        out += polyBlep(phase_, dt);
        // The falling edge is at phase d, so the phase is shifted to put that edge at 0, and the
        // correction is subtracted because the step goes down.
        double falling = phase_ - d;
        if (falling < 0.0) falling += 1.0;
        out -= polyBlep(falling, dt);
        break;
    }
    case Wave::saw:
        out = 2.0 * phase_ - 1.0 - polyBlep(phase_, dt);
        break;
    case Wave::triangle:
        out = phase_ < 0.5 ? 4.0 * phase_ - 1.0 : 3.0 - 4.0 * phase_;
        break;
    case Wave::sine:
        out = std::sin(2.0 * kPi * phase_);
        break;
    case Wave::noise: {
        // Here `phase_` counts held values: a new random value each time it passes 1.
        const double rate = std::clamp(frequency / sampleRate, 0.0, 1.0);
        // Draws the first value at once; otherwise the output would stay at 0 until the phase
        // first passes 1.
        if (!started_) {
            held_ = noise_.next();
            started_ = true;
        }
        phase_ += rate;
        if (phase_ >= 1.0) {
            phase_ -= std::floor(phase_);
            held_ = noise_.next();
        }
        // Returns here because the phase has already advanced; the shared step below would advance
        // it twice.
        return held_;
    }
    }
    phase_ += dt;
    if (phase_ >= 1.0) phase_ -= 1.0;
    return out;
}

StateVariableFilter::Out StateVariableFilter::process(double input, double cutoff, double resonance,
                                                      double sampleRate) {
    if (cutoff != cutoff_ || resonance != resonance_ || sampleRate != sampleRate_) {
        // Coefficients only change with the cutoff: a fixed filter pays for tan() once.
        cutoff_ = cutoff;
        resonance_ = resonance;
        sampleRate_ = sampleRate;
        // Keeps the cutoff below half the sample rate, where tan() would blow up: at 44100 Hz the
        // limit is 19845 Hz.
        const double fc = std::clamp(cutoff, 10.0, sampleRate * 0.45);
        const double g = std::tan(kPi * fc / sampleRate);
        // Damping falls from about 1.414 at resonance 0 to 0.141 at 1, and never reaches zero.
        k_ = 1.41421356 * (1.0 - 0.9 * std::clamp(resonance, 0.0, 1.0));
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    const double k = k_, a1 = a1_, a2 = a2_, a3 = a3_;
    const double v3 = input - ic2_;
    const double v1 = a1 * ic1_ + a2 * v3;
    const double v2 = ic2_ + a2 * ic1_ + a3 * v3;
    // The integrator states may change only after v1 and v2 are computed, since both use the old
    // values.
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {v2, v1, input - k * v1 - v2};
}

}  // namespace lumbre::audio
