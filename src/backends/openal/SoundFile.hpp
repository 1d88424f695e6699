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
    /// The same from the header and the first packets only: cheap enough for a clip's first
    /// play. A fault further in shows as `ReadProblem()` once the reads reach it.
    static std::string StartProblem(const std::filesystem::path& file);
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
    /// What the reads so far met, kept across rewinds: a decode error, or the end before the
    /// header's length; empty while they met neither.
    const std::string& ReadProblem() const { return problem_; }

private:
    SoundFile(sf_private_tag* handle, int channels, int sampleRate, std::int64_t frames);
    /// Decodes up to `frames` from the start: what is wrong with the file as far as that.
    static std::string ProblemWithin(const std::filesystem::path& file, std::int64_t frames);
    /// Why a read found nothing more here: empty at the header's end of an undamaged file.
    std::string EndProblem() const;

    sf_private_tag* handle_;
    int channels_;
    int sampleRate_;
    std::int64_t frames_;
    std::int64_t position_ = 0;  // frames read since the start
    std::string problem_;        // the first fault a read met
};

}  // namespace lumbre::openal
