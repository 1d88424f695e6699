/*
 * Decodes sound files through libsndfile into 16-bit frames and says in words what is wrong with
 * them. Open checks the header and passes the handle to a SoundFile, which owns and closes it.
 * Read adds up the frames it hands out, and at the end that sum is held against the header's
 * length to tell a whole stream from a cut one.
 */
#include "backends/openal/SoundFile.hpp"

#include <vector>

#include <sndfile.h>

namespace lumbre::openal {

std::unique_ptr<SoundFile> SoundFile::Open(const std::filesystem::path& file, std::string& error) {
    SF_INFO info{};
    SNDFILE* handle = sf_open(file.c_str(), SFM_READ, &info);
    if (!handle) {
        error = sf_strerror(nullptr);
        return nullptr;
    }
    if (info.channels < 1 || info.samplerate < 1) {
        sf_close(handle);
        error = "no samples in the file";
        return nullptr;
    }
    // Decoded OGG may overshoot full scale; clip it instead of letting it wrap around.
    sf_command(handle, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return std::unique_ptr<SoundFile>(new SoundFile(handle, info.channels, info.samplerate, info.frames));
}

std::string SoundFile::Problem(const std::filesystem::path& file) { return ProblemWithin(file, SF_COUNT_MAX); }

std::string SoundFile::StartProblem(const std::filesystem::path& file) {
    constexpr std::int64_t kFirstPacketsFrames = 4096;  // a few Vorbis packets, under 0.1 s of sound
    return ProblemWithin(file, kFirstPacketsFrames);
}

std::string SoundFile::ProblemWithin(const std::filesystem::path& file, std::int64_t frames) {
    constexpr std::int64_t kChunkFrames = 4096;
    std::string error;
    auto sound = Open(file, error);
    if (!sound) return error;
    if (sound->channels() > kMostChannels) return "only mono and stereo sounds are supported";
    // The reader finds an OGG's length on its last page, so a file missing its end has none.
    if (sound->frames() == SF_COUNT_MAX) return "the sound is cut short: its end is missing";
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(kChunkFrames * sound->channels()));
    // Read returning 0 ends the loop at the end or at a fault; whole chunks are asked for, so one
    // full chunk meets the 4096-frame limit of StartProblem.
    while (sound->position_ < frames && sound->Read(chunk.data(), kChunkFrames) > 0) {}
    return sound->ReadProblem();
}

SoundFile::SoundFile(sf_private_tag* handle, int channels, int sampleRate, std::int64_t frames)
    : handle_(handle), channels_(channels), sampleRate_(sampleRate), frames_(frames) {}

SoundFile::~SoundFile() { sf_close(handle_); }

std::int64_t SoundFile::Read(std::int16_t* out, std::int64_t count) {
    const std::int64_t n = sf_readf_short(handle_, out, count);
    if (n > 0) {
        position_ += n;
        return n;
    }
    // Asking for no frames proves nothing about the end, and a fault already noted is not
    // replaced.
    if (count > 0 && problem_.empty()) problem_ = EndProblem();
    return 0;
}

bool SoundFile::Rewind() {
    if (sf_seek(handle_, 0, SEEK_SET) != 0) return false;
    // Without this a second pass would count on top of the first and seem to miss frames_ at its
    // end.
    position_ = 0;
    return true;
}

std::string SoundFile::EndProblem() const {
    // Asked first, as a damaged stream may also stop short of frames_.
    if (sf_error(handle_) != SF_ERR_NO_ERROR) return std::string("cannot decode: ") + sf_strerror(handle_);
    if (position_ == frames_) return {};
    return "the sound is cut short: " + std::to_string(position_) + " frames decoded of " + std::to_string(frames_);
}

}  // namespace lumbre::openal
