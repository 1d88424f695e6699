#pragma once
// The developer log of the desktop: each line to stderr and to log.txt in the data folder.

#include <filesystem>
#include <fstream>

#include "platform/Services.hpp"

namespace lumbre::desktop {

class FileLog final : public Log {
public:
    /// `file` empty = stderr only. `echo` false = file only (quiet runs). `debug` true lets the
    /// debug channel through to stderr (never to the file).
    FileLog(const std::filesystem::path& file, bool echo, bool debug = false);
    void Write(std::string_view line) override;
    void Debug(std::string_view line) override;

private:
    std::ofstream out_;
    bool echo_;
    bool debug_;
};

}  // namespace lumbre::desktop
