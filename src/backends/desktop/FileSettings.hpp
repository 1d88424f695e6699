#pragma once
// The settings store of the desktop: one JSON file in the data folder, kept in memory and
// written atomically when changed (the engine asks at most once a second, at scene loads and exit).

#include <filesystem>
#include <map>
#include <string>

#include "platform/Notices.hpp"
#include "platform/Services.hpp"

namespace lumbre::desktop {

class FileSettings final : public Settings {
public:
    /// Reads the file. A damaged one (a number out of range included) is moved aside as
    /// "<file>.rejected", the copy of the last good one ("<file>.bak") is used instead, or the
    /// defaults when there is none, and the player is told on screen.
    /// An empty `file` keeps the store in memory only (no data folder this run).
    FileSettings(std::filesystem::path file, Log& log, Notices& notices);
    ~FileSettings() override;

    int GetInt(std::string_view key, int fallback) const override;
    void SetInt(std::string_view key, int value) override;
    std::string GetString(std::string_view key, std::string_view fallback) const override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void Save() override;

private:
    void Load();
    void Reject(const std::string& why);
    std::filesystem::path file_;
    Log& log_;
    Notices& notices_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> texts_;
    bool dirty_ = false;
    bool writeFailing_ = false;
    bool keepOffDisk_ = false;  // a refused file could not be moved aside: never write over it
};

}  // namespace lumbre::desktop
