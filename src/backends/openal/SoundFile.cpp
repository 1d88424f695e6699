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

std::string SoundFile::Problem(const std::filesystem::path& file) {
    constexpr std::int64_t kChunkFrames = 4096;
    std::string error;
    auto sound = Open(file, error);
    if (!sound) return error;
    if (sound->channels() > kMostChannels) return "only mono and stereo sounds are supported";
    std::vector<std::int16_t> chunk(static_cast<std::size_t>(kChunkFrames * sound->channels()));
    std::int64_t decoded = 0;
    for (std::int64_t n; (n = sound->Read(chunk.data(), kChunkFrames)) > 0;) decoded += n;
    if (sf_error(sound->handle_) != SF_ERR_NO_ERROR) return std::string("cannot decode: ") + sf_strerror(sound->handle_);
    if (decoded != sound->frames()) {
        const bool lengthKnown = sound->frames() < SF_COUNT_MAX;
        return "the sound is cut short: " + std::to_string(decoded) + " frames decoded" +
               (lengthKnown ? " of " + std::to_string(sound->frames()) : std::string());
    }
    return {};
}

SoundFile::SoundFile(sf_private_tag* handle, int channels, int sampleRate, std::int64_t frames)
    : handle_(handle), channels_(channels), sampleRate_(sampleRate), frames_(frames) {}

SoundFile::~SoundFile() { sf_close(handle_); }

std::int64_t SoundFile::Read(std::int16_t* out, std::int64_t count) {
    return sf_readf_short(handle_, out, count);
}

bool SoundFile::Rewind() { return sf_seek(handle_, 0, SEEK_SET) == 0; }

}  // namespace lumbre::openal
