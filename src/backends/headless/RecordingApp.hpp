/*
 * Stands in for the application with plain state: what the game asks for is stored and read back,
 * and nothing is really closed or opened. Storage availability is whatever the test last set.
 */
#pragma once
// An application stand-in for tests: it records quit requests and the pages asked for.

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Services.hpp"

namespace lumbre::headless {

class RecordingApp final : public App {
public:
    explicit RecordingApp(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}
    // The path is returned even while storage is set as unavailable.
    std::filesystem::path PrivateStorageDirectory() const override { return dataDir_; }
    bool storageAvailable() const override { return storageAvailable_; }
    void setStorageAvailable(bool available) { storageAvailable_ = available; }
    // Only raises a flag that nothing lowers; the caller keeps running.
    void Quit() override { quit_ = true; }
    bool quitRequested() const override { return quit_; }
    void OpenURL(std::string_view url) override { urls_.emplace_back(url); }
    const std::vector<std::string>& urls() const { return urls_; }

private:
    std::filesystem::path dataDir_;
    bool quit_ = false;
    bool storageAvailable_ = true;
    std::vector<std::string> urls_;
};

}  // namespace lumbre::headless
