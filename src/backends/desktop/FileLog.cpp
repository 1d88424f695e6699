/*
 * Sends each line to stderr, when echo is on, and to a file that the next start renames aside.
 * Each line is flushed as it is written, so lines already logged outlast a crash of the process.
 */
#include "backends/desktop/FileLog.hpp"

#include <iostream>
#include <string>

namespace lumbre::desktop {

namespace {
constexpr const char* kPreviousRunSuffix = ".1";
constexpr std::string_view kFullLine = "(log.txt llegó a su tamaño máximo: las líneas siguientes solo van a stderr)";

std::filesystem::path PreviousRun(const std::filesystem::path& file) {
    return file.parent_path() / (file.stem().string() + kPreviousRunSuffix + file.extension().string());
}
}  // namespace

FileLog::FileLog(const std::filesystem::path& file, bool echo, bool debug) : echo_(echo), debug_(debug) {
    if (file.empty()) return;
    std::error_code ec;
    if (std::filesystem::exists(file, ec)) std::filesystem::rename(file, PreviousRun(file), ec);
    out_.open(file, std::ios::out | std::ios::trunc);
}

void FileLog::Write(std::string_view line) {
    if (echo_) std::cerr << line << '\n';
    if (!out_.is_open()) return;
    const std::uintmax_t bytes = line.size() + 1;
    // Room for the closing line is held back from the start, so it still fits within the limit.
    // The line that did not fit is left out of the file, and the closed stream makes later calls
    // return early.
    if (fileBytes_ + bytes + kFullLine.size() + 1 > kMostFileBytes) {
        out_ << kFullLine << '\n' << std::flush;
        out_.close();
        return;
    }
    fileBytes_ += bytes;
    out_ << line << '\n' << std::flush;
}

void FileLog::Debug(std::string_view line) {
    if (debug_) std::cerr << "[debug] " << line << '\n';
}

}  // namespace lumbre::desktop
