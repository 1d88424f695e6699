// Renders an Effect: oscillator -> low-pass -> high-pass -> volume envelope, per layer.
#include "Effect.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace lumbre::sfx {
namespace {

constexpr double kDeclickSeconds = 0.001;  // ramp at both ends of a layer so no layer clicks

// Here t counts from the start of the layer, after its delay. Each stage subtracts its own length
// before the next is tested, and the strict comparisons skip a stage of length 0 without dividing
// by it.
double envelope(const Layer& layer, double t) {
    if (t < layer.attack) return t / layer.attack;
    t -= layer.attack;
    // With punch 0.5 and sustain 0.1, the volume is 1.5 at the start, 1.25 after 0.05 s and close
    // to 1 at the end.
    if (t < layer.sustain) return 1.0 + layer.punch * (1.0 - t / layer.sustain);
    t -= layer.sustain;
    if (layer.decay <= 0.0 || t >= layer.decay) return 0.0;
    return std::pow(1.0 - t / layer.decay, layer.decayCurve);
}

double arpeggioSemitones(const Layer& layer, double t) {
    double semitones = 0.0;
    for (const ArpStep& step : layer.arpeggio) {
        // Steps are in time order, so the last one already begun applies; before the first step
        // the offset is 0.
        if (step.time > t) break;
        semitones = step.semitones;
    }
    return semitones;
}

double pitchAt(const Layer& layer, double t) {
    // Only slide and arpeggio restart with the repeat; the vibrato below uses the unwrapped time
    // and runs on smoothly.
    const double pitchTime = layer.repeat > 0.0 ? std::fmod(t, layer.repeat) : t;
    // The slide rate integrated over time: slide 1 and deltaSlide 2 give 1 + 1 = 2 octaves after
    // one second, taking 440 Hz to 1760 Hz.
    const double octaves = layer.slide * pitchTime + 0.5 * layer.deltaSlide * pitchTime * pitchTime;
    // The limits apply to the slid pitch alone, so arpeggio and vibrato can still move the result
    // past them.
    double frequency = std::clamp(layer.frequency * std::exp2(octaves), layer.frequencyMin,
                                  layer.frequencyMax);
    double semitones = arpeggioSemitones(layer, pitchTime);
    if (layer.vibratoDepth > 0.0 && t >= layer.vibratoDelay)
        semitones += layer.vibratoDepth *
                     std::sin(2.0 * audio::kPi * layer.vibratoRate * (t - layer.vibratoDelay));
    return frequency * std::exp2(semitones / 12.0);
}

}  // namespace

std::vector<float> renderLayer(const Layer& layer, int sampleRate) {
    const double rate = sampleRate;
    const auto start = static_cast<std::size_t>(std::lround(layer.delay * rate));
    const auto length =
        static_cast<std::size_t>(std::lround((layer.attack + layer.sustain + layer.decay) * rate));
    std::vector<float> out(start + length, 0.0f);
    audio::Oscillator oscillator(layer.wave, layer.seed);
    audio::StateVariableFilter lowpass, highpass;
    // About 44 samples at 44100 Hz; the minimum of 1 keeps the divisor usable at very low rates.
    const double declick = std::max(1.0, kDeclickSeconds * rate);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / rate;
        const double duty = std::clamp(layer.duty + layer.dutySweep * t, 0.02, 0.98);
        double x = oscillator.next(pitchAt(layer, t), duty, rate);
        if (layer.lowpass > 0.0)
            x = lowpass.process(x, layer.lowpass * std::exp2(layer.lowpassSweep * t),
                                layer.resonance, rate).low;
        if (layer.highpass > 0.0) x = highpass.process(x, layer.highpass, 0.0, rate).high;
        // Rises from 0 at the first sample and falls again towards the last, even when attack or
        // decay is 0.
        const double ramp =
            std::min({1.0, static_cast<double>(i) / declick, static_cast<double>(length - i) / declick});
        out[start + i] = static_cast<float>(x * envelope(layer, t) * layer.gain * ramp);
    }
    return out;
}

std::vector<float> renderEffect(const Effect& effect, int sampleRate) {
    std::vector<float> mix;
    for (const Layer& layer : effect.layers) {
        const std::vector<float> voice = renderLayer(layer, sampleRate);
        if (voice.size() > mix.size()) mix.resize(voice.size(), 0.0f);
        for (std::size_t i = 0; i < voice.size(); ++i) mix[i] += voice[i];
    }
    double peak = 0.0, energy = 0.0;
    for (float s : mix) {
        peak = std::max(peak, static_cast<double>(std::abs(s)));
        energy += static_cast<double>(s) * s;
    }
    // A silent or empty mix cannot be scaled, and the divisions below would be by zero.
    if (peak <= 0.0) return mix;
    double scale = effect.peak / peak;
    if (effect.loudness) {
        const double rms = std::sqrt(energy / static_cast<double>(mix.size()));
        // The smaller scale wins, so the peak limit holds. With loudness -20 the target RMS is
        // 0.1; a mix with RMS 0.2 and peak 0.8 is scaled by 0.5, although a peak setting of 0.8
        // would allow 1.
        scale = std::min(scale, std::pow(10.0, *effect.loudness / 20.0) / rms);
    }
    for (float& s : mix) s = static_cast<float>(s * scale);
    return mix;
}

std::string writeWav(const std::string& path, const std::vector<float>& samples, int sampleRate) {
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return "cannot write " + path + ": " + sf_strerror(nullptr);
    // Makes samples beyond full scale saturate during the 16-bit conversion instead of wrapping
    // around.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    const auto frames = static_cast<sf_count_t>(samples.size());
    const sf_count_t written = sf_writef_float(file, samples.data(), frames);
    std::string error;
    if (written != frames) error = "short write to " + path + ": " + sf_strerror(file);
    // The file is closed even after a short write, and the first error is the one reported.
    if (sf_close(file) != 0 && error.empty()) error = "cannot close " + path;
    return error;
}

}  // namespace lumbre::sfx
