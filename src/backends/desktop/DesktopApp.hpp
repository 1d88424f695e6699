#pragma once
// The application on the desktop: its data folder, quitting, and web pages in the browser.

#include <filesystem>

#include "platform/Services.hpp"

namespace lumbre::desktop {

class DesktopApp final : public App {
public:
    DesktopApp(std::filesystem::path dataDir, bool storageAvailable, Log& log, bool openBrowser)
        : dataDir_(std::move(dataDir)), storageAvailable_(storageAvailable), log_(log), openBrowser_(openBrowser) {}
    std::filesystem::path PrivateStorageDirectory() const override { return dataDir_; }
    bool storageAvailable() const override { return storageAvailable_; }
    /// Ends the run, unless it keeps running (soak runs): then the request is only logged.
    void Quit() override;
    void keepRunning() { keepRunning_ = true; }
    bool quitRequested() const override { return quit_; }
    /// Opens the page in the system's browser (not in headless runs); the log says which page.
    void OpenURL(std::string_view url) override;

private:
    std::filesystem::path dataDir_;
    bool storageAvailable_;
    Log& log_;
    bool openBrowser_;
    bool quit_ = false;
    bool keepRunning_ = false;
};

}  // namespace lumbre::desktop
