// The desktop log file: the previous run's log is kept, and no run can make it grow past its cap.

#include "backends/desktop/FileLog.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace lumbre::desktop {
namespace {

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(FileLog, ThePreviousRunIsKeptAndTheFileStopsAtItsCap) {
    const auto dir = std::filesystem::temp_directory_path() / ("lumbre-log-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    { FileLog(dir / "log.txt", false).Write("la partida de ayer"); }
    {
        FileLog log(dir / "log.txt", false);
        const std::string line(99, 'x');
        for (int i = 0; i < 30'000; ++i) log.Write(line);  // 3 MB
    }
    EXPECT_EQ(ReadAll(dir / "log.1.txt"), "la partida de ayer\n");
    const auto size = std::filesystem::file_size(dir / "log.txt");
    EXPECT_LE(size, FileLog::kMostFileBytes);
    EXPECT_GT(size, FileLog::kMostFileBytes - 200);
    EXPECT_NE(ReadAll(dir / "log.txt").find("tamaño máximo"), std::string::npos);
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lumbre::desktop
