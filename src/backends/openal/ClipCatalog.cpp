#include "backends/openal/ClipCatalog.hpp"

#include <algorithm>
#include <cctype>

#include "backends/openal/SoundFile.hpp"

namespace lumbre::openal {
namespace {

bool IsOgg(const std::filesystem::path& file) {
    std::string ext = file.extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ogg";
}

}  // namespace

ClipCatalog::ClipCatalog(std::filesystem::path assetsDir, Log& log) : assetsDir_(std::move(assetsDir)), log_(log) {}

const ClipInfo* ClipCatalog::Find(const AudioClip& clip) {
    auto [it, inserted] = known_.try_emplace(clip.path);
    if (inserted) {
        const std::filesystem::path file = assetsDir_ / clip.path;
        // Its header and first packets only, so a damaged clip is said here and not heard as
        // noise or silence, without decoding a long piece of music before it starts; the devices
        // say a fault further in when their reads meet it.
        std::string error = SoundFile::StartProblem(file);
        auto sound = error.empty() ? SoundFile::Open(file, error) : nullptr;
        if (sound) {
            const bool longOgg = IsOgg(file) && sound->seconds() > kStreamOggLongerThanSeconds;
            it->second = ClipInfo{file, sound->seconds(), clip.stream || longOgg};
        } else {
            log_.Write("audio: cannot read sound '" + clip.path + "' (" + file.string() + "): " + error);
        }
    }
    return it->second ? &*it->second : nullptr;
}

}  // namespace lumbre::openal
