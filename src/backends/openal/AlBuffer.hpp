#pragma once
// Moving decoded samples into OpenAL buffers, for whole clips and for the chunks of a stream.

#include <AL/al.h>

#include <cstdint>

namespace lumbre::openal {

class SoundFile;

/// Reads up to `frames` frames of `file` into `buffer`, starting over at the file's end when
/// `loop` is set; returns the frames written (0 once a file that does not loop is used up).
std::int64_t FillBuffer(ALuint buffer, SoundFile& file, std::int64_t frames, bool loop);

}  // namespace lumbre::openal
