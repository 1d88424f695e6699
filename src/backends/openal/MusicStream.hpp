#pragma once
// Music read from disk while it plays: a few buffers of decoded chunks queued on one OpenAL
// source, refilled as they are used up, starting over at the end of the file when looping.

#include <AL/al.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "backends/openal/SoundFile.hpp"

namespace lumbre::openal {

class MusicStream {
public:
    static constexpr int kBuffers = 4;
    /// Frames per buffer: about 0.37 s at 44.1 kHz, so the queue covers a frame hitch of over 1 s.
    static constexpr std::int64_t kChunkFrames = 16384;

    /// Opens the file and starts it on `source`; null, with the reason, when it cannot be read.
    static std::unique_ptr<MusicStream> Start(const std::filesystem::path& file, ALuint source, bool loop,
                                              std::string& error);
    /// Stops the source and takes the stream's buffers off it.
    ~MusicStream();
    MusicStream(const MusicStream&) = delete;
    MusicStream& operator=(const MusicStream&) = delete;

    void setLoop(bool loop) { loop_ = loop; }
    /// Refills the buffers the source has played, and restarts it if it ran dry meanwhile.
    void Feed();
    /// More is to come, or some of it is still queued.
    bool sounding() const;
    const std::filesystem::path& file() const { return path_; }
    /// The damaged part the reads have met, once per stream; else empty.
    std::string TakeProblem();

private:
    MusicStream(std::filesystem::path path, std::unique_ptr<SoundFile> file, ALuint source, bool loop);
    /// Fills a buffer and queues it; false once the file is used up.
    bool Queue(ALuint buffer);

    std::filesystem::path path_;
    std::unique_ptr<SoundFile> file_;
    ALuint source_;
    bool loop_;
    bool ended_ = false;
    bool problemSaid_ = false;
    std::array<ALuint, kBuffers> buffers_{};
};

}  // namespace lumbre::openal
