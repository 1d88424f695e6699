// A song score for the music renderer, read from a `.score` text file (see tools/music/README.md).
//
// A score names instruments (waveform, envelope, filter, volume), channels (an instrument, a
// volume, a pan and an echo), patterns (for each channel a row of steps: notes, holds, rests and
// drum hits, bars marked with `|`) and the song order of patterns. The song is an exact number of
// bars and loops: notes still sounding at the end wrap round to the start.
#pragma once

#include "Dsp.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace lumbre::music {

/// A sound made for each note: waveform, volume envelope, filters and pitch effects.
struct Instrument {
    std::string name;
    audio::Wave wave = audio::Wave::square;
    double duty = 0.5;
    double attack = 0.005;        ///< seconds, 0 -> 1
    double decay = 0.15;          ///< seconds, 1 -> sustain level (exponential)
    double sustain = 0.7;         ///< level held while the note is held, 0..1
    double release = 0.08;        ///< seconds, to silence after the note ends
    double volume = 0.5;
    double gate = 1.0;            ///< fraction of the written length that the note is held
    bool oneshot = false;         ///< ignore the written length: play attack + decay + release
    double lowpass = 0.0;         ///< Hz, 0 = off
    double resonance = 0.0;       ///< 0..1
    double filterEnv = 0.0;       ///< octaves above `lowpass` at the note start, decaying
    double filterDecay = 0.1;     ///< seconds (time constant)
    double highpass = 0.0;        ///< Hz, 0 = off
    double vibratoDepth = 0.0;    ///< semitones
    double vibratoRate = 5.5;     ///< Hz
    double vibratoDelay = 0.2;    ///< seconds into the note
    double pitchEnv = 0.0;        ///< semitones above the note at its start, decaying
    double pitchDecay = 0.03;     ///< seconds (time constant)
    double detune = 0.0;          ///< cents; non-zero adds a second, detuned oscillator
    int octave = 0;               ///< octave shift of every note
    double noiseRate = 44100.0;   ///< noise: new random values per second
    std::optional<double> note;   ///< pitch (Hz) when the instrument is written as a hit token
    std::vector<std::string> also;  ///< instruments sounded together with this one
    std::uint32_t seed = 1;
};

/// One mixer line: plays its patterns' lane with `instrument` unless a step names another.
struct Channel {
    std::string name;
    int instrument = -1;  ///< index into Song::instruments
    double volume = 1.0;
    double pan = 0.0;     ///< -1 left .. 1 right
    double echo = 0.0;    ///< echo delay in beats, 0 = off
    double feedback = 0.3;
    double echoMix = 0.3;
};

/// One step of a lane.
struct Step {
    enum class Kind { rest, hold, play };
    Kind kind = Kind::rest;
    struct Sound {
        int instrument = -1;      ///< -1 = the channel's instrument
        double frequency = 0.0;   ///< Hz, 0 = the instrument's own `note`
        bool transposes = true;   ///< notes follow the order's transposition, hits do not
    };
    std::vector<Sound> sounds;    ///< for `play`: one or more (a chord or several hits)
};

struct Pattern {
    std::string name;
    int steps = 0;                              ///< length, a whole number of bars
    std::vector<std::vector<Step>> lanes;       ///< per channel; empty lane = silent
};

struct OrderItem {
    int pattern = -1;
    int transpose = 0;  ///< semitones
};

/// A note to render, in steps from the song start.
struct NoteEvent {
    int channel = 0;
    int instrument = 0;
    double frequency = 0.0;
    int startStep = 0;
    int lengthSteps = 1;
};

enum class Tail { wrap, cut };

struct Song {
    std::string title;
    double tempo = 120.0;   ///< beats per minute
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    double swing = 0.0;     ///< odd steps are late by this fraction of a step
    double peak = 0.85;     ///< the mix is scaled so that its peak is this ...
    std::optional<double> loudness;  ///< ... or its RMS this many dBFS, the peak at most `peak`
    Tail tail = Tail::wrap;
    std::vector<Instrument> instruments;
    std::vector<Channel> channels;
    std::vector<Pattern> patterns;
    std::vector<OrderItem> order;

    int stepsPerBar() const { return beatsPerBar * stepsPerBeat; }
    int totalSteps() const;
    int bars() const { return totalSteps() / stepsPerBar(); }
    double secondsPerStep() const { return 60.0 / (tempo * stepsPerBeat); }
    /// Exact length of the loop in samples.
    long frames(int sampleRate) const;
    /// First sample of a step (swing included).
    long stepFrame(int step, int sampleRate) const;
};

/// A malformed score; the message names the source and the line.
class ScoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Parses `.score` text; `sourceName` appears in error messages ("menu.score line 12: ...").
Song parseScore(std::string_view text, std::string_view sourceName = "<score>");

/// Every note of the song in order of the song order, holds resolved into lengths.
std::vector<NoteEvent> noteEvents(const Song& song);

/// A rendered song: interleaved stereo floats, `frames` long.
struct StereoBuffer {
    int sampleRate = 44100;
    long frames = 0;
    std::vector<float> samples;  ///< L R L R ...
};

/// Renders the whole loop, mixed at the channels' volumes, unscaled.
StereoBuffer mixSong(const Song& song, int sampleRate = 44100);

/// Renders the whole loop, mixed and scaled to `song.loudness` or `song.peak`.
StereoBuffer renderSong(const Song& song, int sampleRate = 44100);

/// Writes Ogg Vorbis (or WAV if the path ends in ".wav"). Empty string on success, else the error.
std::string writeAudio(const std::string& path, const StereoBuffer& buffer, double quality = 0.5);

}  // namespace lumbre::music
