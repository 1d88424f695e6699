#include "backends/desktop/DataFolder.hpp"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace lumbre::desktop {

namespace {
constexpr const char* kLockName = "lumbrevale.lock";
constexpr mode_t kLockMode = 0644;
constexpr const char* kTemporaryMark = ".tmp-";  // WriteFileAtomically's "<name>.tmp-XXXXXX"
constexpr std::size_t kTemporaryTail = 6;
}  // namespace

DataFolder::DataFolder(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    if (!std::filesystem::is_directory(folder_, ec)) {
        problem_ = folder_.string() + " is not a folder and cannot be made one" + (ec ? " (" + ec.message() + ")" : "");
        return;
    }
    const std::filesystem::path lock = folder_ / kLockName;
    lockFd_ = ::open(lock.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, kLockMode);
    if (lockFd_ < 0) {
        problem_ = "cannot write in " + folder_.string() + " (" + std::strerror(errno) + ")";
        return;
    }
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        state_ = errno == EWOULDBLOCK ? State::InUse : State::Unusable;
        problem_ = state_ == State::InUse ? "another copy of the game is using " + folder_.string()
                                          : "cannot lock " + lock.string() + " (" + std::strerror(errno) + ")";
        ::close(lockFd_);
        lockFd_ = -1;
        return;
    }
    // The lock file opens even in a folder where nothing new can be written; probe it.
    if (::access(folder_.c_str(), W_OK) != 0) {
        problem_ = "cannot write in " + folder_.string() + " (" + std::strerror(errno) + ")";
        return;
    }
    state_ = State::Usable;
    RemoveLeftovers();
}

// Temporary files of writes cut short (the game killed while saving) are no use to anyone: the
// lock says no other copy is writing them.
void DataFolder::RemoveLeftovers() const {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
        const std::string name = entry.path().filename().string();
        const auto at = name.rfind(kTemporaryMark);
        if (at != std::string::npos && name.size() == at + std::string_view(kTemporaryMark).size() + kTemporaryTail &&
            entry.is_regular_file(ec))
            std::filesystem::remove(entry.path(), ec);
    }
}

DataFolder::~DataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

}  // namespace lumbre::desktop
