// Renders a Song into a stereo loop: each note is synthesized on its own and added into its
// channel's buffer (wrapping round the loop end), then channels get their echo and pan.
#include "Score.hpp"

#include <sndfile.h>

#include <algorithm>
#include <cmath>

namespace lumbre::music {
namespace {

constexpr double kMinAttack = 0.001;      // seconds: no note starts with a click
constexpr double kMinRelease = 0.003;     // seconds: no note stops with a click
constexpr double kCutFade = 0.010;        // seconds: fade at the loop end when tails are cut
constexpr int kCircularEchoPasses = 3;    // passes round the loop for the echo to settle

// One sound to synthesize. It refers to the instrument rather than owning it, so the Song must
// outlive the voice. heldSeconds is the time from the note's first step to the end of its last,
// before the instrument's gate is applied.
struct Voice {
    const Instrument& instrument;
    double frequency;
    long startFrame;
    double heldSeconds;
};

double envelope(const Instrument& in, double t, double gate) {
    const double attack = std::max(in.attack, kMinAttack);
    const auto held = [&](double u) {
        if (u < attack) return u / attack;
        const double decay = std::max(in.decay, 0.001);
        return in.sustain + (1.0 - in.sustain) * std::exp(-(u - attack) * 5.0 / decay);
    };
    if (t < gate) return held(t);
    const double release = std::max(in.release, kMinRelease);
    const double x = (t - gate) / release;
    if (x >= 1.0) return 0.0;
    // The release starts from the level reached at the gate, so a note let go during its attack
    // doesn't jump. The squared fall leaves a quarter of that level halfway through the release.
    return held(gate) * (1.0 - x) * (1.0 - x);
}

// Adds one voice into `out` (mono, `frames` long) from its start frame on; past the end it wraps
// round to the start (Tail::wrap) or is dropped (Tail::cut, faded at the end of the mix).
void renderVoice(const Voice& voice, std::vector<float>& out, Tail tail, int sampleRate) {
    const Instrument& in = voice.instrument;
    const double rate = sampleRate;
    // A oneshot ignores how long the step is held and runs through its attack and decay. Other
    // notes sound for a share of their held time: 0.5 seconds with gate 0.8 are released after
    // 0.4.
    const double gate = in.oneshot ? std::max(in.attack, kMinAttack) + in.decay
                                   : voice.heldSeconds * in.gate;
    const auto length = static_cast<long>((gate + std::max(in.release, kMinRelease)) * rate);
    const auto frames = static_cast<long>(out.size());
    const double base = voice.frequency * std::exp2(in.octave);
    const double detuneRatio = std::exp2(in.detune / 1200.0);
    audio::Oscillator first(in.wave, in.seed), second(in.wave, in.seed * 7919u + 1u);
    audio::StateVariableFilter lowpass, highpass;
    for (long i = 0; i < length; ++i) {
        long index = voice.startFrame + i;
        if (index >= frames) {
            if (tail == Tail::cut) break;
            // The modulo also handles a tail longer than the whole loop, which goes round more
            // than once and adds to itself.
            index %= frames;
        }
        const double t = static_cast<double>(i) / rate;
        // The pitch starts pitchEnv semitones away from the note and closes in on it; after
        // pitchDecay seconds about 37 percent of the offset remains. Vibrato is added on top and
        // fades in over 0.15 seconds after its delay.
        double semitones = in.pitchEnv * std::exp(-t / in.pitchDecay);
        if (in.vibratoDepth > 0.0 && t > in.vibratoDelay) {
            const double u = t - in.vibratoDelay;
            semitones += in.vibratoDepth * std::min(1.0, u / 0.15) *
                         std::sin(2.0 * audio::kPi * in.vibratoRate * u);
        }
        // Noise runs at its own rate, so the note, octave, pitch envelope and vibrato don't affect
        // it.
        const double f = in.wave == audio::Wave::noise ? in.noiseRate : base * std::exp2(semitones / 12.0);
        double x = first.next(f, in.duty, rate);
        // Averaging the two oscillators keeps the level near that of one. Detune is in cents, 1200
        // to the octave.
        if (in.detune != 0.0) x = 0.5 * (x + second.next(f * detuneRatio, in.duty, rate));
        if (in.lowpass > 0.0) {
            // The filter envelope counts in octaves above or below the set cutoff: lowpass 800
            // with filter_env 2 starts at 3200 Hz and falls towards 800.
            const double cutoff = in.lowpass * std::exp2(in.filterEnv * std::exp(-t / in.filterDecay));
            x = lowpass.process(x, cutoff, in.resonance, rate).low;
        }
        if (in.highpass > 0.0) x = highpass.process(x, in.highpass, 0.0, rate).high;
        out[static_cast<std::size_t>(index)] += static_cast<float>(x * envelope(in, t, gate) * in.volume);
    }
}

// Feedback echo: out = dry + mix * (dry delayed by D + feedback * echo delayed by D).
void applyEcho(std::vector<float>& dry, const Channel& channel, const Song& song, int sampleRate) {
    if (channel.echo <= 0.0 || channel.echoMix <= 0.0) return;
    const auto frames = static_cast<long>(dry.size());
    // Echo time is given in beats, so it follows the tempo: 0.75 beats at 120 BPM and 44100 Hz is
    // 16537.5, rounded to 16538 frames. A delay as long as the song or longer gives no echo.
    const long delay = std::lround(channel.echo * 60.0 / song.tempo * sampleRate);
    if (delay <= 0 || delay >= frames) return;
    std::vector<float> echo(dry.size(), 0.0f);
    const int passes = song.tail == Tail::wrap ? kCircularEchoPasses : 1;
    // Running n upwards means echo[n - delay] is already computed when it is read. The exception
    // is the loop's first delay frames, which read from its end. In the first pass that end is
    // still zero, so further passes carry the echo round. The dry signal must stay unchanged until
    // all passes are done.
    for (int pass = 0; pass < passes; ++pass) {
        for (long n = 0; n < frames; ++n) {
            long from = n - delay;
            if (from < 0) {
                if (song.tail == Tail::cut) continue;
                from += frames;
            }
            const auto f = static_cast<std::size_t>(from);
            echo[static_cast<std::size_t>(n)] =
                dry[f] + static_cast<float>(channel.feedback) * echo[f];
        }
    }
    const auto mix = static_cast<float>(channel.echoMix);
    for (std::size_t n = 0; n < dry.size(); ++n) dry[n] += mix * echo[n];
}

}  // namespace

// Mixes the song at its natural level; renderSong() scales it afterwards. Each channel gets its
// own mono line, because echo, pan and volume apply per channel.
StereoBuffer mixSong(const Song& song, int sampleRate) {
    StereoBuffer result;
    result.sampleRate = sampleRate;
    result.frames = song.frames(sampleRate);
    const auto frames = static_cast<std::size_t>(result.frames);
    std::vector<std::vector<float>> lines(song.channels.size(), std::vector<float>(frames, 0.0f));
    for (const NoteEvent& event : noteEvents(song)) {
        const long start = song.stepFrame(event.startStep, sampleRate);
        // Both ends go through stepFrame(), so swing changes lengths too: with swing 0.5 a
        // one-step note lasts 1.5 steps on an even step and 0.5 on an odd one.
        const long end = song.stepFrame(event.startStep + event.lengthSteps, sampleRate);
        const double held = static_cast<double>(end - start) / sampleRate;
        auto& line = lines[static_cast<std::size_t>(event.channel)];
        const Instrument& instrument = song.instruments[static_cast<std::size_t>(event.instrument)];
        renderVoice({instrument, event.frequency, start, held}, line, song.tail, sampleRate);
        // Layers the listed instruments at the same time and length, each at its own fixed note or
        // else at this event's pitch. Their own also lists are not followed.
        for (const std::string& name : instrument.also) {
            for (const Instrument& other : song.instruments) {
                if (other.name != name) continue;
                renderVoice({other, other.note.value_or(event.frequency), start, held}, line, song.tail,
                            sampleRate);
            }
        }
    }
    result.samples.assign(frames * 2, 0.0f);
    for (std::size_t c = 0; c < lines.size(); ++c) {
        const Channel& channel = song.channels[c];
        applyEcho(lines[c], channel, song, sampleRate);
        // Maps pan -1 .. 1 to an angle of 0 .. 90 degrees. Cosine and sine keep the total power
        // constant: the centre gives 0.707 on both sides, and -1 gives 1 on the left and 0 on the
        // right.
        const double angle = (channel.pan + 1.0) * audio::kPi / 4.0;
        const auto left = static_cast<float>(std::cos(angle) * channel.volume);
        const auto right = static_cast<float>(std::sin(angle) * channel.volume);
        for (std::size_t n = 0; n < frames; ++n) {
            result.samples[2 * n] += left * lines[c][n];
            result.samples[2 * n + 1] += right * lines[c][n];
        }
    }
    if (song.tail == Tail::cut) {
        const auto fade = std::min(frames, static_cast<std::size_t>(kCutFade * sampleRate));
        // Works backwards from the last frame, which gets gain 0. At 44100 Hz the fade covers 441
        // frames, or the whole song if that is shorter.
        for (std::size_t i = 0; i < fade; ++i) {
            const float gain = static_cast<float>(i) / static_cast<float>(fade);
            const std::size_t n = frames - 1 - i;
            result.samples[2 * n] *= gain;
            result.samples[2 * n + 1] *= gain;
        }
    }
    return result;
}

StereoBuffer renderSong(const Song& song, int sampleRate) {
    StereoBuffer result = mixSong(song, sampleRate);
    double peak = 0.0, energy = 0.0;
    for (float s : result.samples) {
        peak = std::max(peak, static_cast<double>(std::abs(s)));
        energy += static_cast<double>(s) * s;
    }
    // A silent mix has nothing to scale, and going on would divide by zero.
    if (peak <= 0.0) return result;
    double scale = song.peak / peak;
    if (song.loudness) {
        const double rms = std::sqrt(energy / static_cast<double>(result.samples.size()));
        // Peak is the ceiling and loudness can only lower the result. With a mix peak of 2.0 and a
        // target of 0.9 the scale is 0.45; an RMS of 0.2 and a loudness of -20 dB ask for 0.5, so
        // 0.45 is used.
        scale = std::min(scale, std::pow(10.0, *song.loudness / 20.0) / rms);
    }
    for (float& s : result.samples) s = static_cast<float>(s * scale);
    return result;
}

// Returns an empty string on success and a message otherwise. A path ending in lowercase ".wav"
// selects 16-bit WAV; any other becomes Ogg Vorbis.
std::string writeAudio(const std::string& path, const StereoBuffer& buffer, double quality) {
    const bool wav = path.size() >= 4 && path.compare(path.size() - 4, 4, ".wav") == 0;
    SF_INFO info{};
    info.samplerate = buffer.sampleRate;
    info.channels = 2;
    info.format = wav ? (SF_FORMAT_WAV | SF_FORMAT_PCM_16) : (SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return "cannot write " + path + ": " + sf_strerror(nullptr);
    if (wav) {
        // Makes libsndfile clip samples beyond full scale, which could otherwise wrap round when
        // converted to 16-bit integers.
        sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    } else {
        double q = std::clamp(quality, 0.0, 1.0);
        // The encoder quality has to be set before the first samples are written.
        sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &q, sizeof(q));
    }
    // In small blocks: the Vorbis encoder takes stack space in proportion to one write.
    constexpr sf_count_t kBlockFrames = 4096;
    std::string error;
    for (sf_count_t done = 0; done < buffer.frames && error.empty(); done += kBlockFrames) {
        const sf_count_t count = std::min(kBlockFrames, buffer.frames - done);
        if (sf_writef_float(file, buffer.samples.data() + done * 2, count) != count)
            error = "short write to " + path + ": " + sf_strerror(file);
    }
    // Closing flushes the remaining data, so it can fail as well. An earlier write error is kept,
    // since it came first.
    if (sf_close(file) != 0 && error.empty()) error = "cannot close " + path;
    return error;
}

}  // namespace lumbre::music
