// Runs of the real game around its data folder: one that cannot be used is said and play goes
// on without saving; a folder in use by another copy is left alone; a screenshot that cannot be
// written fails the run.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

namespace lumbre {
namespace {

struct Partida {
    int exitCode = -1;
    std::string output;
};

// Gives a test an empty folder under the system's temporary one. The process id keeps test
// processes running at the same time apart, and whatever an earlier process with the same id left
// is removed first.
std::filesystem::path Folder(const std::string& name) {
    const auto dir = std::filesystem::temp_directory_path() / ("lumbre-run-" + name + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// A file that cannot be opened reads as an empty string, so a missing output shows up as a failed
// text search.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

Partida Play(const std::filesystem::path& dir, const std::string& args) {
    const auto out = dir / "output.txt";
    const std::string command = std::string("\"") + LUMBRE_GAME_EXE + "\" --headless --scene Menu --seconds 1 " + args +
                                " > \"" + out.string() + "\" 2>&1";
    const int status = std::system(command.c_str());
    // A death by signal becomes 128 plus its number, as shells report it: signal 11 gives 139,
    // which no test here takes for an expected code.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadAll(out)};
}

TEST(GameRunner, ADataFolderThatCannotBeUsedIsSaidAndPlayGoesOnWithoutSaving) {
    const auto dir = Folder("unusable");
    // A regular file stands where the folder should be; its text is compared afterwards to show
    // that the run did not overwrite it.
    const auto file = dir / "un-archivo";
    { std::ofstream(file) << "no soy una carpeta"; }
    const Partida run = Play(dir, "--data-dir \"" + file.string() + "\"");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("No saving this session: " + file.string() + " is not a folder"), std::string::npos)
        << run.output;
    EXPECT_EQ(ReadAll(file), "no soy una carpeta");
}

TEST(GameRunner, ASecondCopyOnTheSameDataFolderSaysSoAndLeavesItsFilesAlone) {
    const auto dir = Folder("locked");
    const auto data = dir / "datos";
    std::filesystem::create_directories(data);
    { std::ofstream(data / "log.txt") << "el registro de la otra copia\n"; }
    // The test plays the other copy by holding the lock itself. flock locks belong to the open
    // file description, so the game's own open of the same file conflicts with this one. The
    // descriptor must stay open until Play returns, as closing it releases the lock.
    const int lock = ::open((data / "lumbrevale.lock").c_str(), O_RDWR | O_CREAT, 0644);
    ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
    const Partida run = Play(dir, "--data-dir \"" + data.string() + "\"");
    ::close(lock);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("already running on the data folder"), std::string::npos) << run.output;
    EXPECT_EQ(ReadAll(data / "log.txt"), "el registro de la otra copia\n");
}

TEST(GameRunner, AScreenshotThatCannotBeWrittenFailsTheRun) {
    const auto dir = Folder("shot");
    // The moment 0.5 falls inside the one-second run, and the folder no-existe is never created,
    // so the write has to fail.
    const Partida run = Play(dir, "--data-dir \"" + (dir / "datos").string() + "\" --screenshot 0.5 \"" +
                                  (dir / "no-existe" / "foto.png").string() + "\"");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Cannot write the screenshot"), std::string::npos) << run.output;
}

}  // namespace
}  // namespace lumbre
