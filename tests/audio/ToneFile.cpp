/*
 * Computes a sine tone in memory, writes it through libsndfile as 16-bit WAV or Ogg Vorbis, and
 * returns a clip that names the file.
 */
#include "audio/ToneFile.hpp"

#include <sndfile.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace lumbre::test {

AudioClipRef WriteTone(const std::filesystem::path& file, const Tone& tone, bool stream) {
    SF_INFO info{};
    info.samplerate = tone.sampleRate;
    info.channels = 1;
    info.format = tone.format == ToneFormat::Wav ? SF_FORMAT_WAV | SF_FORMAT_PCM_16 : SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
    if (!out) throw std::runtime_error("cannot write " + file.string() + ": " + sf_strerror(nullptr));
    // Rounded to whole samples: 0.5 s at 44100 Hz gives 22050. With one channel a sample is also a
    // frame, the unit sf_writef_float counts in.
    std::vector<float> samples(static_cast<std::size_t>(std::lround(tone.seconds * tone.sampleRate)));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = tone.amplitude *
                     static_cast<float>(std::sin(2 * std::numbers::pi * tone.hz * static_cast<double>(i) / tone.sampleRate));
    sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(out);
    return std::make_shared<AudioClip>(AudioClip{file.string(), stream});
}

}  // namespace lumbre::test
