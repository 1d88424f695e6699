#include "backends/desktop/FileLog.hpp"

#include <iostream>

namespace lumbre::desktop {

FileLog::FileLog(const std::filesystem::path& file, bool echo, bool debug) : echo_(echo), debug_(debug) {
    if (!file.empty()) out_.open(file, std::ios::out | std::ios::trunc);
}

void FileLog::Write(std::string_view line) {
    if (echo_) std::cerr << line << '\n';
    if (out_) out_ << line << '\n' << std::flush;
}

void FileLog::Debug(std::string_view line) {
    if (debug_) std::cerr << "[debug] " << line << '\n';
}

}  // namespace lumbre::desktop
