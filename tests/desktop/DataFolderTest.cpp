// The data folder of a run: one copy of the game at a time, leftovers of a killed run removed.

#include "backends/desktop/DataFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include <unistd.h>

namespace lumbre::desktop {
namespace {

// Fills a folder with leftovers, a save and a similar-looking name, then opens it twice while the
// first DataFolder is still alive. The first object must have cleared the leftovers and the second
// must report the folder in use. The hold lasts as long as the object, so a further opening
// succeeds once the inner block has ended.
TEST(DataFolder, ASecondUserFindsItInUseAndLeftoversOfAKilledRunGo) {
    const auto dir = std::filesystem::temp_directory_path() / ("lumbre-folder-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    // The two names that must go have six characters after ".tmp-"; notas.tmp-corto has five and
    // must stay.
    for (const char* name : {"save.dat.tmp-Ab3dE9", "settings.json.tmp-zzzzzz", "save.dat", "notas.tmp-corto"})
        std::ofstream(dir / name) << "x";
    {
        const DataFolder first(dir);
        EXPECT_EQ(first.state(), DataFolder::State::Usable) << first.problem();
        EXPECT_FALSE(std::filesystem::exists(dir / "save.dat.tmp-Ab3dE9"));
        EXPECT_FALSE(std::filesystem::exists(dir / "settings.json.tmp-zzzzzz"));
        EXPECT_TRUE(std::filesystem::exists(dir / "save.dat"));
        EXPECT_TRUE(std::filesystem::exists(dir / "notas.tmp-corto"));
        const DataFolder second(dir);
        EXPECT_EQ(second.state(), DataFolder::State::InUse);
        EXPECT_NE(second.problem().find("another copy of the game"), std::string::npos);
    }
    EXPECT_EQ(DataFolder(dir).state(), DataFolder::State::Usable) << "the lock ends with its run";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace lumbre::desktop
