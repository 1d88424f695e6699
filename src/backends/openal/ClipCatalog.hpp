#pragma once
// What the devices know of each clip before playing it: the file it names under the assets folder,
// its length from the file header, and whether it is streamed. Unreadable clips are logged once.

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/Assets.hpp"
#include "platform/Services.hpp"

namespace lumbre::openal {

struct ClipInfo {
    std::filesystem::path file;
    double seconds = 0;
    bool streamed = false;  // read from disk while it plays instead of decoded whole
};

class ClipCatalog {
public:
    /// OGG files longer than this are streamed even when the clip does not ask for it.
    static constexpr double kStreamOggLongerThanSeconds = 20.0;

    ClipCatalog(std::filesystem::path assetsDir, Log& log);
    /// The clip's header; null when the file cannot be read (one log line per clip).
    const ClipInfo* Find(const AudioClip& clip);

private:
    std::filesystem::path assetsDir_;
    Log& log_;
    std::unordered_map<std::string, std::optional<ClipInfo>> known_;  // by clip path
};

}  // namespace lumbre::openal
