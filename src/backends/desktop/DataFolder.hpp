#pragma once
// The data folder of one run of the game: made if missing, checked that files can be written in
// it, and locked so that a second copy of the game on the same folder cannot write over the
// first one's files. The lock lasts as long as this object. Once locked, temporary files left by
// a run killed while saving are removed.

#include <filesystem>
#include <string>

namespace lumbre::desktop {

class DataFolder {
public:
    enum class State { Usable, InUse, Unusable };

    explicit DataFolder(std::filesystem::path folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    State state() const { return state_; }
    /// Why the folder cannot be used (empty when it can).
    const std::string& problem() const { return problem_; }
    const std::filesystem::path& path() const { return folder_; }

private:
    void RemoveLeftovers() const;
    std::filesystem::path folder_;
    State state_ = State::Unusable;
    std::string problem_;
    int lockFd_ = -1;
};

}  // namespace lumbre::desktop
