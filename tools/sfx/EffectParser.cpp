// Reads the `.sfx` text format into an Effect; every error names the line.
#include "Effect.hpp"

#include <cmath>
#include <functional>
#include <map>

namespace lumbre::sfx {
namespace {

// Thrown by the value helpers, which do not know where they are in the text. parseEffect() catches
// it and rethrows it as an SfxError with the source name and line number.
struct LineError {
    std::string message;
};

// Both bounds are inclusive. parseNumber() has already refused NaN, which would otherwise pass
// both comparisons.
double number(std::string_view value, double min, double max) {
    const auto parsed = audio::parseNumber(value);
    if (!parsed) throw LineError{"'" + std::string(value) + "' is not a number"};
    if (*parsed < min || *parsed > max)
        throw LineError{"value " + std::string(value) + " is outside " + audio::formatNumber(min) +
                        " .. " + audio::formatNumber(max)};
    return *parsed;
}

// "0.06:5, 0.12:12" -> arpeggio steps, in time order.
std::vector<ArpStep> arpeggio(std::string_view value) {
    std::vector<ArpStep> steps;
    // Each pass cuts one item off the front. A trailing comma is accepted because nothing is left
    // after it, while an empty item between two commas fails the colon check.
    while (!value.empty()) {
        const auto comma = value.find(',');
        const auto item = audio::trim(value.substr(0, comma));
        value = comma == std::string_view::npos ? std::string_view{} : value.substr(comma + 1);
        const auto colon = item.find(':');
        if (colon == std::string_view::npos)
            throw LineError{"arpeggio step '" + std::string(item) + "' is not TIME:SEMITONES"};
        ArpStep step{number(audio::trim(item.substr(0, colon)), 0.0, 60.0),
                     number(audio::trim(item.substr(colon + 1)), -48.0, 48.0)};
        // Equal times are allowed. arpeggioSemitones() stops at the first step that lies in the
        // future, so it relies on this order, and of two steps at the same time the later one
        // wins.
        if (!steps.empty() && step.time < steps.back().time)
            throw LineError{"arpeggio steps must be in time order"};
        steps.push_back(step);
    }
    return steps;
}

using Setter = std::function<void(Layer&, std::string_view)>;

// Makes a setter for one double field of Layer. The member pointer and the bounds are captured by
// value, so the setter stays valid in the table after this call returns.
Setter real(double Layer::*field, double min, double max) {
    return [field, min, max](Layer& layer, std::string_view v) { layer.*field = number(v, min, max); };
}

// Maps each layer key to the code that checks and stores its value. The table is built once, on
// first use, and std::less<> lets it be searched with a string_view without making a string. The
// setters can throw LineError, so they must run inside the try block of parseEffect().
const std::map<std::string, Setter, std::less<>>& setters() {
    static const std::map<std::string, Setter, std::less<>> table = {
        {"wave",
         [](Layer& l, std::string_view v) {
             const auto wave = audio::parseWave(v);
             if (!wave) throw LineError{"unknown wave '" + std::string(v) +
                                        "' (square, saw, triangle, sine, noise)"};
             l.wave = *wave;
         }},
        {"note",
         [](Layer& l, std::string_view v) {
             const auto f = audio::noteFrequency(v);
             if (!f) throw LineError{"unknown note '" + std::string(v) + "' (e.g. C4, F#5, Bb3)"};
             // Writes the same field as the "frequency" key, so whichever line comes last decides
             // the pitch.
             l.frequency = *f;
         }},
        {"arpeggio", [](Layer& l, std::string_view v) { l.arpeggio = arpeggio(v); }},
        {"seed",
         [](Layer& l, std::string_view v) {
             // The upper bound is the largest 32-bit value, so the cast cannot overflow; a
             // fraction is dropped, making 7.9 a seed of 7.
             l.seed = static_cast<std::uint32_t>(number(v, 0.0, 4294967295.0));
         }},
        {"duty", real(&Layer::duty, 0.0, 1.0)},
        {"duty_sweep", real(&Layer::dutySweep, -10.0, 10.0)},
        {"frequency", real(&Layer::frequency, 1.0, 96000.0)},
        {"slide", real(&Layer::slide, -100.0, 100.0)},
        {"delta_slide", real(&Layer::deltaSlide, -1000.0, 1000.0)},
        {"frequency_min", real(&Layer::frequencyMin, 1.0, 96000.0)},
        {"frequency_max", real(&Layer::frequencyMax, 1.0, 96000.0)},
        {"vibrato_depth", real(&Layer::vibratoDepth, 0.0, 24.0)},
        {"vibrato_rate", real(&Layer::vibratoRate, 0.0, 100.0)},
        {"vibrato_delay", real(&Layer::vibratoDelay, 0.0, 60.0)},
        {"repeat", real(&Layer::repeat, 0.0, 60.0)},
        {"attack", real(&Layer::attack, 0.0, 60.0)},
        {"sustain", real(&Layer::sustain, 0.0, 60.0)},
        {"punch", real(&Layer::punch, 0.0, 4.0)},
        {"decay", real(&Layer::decay, 0.0, 60.0)},
        {"decay_curve", real(&Layer::decayCurve, 0.1, 10.0)},
        {"lowpass", real(&Layer::lowpass, 0.0, 22050.0)},
        {"lowpass_sweep", real(&Layer::lowpassSweep, -100.0, 100.0)},
        {"resonance", real(&Layer::resonance, 0.0, 1.0)},
        {"highpass", real(&Layer::highpass, 0.0, 22050.0)},
        {"gain", real(&Layer::gain, 0.0, 16.0)},
        {"delay", real(&Layer::delay, 0.0, 60.0)},
    };
    return table;
}

}  // namespace

Effect parseEffect(std::string_view text, std::string_view sourceName) {
    Effect effect;
    // The first layer exists before any line is read, so keys ahead of "[layer]" have a target and
    // back() is valid throughout.
    effect.layers.emplace_back();
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the file.
        ++lineNumber;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        line = audio::trim(audio::stripComment(line));
        if (line.empty()) continue;
        try {
            if (line == "[layer]") {
                Layer next;
                // A new layer starts from the defaults but gets the next seed, so stacked noise
                // layers differ: after a layer with seed 5 comes 6, unless the layer sets its own.
                next.seed = effect.layers.back().seed + 1;
                effect.layers.push_back(next);
                continue;
            }
            const auto equals = line.find('=');
            if (equals == std::string_view::npos)
                throw LineError{"expected 'key = value' or '[layer]', got '" + std::string(line) + "'"};
            const auto key = audio::trim(line.substr(0, equals));
            const auto value = audio::trim(line.substr(equals + 1));
            if (value.empty()) throw LineError{"key '" + std::string(key) + "' has no value"};
            // Peak and loudness belong to the Effect and not to a layer, so they are handled
            // before the setter table, wherever they appear.
            if (key == "peak") {
                effect.peak = number(value, 0.01, 1.0);
                continue;
            }
            if (key == "loudness") {
                effect.loudness = number(value, -60.0, 0.0);
                continue;
            }
            const auto& table = setters();
            const auto it = table.find(key);
            if (it == table.end()) throw LineError{"unknown key '" + std::string(key) + "'"};
            it->second(effect.layers.back(), value);
        } catch (const LineError& error) {
            throw SfxError(std::string(sourceName) + " line " + std::to_string(lineNumber) + ": " +
                           error.message);
        }
    }
    // These checks wait for the whole text because keys may come in any order, and a limit can
    // look wrong until its partner is read. They concern a layer as a whole, so the message gives
    // its number, counted from 1, and no line.
    for (std::size_t i = 0; i < effect.layers.size(); ++i) {
        const Layer& layer = effect.layers[i];
        if (layer.attack + layer.sustain + layer.decay <= 0.0)
            throw SfxError(std::string(sourceName) + ": layer " + std::to_string(i + 1) +
                           " has no length (attack + sustain + decay is 0)");
        // pitchAt() passes both limits to std::clamp, which requires that the lower one is not
        // above the upper.
        if (layer.frequencyMin > layer.frequencyMax)
            throw SfxError(std::string(sourceName) + ": layer " + std::to_string(i + 1) +
                           " has frequency_min above frequency_max");
    }
    return effect;
}

}  // namespace lumbre::sfx
