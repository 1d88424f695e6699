#pragma once
// The settings store of the desktop: one JSON file in the data folder, kept in memory and
// written atomically when changed (the engine asks at most once a second, at scene loads and exit).

#include <filesystem>
#include <map>
#include <string>

#include "platform/Services.hpp"

namespace lumbre::desktop {

class FileSettings final : public Settings {
public:
    /// Reads the file; a damaged one is set aside as "<file>.damaged", reported once in the log,
    /// and the store starts empty.
    FileSettings(std::filesystem::path file, Log& log);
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
    std::filesystem::path file_;
    Log& log_;
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> texts_;
    bool dirty_ = false;
};

}  // namespace lumbre::desktop
