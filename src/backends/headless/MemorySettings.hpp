#pragma once
// A settings store kept in memory only, for tests. It remembers what the last Save() held, so a
// test can tell what would have been on disk had the game been killed at that moment.

#include <map>
#include <string>

#include "platform/Services.hpp"

namespace lumbre::headless {

class MemorySettings final : public Settings {
public:
    int GetInt(std::string_view key, int fallback) const override {
        auto it = ints_.find(key);
        return it == ints_.end() ? fallback : it->second;
    }
    void SetInt(std::string_view key, int value) override { ints_[std::string(key)] = value; }
    std::string GetString(std::string_view key, std::string_view fallback) const override {
        auto it = texts_.find(key);
        return it == texts_.end() ? std::string(fallback) : it->second;
    }
    void SetString(std::string_view key, std::string_view value) override { texts_[std::string(key)] = value; }
    bool HasKey(std::string_view key) const override { return ints_.count(key) || texts_.count(key); }
    void DeleteKey(std::string_view key) override {
        if (auto it = ints_.find(key); it != ints_.end()) ints_.erase(it);
        if (auto it = texts_.find(key); it != texts_.end()) texts_.erase(it);
    }
    void Save() override {
        savedInts_ = ints_;
        savedTexts_ = texts_;
    }

    /// The value the last Save() held under `key`, or the fallback.
    int SavedInt(std::string_view key, int fallback = 0) const {
        auto it = savedInts_.find(key);
        return it == savedInts_.end() ? fallback : it->second;
    }
    std::string SavedString(std::string_view key, std::string_view fallback = {}) const {
        auto it = savedTexts_.find(key);
        return it == savedTexts_.end() ? std::string(fallback) : it->second;
    }

private:
    std::map<std::string, int, std::less<>> ints_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, int, std::less<>> savedInts_;
    std::map<std::string, std::string, std::less<>> savedTexts_;
};

}  // namespace lumbre::headless
