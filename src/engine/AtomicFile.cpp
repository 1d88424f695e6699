/*
 * Replaces, sets aside and reads whole files, reporting failure by a false or empty result with a
 * message in error. A replacement is written to a temporary file, flushed and renamed over the
 * target, so whoever opens the path finds the old content or the new, not a half-written mix.
 */
#include "platform/AtomicFile.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lumbre {

namespace {
constexpr mode_t kFileMode = 0644;
constexpr int kMostAsideCopies = 1000;

std::string Why(const std::string& what, const std::filesystem::path& p) {
    return what + " " + p.string() + ": " + std::strerror(errno);
}

/// Makes a rename in `folder` durable.
bool SyncFolder(const std::filesystem::path& folder, std::string& error) {
    // A bare name such as "save.dat" has an empty parent path, which stands for the current
    // folder.
    const std::filesystem::path dir = folder.empty() ? std::filesystem::path(".") : folder;
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Why("cannot open the folder", dir);
        return false;
    }
    const bool ok = ::fsync(fd) == 0;
    if (!ok) error = Why("cannot flush the folder", dir);
    ::close(fd);
    return ok;
}

// A write may accept only part of the data: if 4 of 10 bytes go through, the next call starts at
// byte 4 with 6 left. An interrupted call is retried.
bool WriteAll(int fd, std::string_view bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    return true;
}
}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    // mkostemp creates the file exclusively (O_EXCL): a link planted at the name is never followed.
    std::string name = path.string() + ".tmp-XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    const std::filesystem::path temp = name;
    if (fd < 0) {
        error = Why("cannot create", temp);
        return false;
    }
    // mkostemp creates the file readable by its owner only, so the mode is widened before the
    // rename makes it visible. The message is built before cleanup, which could change errno.
    if (::fchmod(fd, kFileMode) != 0 || !WriteAll(fd, bytes)) {
        error = Why("cannot write", temp);
        ::close(fd);
        std::remove(temp.c_str());
        return false;
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on
    // incomplete content.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        error = Why("cannot flush", temp);
        std::remove(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        error = Why("cannot replace", path);
        std::remove(temp.c_str());
        return false;
    }
    // The new content is already in place here; false now means only that the rename may not
    // survive a crash.
    return SyncFolder(path.parent_path(), error);
}

std::optional<std::filesystem::path> KeepAside(const std::filesystem::path& path, std::string& error) {
    for (int n = 1; n <= kMostAsideCopies; ++n) {
        const std::filesystem::path aside =
            path.string() + ".rejected" + (n == 1 ? std::string() : "-" + std::to_string(n));
        std::error_code ec;
        // symlink_status does not follow links, so even a dangling link counts as a taken name.
        // The names tried run ".rejected", ".rejected-2", ".rejected-3" and so on.
        if (std::filesystem::exists(std::filesystem::symlink_status(aside, ec))) continue;
        if (::rename(path.c_str(), aside.c_str()) != 0) {
            error = Why("cannot move aside", path);
            return std::nullopt;
        }
        std::string ignored;
        SyncFolder(path.parent_path(), ignored);
        return aside;
    }
    error = "too many rejected copies beside " + path.string();
    return std::nullopt;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& path, std::string& error) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
        error = path.string() + " is a folder";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = Why("cannot open", path);
        return std::nullopt;
    }
    std::stringstream text;
    // An empty file sets the fail flag on text, which is not tested, so the result is an empty
    // string and not an error.
    text << in.rdbuf();
    if (in.bad()) {
        error = "read error in " + path.string();
        return std::nullopt;
    }
    return std::move(text).str();
}

}  // namespace lumbre
