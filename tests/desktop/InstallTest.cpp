// The game installed into a temporary prefix, as `cmake --install` / `make install PREFIX=...`
// lays it out: it runs from there without --assets, keeps its files in the XDG data folder, and its
// desktop files pass the desktop's own validators.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

namespace lumbre {
namespace {

namespace fs = std::filesystem;

// Installs the build tree once into a temporary prefix named after the process id, then checks the
// result from outside, through the file system and shell commands. The suite setup fills the
// shared root_ and installed_, SetUp stops a test when the install failed, and the suite teardown
// deletes the whole tree. Paths go through Quoted before they join a command line, and a program
// is judged by its exit status alone.
std::string Quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// The value is the raw status from std::system, so compare it with 0 only: on Linux an exit code
// of 1 comes back as 256. The redirection binds to the last command of a chain.
int Shell(const std::string& command) { return std::system((command + " >/dev/null 2>&1").c_str()); }

// Asks the shell to resolve the name, so the tool itself is not run.
bool OnPath(const std::string& tool) { return Shell("command -v " + tool) == 0; }

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class InstallTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        root_ = fs::temp_directory_path() / ("lumbre_install_" + std::to_string(::getpid()));
        // Process ids get reused, and files left by an earlier run could satisfy the existence
        // checks.
        fs::remove_all(root_);
        installed_ = Shell("cmake --install " + Quoted(LUMBRE_TEST_BINARY_DIR) + " --prefix " + Quoted(root_ / "prefix")) == 0;
    }
    static void TearDownTestSuite() { fs::remove_all(root_); }
    // A fatal failure here makes GoogleTest skip the test body.
    void SetUp() override { ASSERT_TRUE(installed_) << "cmake --install failed"; }

    static fs::path prefix() { return root_ / "prefix"; }
    static fs::path exe() { return prefix() / "bin" / "lumbrevale"; }

    static inline fs::path root_;
    static inline bool installed_ = false;
};

TEST_F(InstallTest, LaysOutTheGameItsDataAndItsDesktopFiles) {
    const fs::path share = prefix() / "share";
    for (const fs::path& p : {exe(), share / "lumbrevale" / "scenes" / "order.json",
                              share / "applications" / "org.lumbrevale.Lumbrevale.desktop",
                              share / "metainfo" / "org.lumbrevale.Lumbrevale.metainfo.xml",
                              share / "man" / "man6" / "lumbrevale.6"})
        EXPECT_TRUE(fs::exists(p)) << p;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        const std::string dir = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_TRUE(fs::exists(share / "icons" / "hicolor" / dir / "apps" / "lumbrevale.png")) << dir;
    }
    // The sources of the art and sounds are not needed to play.
    EXPECT_FALSE(fs::exists(share / "lumbrevale" / "art"));
    // Manual page source writes a hyphen as \-, hence the escaped backslash in the search text.
    EXPECT_NE(ReadAll(share / "man" / "man6" / "lumbrevale.6").find("check\\-data"), std::string::npos);
}

TEST_F(InstallTest, TheInstalledGameFindsItsDataAndKeepsItsFilesInTheXdgDataFolder) {
    const fs::path data = root_ / "data";
    EXPECT_EQ(Shell(Quoted(exe()) + " --check-data --data-dir " + Quoted(data)), 0);
    const fs::path xdg = root_ / "xdg";
    // Starting from / keeps the working directory from helping the game find its data. The
    // variable is set for this one command.
    ASSERT_EQ(Shell("cd / && XDG_DATA_HOME=" + Quoted(xdg) + " " + Quoted(exe()) + " --headless --seconds 2"), 0);
    const fs::path log = xdg / "Lumbrevale" / "lumbrevale" / "log.txt";
    ASSERT_TRUE(fs::exists(log));
    const std::string text = ReadAll(log);
    // Compared as text, so the bin/.. part must stay: normalising the path would break the match.
    EXPECT_NE(text.find("Datos del juego: " + (prefix() / "bin" / ".." / "share" / "lumbrevale").string()),
              std::string::npos)
        << text;
}

TEST_F(InstallTest, TheDesktopEntryAndTheMetainfoPassTheirValidators) {
    // A missing validator fails the test instead of skipping it.
    for (const char* tool : {"desktop-file-validate", "appstreamcli"})
        ASSERT_TRUE(OnPath(tool)) << tool << " is missing: run scripts/install-deps";
    const fs::path share = prefix() / "share";
    EXPECT_EQ(Shell("desktop-file-validate " + Quoted(share / "applications" / "org.lumbrevale.Lumbrevale.desktop")), 0);
    EXPECT_EQ(Shell("appstreamcli validate --no-net " +
                  Quoted(share / "metainfo" / "org.lumbrevale.Lumbrevale.metainfo.xml")),
              0);
}

}  // namespace
}  // namespace lumbre
