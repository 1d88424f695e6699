/*
 * Decodes up to the requested number of frames into a temporary vector and hands them to OpenAL in
 * one upload. Short reads are repeated, and a looping file is rewound within the same chunk, so
 * its end leaves no gap.
 */
#include "backends/openal/AlBuffer.hpp"

#include <vector>

#include "backends/openal/SoundFile.hpp"

namespace lumbre::openal {

std::int64_t FillBuffer(ALuint buffer, SoundFile& file, std::int64_t frames, bool loop) {
    const int channels = file.channels();
    // A frame is one sample per channel: 16384 stereo frames need 32768 samples.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames * channels));
    std::int64_t got = 0;
    bool rewound = false;  // an empty round after a rewind means the file holds nothing
    while (got < frames) {
        const std::int64_t n = file.Read(samples.data() + got * channels, frames - got);
        if (n > 0) {
            got += n;
            rewound = false;
            continue;
        }
        if (!loop || rewound || !file.Rewind()) break;
        rewound = true;
    }
    if (got > 0) {
        const ALenum format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alBufferData(buffer, format, samples.data(),
                     static_cast<ALsizei>(got * channels * static_cast<std::int64_t>(sizeof(std::int16_t))),
                     file.sampleRate());
    }
    return got;
}

}  // namespace lumbre::openal
