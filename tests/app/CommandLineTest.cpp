// The command line takes only numbers a run can reach: finite times, seeds without a sign.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.hpp"

namespace lumbre::app {
namespace {

// Puts a program name at index 0, as main receives it, and parses pointers into the by-value
// `args`. The pointers are taken only after the insert, which may move the strings.
std::optional<CommandLine> Parse(std::vector<std::string> args, std::string& error) {
    args.insert(args.begin(), "lumbrevale");
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), error);
}

TEST(CommandLine, RefusesNumbersARunCannotUse) {
    // Each row starts with its switch, because the error must name it. 99999999999999999999
    // exceeds the 64-bit maximum 18446744073709551615, and 1e400 exceeds the largest double, about
    // 1.8e308.
    const std::vector<std::vector<std::string>> refused = {
        {"--seconds", "nan"},  {"--seconds", "inf"},         {"--seconds", "-1"},
        {"--seed", "-1"},      {"--seed", "+5"},             {"--seed", " 5"},
        {"--seed", "99999999999999999999"},                  {"--screenshot", "nan", "a.png"},
        {"--screenshot", "-inf", "a.png"},                   {"--screenshot", "1e400", "a.png"},
    };
    for (const auto& args : refused) {
        std::string error;
        EXPECT_FALSE(Parse(args, error)) << args[0] << " " << args[1];
        EXPECT_NE(error.find(args[0]), std::string::npos) << error;
    }
}

TEST(CommandLine, TakesPlainNumbersAndTheDebugLogSwitch) {
    std::string error;
    const auto cl = Parse({"--seconds", "2.5", "--seed", "18446744", "--screenshot", "0", "a.png", "--debug-log"}, error);
    // Stops here on a refusal, since the lines below dereference the optional.
    ASSERT_TRUE(cl) << error;
    EXPECT_EQ(cl->seconds, 2.5);
    EXPECT_EQ(cl->seed, 18446744u);
    // Zero is a valid time, unlike the negative ones refused above.
    EXPECT_EQ(cl->screenshots.at(0).at, 0.0);
    EXPECT_TRUE(cl->debugLog);
}

}  // namespace
}  // namespace lumbre::app
