#pragma once
// One WAV or OGG file opened with libsndfile: its header, and its samples read as 16-bit frames.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

struct sf_private_tag;

namespace lumbre::openal {

class SoundFile {
public:
    /// Mono and stereo only: the OpenAL formats every device has.
    static constexpr int kMostChannels = 2;

    /// Opens a file for reading; null, with the reason in `error`, when it is not a sound file.
    static std::unique_ptr<SoundFile> Open(const std::filesystem::path& file, std::string& error);
    /// Decodes the whole file: what is wrong with it as a sound of the game (more than two
    /// channels, a damaged or cut stream), or empty when nothing is.
    static std::string Problem(const std::filesystem::path& file);
    ~SoundFile();
    SoundFile(const SoundFile&) = delete;
    SoundFile& operator=(const SoundFile&) = delete;

    int channels() const { return channels_; }
    int sampleRate() const { return sampleRate_; }
    std::int64_t frames() const { return frames_; }
    double seconds() const { return static_cast<double>(frames_) / sampleRate_; }

    /// Reads up to `count` frames of interleaved samples; returns the frames read (0 at the end).
    std::int64_t Read(std::int16_t* out, std::int64_t count);
    /// Back to the first frame; false when the file cannot seek.
    bool Rewind();

private:
    SoundFile(sf_private_tag* handle, int channels, int sampleRate, std::int64_t frames);
    sf_private_tag* handle_;
    int channels_;
    int sampleRate_;
    std::int64_t frames_;
};

}  // namespace lumbre::openal
