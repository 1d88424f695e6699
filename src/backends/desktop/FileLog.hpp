#pragma once
// The developer log of the desktop: each line to stderr and to log.txt in the data folder. The
// previous run's log is kept as log.1.txt, and log.txt stops growing at about a megabyte (the
// lines after that go to stderr only), so no run can fill the disk with it.

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "platform/Services.hpp"

namespace lumbre::desktop {

class FileLog final : public Log {
public:
    static constexpr std::uintmax_t kMostFileBytes = 1 << 20;

    /// `file` empty = stderr only. `echo` false = file only (quiet runs). `debug` true lets the
    /// debug channel through to stderr (never to the file).
    FileLog(const std::filesystem::path& file, bool echo, bool debug = false);
    void Write(std::string_view line) override;
    void Debug(std::string_view line) override;

private:
    std::ofstream out_;
    std::uintmax_t fileBytes_ = 0;
    bool echo_;
    bool debug_;
};

}  // namespace lumbre::desktop
