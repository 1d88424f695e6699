#pragma once
// Sound files for the audio tests: a sine tone written with libsndfile into a test's own folder.

#include <filesystem>

#include "platform/Assets.hpp"

namespace lumbre::test {

enum class ToneFormat { Wav, Ogg };

struct Tone {
    double hz = 440;
    double seconds = 1;
    float amplitude = 0.25f;  // two overlapping tones stay below full scale
    int sampleRate = 44100;
    ToneFormat format = ToneFormat::Wav;
};

/// Writes a mono sine tone and returns a clip naming it (by its absolute path).
AudioClipRef WriteTone(const std::filesystem::path& file, const Tone& tone, bool stream = false);

}  // namespace lumbre::test
