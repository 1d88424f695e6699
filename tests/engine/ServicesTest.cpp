#include <gtest/gtest.h>

#include <fstream>

#include "backends/desktop/FileSettings.hpp"
#include "backends/headless/CapturedLog.hpp"
#include "platform/DateTime.hpp"
#include "platform/Input.hpp"
#include "platform/Math.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

std::filesystem::path TempFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / ("lumbre-" + std::string(name) + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileSettings, RoundTripsIntsAndTexts) {
    const auto dir = TempFolder("settings");
    headless::CapturedLog log;
    {
        desktop::FileSettings s(dir / "settings.json", log);
        s.SetInt("mision1", 3);
        s.SetString("hora", "16/06/2026 00:00:00");
        s.Save();
    }
    desktop::FileSettings again(dir / "settings.json", log);
    EXPECT_EQ(again.GetInt("mision1", 0), 3);
    EXPECT_EQ(again.GetString("hora", ""), "16/06/2026 00:00:00");
    EXPECT_EQ(again.GetInt("nada", 7), 7);
    EXPECT_TRUE(log.lines().empty());
}

TEST(FileSettings, ADamagedFileGivesDefaultsOneLogLineAndIsKeptAside) {
    const auto dir = TempFolder("damaged");
    { std::ofstream(dir / "settings.json") << "{\"ints\": {\"Cambio\": 1"; }
    headless::CapturedLog log;
    desktop::FileSettings s(dir / "settings.json", log);
    EXPECT_EQ(s.GetInt("Cambio", 0), 0);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find("settings.json"), std::string::npos);
    EXPECT_EQ(ReadAll(dir / "settings.json.damaged"), "{\"ints\": {\"Cambio\": 1");
}

TEST(FileSettings, AFailedWriteKeepsTheOldFile) {
    const auto dir = TempFolder("failwrite");
    headless::CapturedLog log;
    desktop::FileSettings s(dir / "settings.json", log);
    s.SetInt("a", 1);
    s.Save();
    const std::string before = ReadAll(dir / "settings.json");
    std::filesystem::create_directory(dir / "settings.json.tmp");  // the temporary file cannot be made
    s.SetInt("a", 2);
    s.Save();
    EXPECT_EQ(ReadAll(dir / "settings.json"), before);
    EXPECT_TRUE(log.Contains("No se pudieron guardar"));
}

TEST(DateTime, TicksOfKnownDates) {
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
    const DateTime ms{2026, 3, 1, 8, 5, 9, 42};
    EXPECT_EQ(DateTime::Parse(ms.ToText()), ms);
    for (const char* bad : {"", "hola", "32/01/2026 00:00:00", "29/02/2025 00:00:00", "01/01/2026 24:00:00",
                            "01/01/2026 00:00:00 extra"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
}

TEST(SmoothDamp, FollowsTheCriticallyDampedStep) {
    float v = 0;
    const float c = 0, t = 10, T = 0.3f, dt = 0.02f;
    const float omega = 2 / T, x = omega * dt, e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float k = (0 + omega * (c - t)) * dt;
    const float expected = t + ((c - t) + k) * e;
    EXPECT_FLOAT_EQ(SmoothDamp(c, t, v, T, dt), expected);
    EXPECT_FLOAT_EQ(v, (0 - omega * k) * e);
    float v2 = 50;  // would overshoot: lands on the target with no speed
    EXPECT_EQ(SmoothDamp(9.9f, 10, v2, T, dt), 10.0f);
    EXPECT_EQ(v2, 0.0f);
}

TEST(Input, APressAndReleaseBetweenFramesCountsAsDownForOneFrame) {
    Input in;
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
    in.SetAxis("Horizontal", "pad", 0.4f);
    in.SetAxis("Horizontal", "keyboard", -1.0f);
    EXPECT_EQ(in.GetAxis("Horizontal"), -1.0f);
    in.SetAxis("Horizontal", "keyboard", 0.0f);
    EXPECT_FLOAT_EQ(in.GetAxis("Horizontal"), 0.4f);
}

}  // namespace
}  // namespace lumbre::test
