/*
 * Plays a file through a few OpenAL buffers: Start fills and queues them, and each Feed takes back
 * the played ones, decodes the next chunk into them and queues them again. Once a fill yields
 * nothing, ended_ is set for good and the stream only drains what is queued.
 */
#include "backends/openal/MusicStream.hpp"

#include "backends/openal/AlBuffer.hpp"

namespace lumbre::openal {

std::unique_ptr<MusicStream> MusicStream::Start(const std::filesystem::path& file, ALuint source, bool loop,
                                                std::string& error) {
    auto sound = SoundFile::Open(file, error);
    if (!sound) return nullptr;
    std::unique_ptr<MusicStream> stream(new MusicStream(file, std::move(sound), source, loop));
    // A short file may end before every buffer is filled; the unqueued ones are still deleted with
    // the stream.
    for (ALuint buffer : stream->buffers_)
        if (!stream->Queue(buffer)) break;
    alSourcePlay(source);
    return stream;
}

MusicStream::MusicStream(std::filesystem::path path, std::unique_ptr<SoundFile> file, ALuint source, bool loop)
    : path_(std::move(path)), file_(std::move(file)), source_(source), loop_(loop) {
    alGenBuffers(kBuffers, buffers_.data());
}

MusicStream::~MusicStream() {
    // OpenAL refuses to delete buffers that are still queued on a source, so stopping and
    // unqueuing come first. The source itself is the caller's and is left in existence.
    alSourceStop(source_);
    alSourcei(source_, AL_BUFFER, 0);  // unqueues everything
    alDeleteBuffers(kBuffers, buffers_.data());
}

bool MusicStream::Queue(ALuint buffer) {
    if (ended_ || FillBuffer(buffer, *file_, kChunkFrames, loop_) == 0) {
        ended_ = true;
        return false;
    }
    alSourceQueueBuffers(source_, 1, &buffer);
    return true;
}

void MusicStream::Feed() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0; --processed) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        Queue(buffer);
    }
    ALint state = 0, queued = 0;
    alGetSourcei(source_, AL_SOURCE_STATE, &state);
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    // A source that used up its queue stops and does not resume when buffers are added, so it is
    // started again here.
    if (state != AL_PLAYING && queued > 0) alSourcePlay(source_);
}

bool MusicStream::sounding() const {
    if (!ended_) return true;
    ALint queued = 0, processed = 0;
    alGetSourcei(source_, AL_BUFFERS_QUEUED, &queued);
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Played buffers count as queued until Feed removes them, so 2 queued with 2 processed means
    // nothing is left to hear.
    return queued > processed;
}

std::string MusicStream::TakeProblem() {
    if (problemSaid_) return {};
    // The flag is set only when there is a problem to tell, so empty answers do not use up the one
    // report.
    problemSaid_ = !file_->ReadProblem().empty();
    return file_->ReadProblem();
}

}  // namespace lumbre::openal
