// Replacing a file: never through a link planted beside it, never into another writer's
// temporary file, nothing left behind.

#include "platform/AtomicFile.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include <unistd.h>

namespace lumbre {
namespace {

// Gives a test an empty directory of its own. The name and the process id keep parallel runs
// apart, and clearing it first drops whatever an earlier process with the same id left there.
std::filesystem::path Folder(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / (std::string("lumbre-atomic-") + name + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(AtomicFile, ALinkPlantedAtTheTemporaryNameIsNotFollowed) {
    const auto dir = Folder("link");
    { std::ofstream(dir / "victima") << "intacto"; }
    // The link sits at the plain temporary name beside the target. A write that simply opened
    // save.dat.tmp would go through it and overwrite victima, so victima must still read "intacto"
    // afterwards.
    std::filesystem::create_symlink(dir / "victima", dir / "save.dat.tmp");
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(dir / "save.dat", "nuevo", error)) << error;
    EXPECT_EQ(ReadAll(dir / "victima"), "intacto");
    EXPECT_EQ(ReadAll(dir / "save.dat"), "nuevo");
}

TEST(AtomicFile, WritersAtOnceEachLeaveAWholeFileAndNoTemporaryOnes) {
    const auto dir = Folder("writers");
    // The two texts differ in letter and length, so a mixed or cut-off file equals neither of
    // them.
    const std::string a(4096, 'a'), b(8192, 'b');
    std::vector<std::thread> writers;
    for (const std::string* text : {&a, &b})
        writers.emplace_back([&, text] {
            std::string error;
            for (int i = 0; i < 50; ++i) EXPECT_TRUE(WriteFileAtomically(dir / "settings.json", *text, error)) << error;
        });
    for (auto& w : writers) w.join();
    const std::string left = ReadAll(dir / "settings.json");
    EXPECT_TRUE(left == a || left == b);
    // Counts the directory's entries up to the end iterator: settings.json alone may remain after
    // the 100 writes.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST(AtomicFile, KeepAsideNeverReplacesAnEarlierCopy) {
    const auto dir = Folder("aside");
    std::string error;
    for (const char* text : {"uno", "dos", "tres"}) {
        { std::ofstream(dir / "save.dat") << text; }
        ASSERT_TRUE(KeepAside(dir / "save.dat", error)) << error;
    }
    EXPECT_EQ(ReadAll(dir / "save.dat.rejected"), "uno");
    EXPECT_EQ(ReadAll(dir / "save.dat.rejected-2"), "dos");
    EXPECT_EQ(ReadAll(dir / "save.dat.rejected-3"), "tres");
    // The original is moved and not copied, which is why each round has to write save.dat again.
    EXPECT_FALSE(std::filesystem::exists(dir / "save.dat"));
}

}  // namespace
}  // namespace lumbre
