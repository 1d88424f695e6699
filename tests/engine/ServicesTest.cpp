/*
 * Checks the services around the game one by one: the settings file and its recovery, the closing
 * order of an engine's services, dates, damped motion, seeded draws and input. The settings tests
 * share two helpers, one giving an empty folder and one reading a file back whole, and they open a
 * second store on the same path to play the next start of the game. Each store reports through a
 * log and a notice record that the test owns and must declare first, so that they outlive it. The
 * input tests feed raw states and then begin a frame, since button presses are judged frame by
 * frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <vector>

#include "backends/desktop/FileSettings.hpp"
#include "backends/headless/CapturedLog.hpp"
#include "backends/headless/RecordedNotices.hpp"
#include "platform/DateTime.hpp"
#include "platform/Input.hpp"
#include "platform/Math.hpp"
#include "support/FullDisk.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// The process id in the name keeps test programs running side by side apart. Emptying the folder
// first matters within one process too: the refused-file test asks for "damaged" once per case and
// must not find the copies left by the case before.
std::filesystem::path TempFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("lumbre-" + std::string(name) + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// Copies the stream buffer directly, so blanks and line ends survive. A file that cannot be opened
// gives an empty string, so a missing copy fails the comparison instead of throwing.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileSettings, RoundTripsIntsAndTexts) {
    const auto dir = TempFolder("settings");
    headless::CapturedLog log;
    headless::RecordedNotices notices;
    {
        // The block closes this store before the next one opens the path, so the values checked
        // below come from the disk and not from memory.
        desktop::FileSettings s(dir / "settings.json", log, notices);
        s.SetInt("mision1", 3);
        // The lowest int, -2147483648, has no positive counterpart, so reading the digits first
        // and negating afterwards would not fit the type.
        s.SetInt("grande", std::numeric_limits<int>::min());
        s.SetString("hora", "16/06/2026 00:00:00");
        s.Save();
    }
    desktop::FileSettings again(dir / "settings.json", log, notices);
    EXPECT_EQ(again.GetInt("mision1", 0), 3);
    EXPECT_EQ(again.GetInt("grande", 0), std::numeric_limits<int>::min());
    EXPECT_EQ(again.GetString("hora", ""), "16/06/2026 00:00:00");
    // A key that was never set gives the caller's fallback, and doing so writes nothing to the
    // log.
    EXPECT_EQ(again.GetInt("nada", 7), 7);
    EXPECT_TRUE(log.lines().empty());
    EXPECT_TRUE(notices.shown().empty());
}

// A file the store refuses (damaged, or a number its type cannot hold) is kept aside untouched,
// the last good file read comes back, and the player is told where the copy is.
TEST(FileSettings, ARefusedFileIsKeptAsideAndTheLastGoodOneIsUsed) {
    // In order: JSON cut off before its closing braces, a number far beyond int, one above the
    // highest int (2147483647), one below the lowest, a fraction, and a number where a text
    // belongs.
    const char* refused[] = {
        "{\"ints\": {\"Cambio\": 1",
        "{\"ints\": {\"idIdioma\": 1e20}, \"texts\": {}}",
        "{\"ints\": {\"idIdioma\": 2147483648}, \"texts\": {}}",
        "{\"ints\": {\"idIdioma\": -2147483649}, \"texts\": {}}",
        "{\"ints\": {\"idIdioma\": 1.5}, \"texts\": {}}",
        "{\"ints\": {}, \"texts\": {\"hora\": 3}}",
    };
    for (const char* text : refused) {
        SCOPED_TRACE(text);
        const auto dir = TempFolder("damaged");
        headless::CapturedLog log;
        headless::RecordedNotices notices;
        { std::ofstream(dir / "settings.json") << "{\"ints\": {\"idIdioma\": 2}, \"texts\": {}}"; }
        { desktop::FileSettings first(dir / "settings.json", log, notices); }
        { std::ofstream(dir / "settings.json") << text; }
        {
            // By now a store has opened the good file once and closed, and the refused text has
            // then replaced that file. The earlier opening is what gives this store something to
            // return to: idIdioma must be 2 again.
            desktop::FileSettings s(dir / "settings.json", log, notices);
            EXPECT_EQ(s.GetInt("idIdioma", 0), 2);
            // The log is shared with the store opened before, so a count of one also shows that
            // reading the good file logged nothing. It is an assertion because the next line
            // indexes the first entry.
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_NE(log.lines()[0].find("settings.json"), std::string::npos);
            EXPECT_EQ(ReadAll(dir / "settings.json.rejected"), text);
            const std::string aside = (dir / "settings.json.rejected").string();
            EXPECT_TRUE(notices.Contains("The settings could not be read. A copy is at " + aside));
        }
        desktop::FileSettings later(dir / "settings.json", log, notices);
        EXPECT_EQ(later.GetInt("idIdioma", 0), 2) << "the good settings are back in place";
    }
}

TEST(FileSettings, ARefusedFileWithoutABackupGivesDefaults) {
    const auto dir = TempFolder("nobackup");
    { std::ofstream(dir / "settings.json") << "no es json"; }
    headless::CapturedLog log;
    headless::RecordedNotices notices;
    // No good file was ever read in this folder, so there is nothing to bring back and each read
    // gives its fallback.
    desktop::FileSettings s(dir / "settings.json", log, notices);
    EXPECT_EQ(s.GetInt("Cambio", 0), 0);
    EXPECT_TRUE(notices.Contains("The defaults are used"));
    EXPECT_EQ(ReadAll(dir / "settings.json.rejected"), "no es json");
}

TEST(FileSettings, AFailedWriteKeepsTheOldFile) {
    const auto dir = TempFolder("failwrite");
    headless::CapturedLog log;
    headless::RecordedNotices notices;
    desktop::FileSettings s(dir / "settings.json", log, notices);
    s.SetInt("a", 1);
    s.Save();
    // Taken from the disk after a save that worked, so it holds a = 1 in the exact form the store
    // writes.
    const std::string before = ReadAll(dir / "settings.json");
    {
        const FullDisk full;
        s.SetInt("a", 2);
        s.Save();
    }
    // Compares the whole text, so a write that fails halfway may not leave the old file cut short
    // or empty either.
    EXPECT_EQ(ReadAll(dir / "settings.json"), before);
    EXPECT_TRUE(log.Contains("No se pudieron guardar"));
}

// The settings store's last save at exit reports through the log: the log must still be there.
TEST(Services, TheLogAndTheNoticesOutliveTheOtherServicesAtExit) {
    std::vector<std::string> closed;
    struct ClosingLog final : Log {
        explicit ClosingLog(std::vector<std::string>& c) : closed(c) {}
        ~ClosingLog() override { closed.push_back("log"); }
        void Write(std::string_view) override {}
        void Debug(std::string_view) override {}
        std::vector<std::string>& closed;
    };
    struct ClosingSettings final : Settings {
        explicit ClosingSettings(std::vector<std::string>& c) : closed(c) {}
        ~ClosingSettings() override { closed.push_back("settings"); }
        int GetInt(std::string_view, int fallback) const override { return fallback; }
        void SetInt(std::string_view, int) override {}
        std::string GetString(std::string_view, std::string_view fallback) const override { return std::string(fallback); }
        void SetString(std::string_view, std::string_view) override {}
        bool HasKey(std::string_view) const override { return false; }
        void DeleteKey(std::string_view) override {}
        void Save() override {}
        std::vector<std::string>& closed;
    };
    {
        engine::Services services;
        // Settings are assigned before the log on purpose of the check: the order found at the end
        // must come from how the services are torn down, not from how they were filled in.
        services.settings = std::make_unique<ClosingSettings>(closed);
        services.log = std::make_unique<ClosingLog>(closed);
        services.notices = std::make_unique<headless::RecordedNotices>();
        engine::Engine engine(std::move(services), {});
    }
    EXPECT_EQ(closed, (std::vector<std::string>{"settings", "log"}));
}

TEST(DateTime, TicksOfKnownDates) {
    // Ticks are steps of 100 nanoseconds counted from 01/01/0001. For 1970 that is 719162 days of
    // 864000000000 ticks, or 621355968000000000. The last row adds a leap day and 250 ms, which
    // are 2500000 ticks.
    struct Case {
        DateTime t;
        std::int64_t ticks;
    };
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{2000, 1, 1, 0, 0, 0}, 630822816000000000},
        {{1970, 1, 1, 0, 0, 0}, 621355968000000000},
        {{2024, 2, 29, 12, 30, 15, 250}, 638448066152500000},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.t.Ticks(), c.ticks) << c.t.ToText();
        EXPECT_EQ(DateTime::FromTicks(c.ticks).ToText(), c.t.ToText());
    }
    EXPECT_EQ((DateTime{2026, 12, 31, 23, 0, 0}.AddDays(1).ToText()), "01/01/2027 23:00:00");
}

TEST(DateTime, TextRoundTripAndBadText) {
    const DateTime t{2026, 12, 24, 0, 0, 0};
    EXPECT_EQ(DateTime::Parse(t.ToText()), t);
    // The milliseconds have to be part of the text, or the parsed date would differ from this one.
    const DateTime ms{2026, 3, 1, 8, 5, 9, 42};
    EXPECT_EQ(DateTime::Parse(ms.ToText()), ms);
    // Beyond empty and wordy input, these look like dates but must be refused: day 32, 29 February
    // in a common year, hour 24, and a valid date with something after it.
    for (const char* bad : {"", "hola", "32/01/2026 00:00:00", "29/02/2025 00:00:00", "01/01/2026 24:00:00",
                            "01/01/2026 00:00:00 extra"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(SmoothDamp, FollowsTheCriticallyDampedStep) {
    float v = 0;
    const float c = 0, t = 10, T = 0.3f, dt = 0.02f;
    // With these numbers omega is about 6.667, x about 0.1333 and e about 0.8753. One step from 0
    // towards 10 then lands near 0.0796 with a speed near 7.78.
    const float omega = 2 / T, x = omega * dt, e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float k = (0 + omega * (c - t)) * dt;
    const float expected = t + ((c - t) + k) * e;
    // Compilers may fuse the multiply-adds differently here and in the engine: a few float steps apart.
    constexpr float kTolerance = 1e-5f;
    EXPECT_NEAR(SmoothDamp(c, t, v, T, dt), expected, kTolerance);
    EXPECT_NEAR(v, (0 - omega * k) * e, kTolerance * 10);
    float v2 = 50;  // would overshoot: lands on the target with no speed
    // Starting 0.1 short of the target at speed 50, an unclamped step would reach about 10.78. The
    // result is set to the target itself, which is why exact equality is right here.
    EXPECT_EQ(SmoothDamp(9.9f, 10, v2, T, dt), 10.0f);
    EXPECT_EQ(v2, 0.0f);
}

// In a seeded run a scene draws the same numbers whatever was drawn before it, and a second visit
// of the scene draws others.
TEST(SeededRandom, EachSceneVisitDrawsFromItsOwnStart) {
    auto sorteos = [](int sorteosAntes, int visitas) {
        // A new harness per call makes each call a run of its own, so equal results cannot come
        // from shared generator state.
        Harness h;
        for (int i = 0; i < sorteosAntes; ++i) h.engine().random().Range(0, 1);
        for (int v = 0; v < visitas; ++v) EXPECT_TRUE(h.LoadScene("SandboxFisica"));
        std::vector<int> numeros;
        for (int i = 0; i < 4; ++i) numeros.push_back(h.engine().random().RangeInt(0, 1'000'000));
        return numeros;
    };
    // Five earlier draws leave the first visit's numbers unchanged. The last check repeats this
    // for a second visit, whose numbers differ from the first's.
    EXPECT_EQ(sorteos(5, 1), sorteos(0, 1));
    EXPECT_NE(sorteos(0, 2), sorteos(0, 1));
    EXPECT_EQ(sorteos(3, 2), sorteos(0, 2));
}

TEST(Input, APressAndReleaseBetweenFramesCountsAsDownForOneFrame) {
    Input in;
    // Both changes arrive before the frame begins, so the final state is already "up". The press
    // has to be remembered separately or a quick tap would be lost.
    in.SetButton("A_Button", "pad", true);
    in.SetButton("A_Button", "pad", false);
    in.BeginFrame();
    EXPECT_TRUE(in.GetButtonDown("A_Button"));
    in.BeginFrame();
    EXPECT_FALSE(in.GetButtonDown("A_Button"));
    EXPECT_FALSE(in.GetButton("A_Button"));
}

TEST(Input, SourcesFeedTheSameNames) {
    Input in;
    in.SetButton("B_Button", "touch", true);
    in.SetButton("B_Button", "keyboard", true);
    in.SetButton("B_Button", "touch", false);
    in.BeginFrame();
    EXPECT_TRUE(in.GetButton("B_Button"));  // still held by the keyboard
    EXPECT_FALSE(in.GetKey(Key::B));        // the key B is a separate input
    // Axis values are kept per source and can be read without beginning a new frame. When the
    // keyboard goes back to 0 the pad's 0.4 shows again, so the last write does not decide.
    in.SetAxis("Horizontal", "pad", 0.4f);
    in.SetAxis("Horizontal", "keyboard", -1.0f);
    EXPECT_EQ(in.GetAxis("Horizontal"), -1.0f);
    in.SetAxis("Horizontal", "keyboard", 0.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.4f);
}

}  // namespace
}  // namespace lumbre::test
