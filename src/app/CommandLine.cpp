/*
 * Turns the program's arguments into a CommandLine in one pass from left to right. Options that
 * take a value fetch it through a shared lambda that also moves the loop index, and numbers go
 * through two strict parsers that accept only a whole, well-formed argument. The first problem
 * ends the pass: the result is then empty and the reason is in the error text. Help and version
 * requests are only recorded as flags, so the arguments after them are still checked.
 */
#include "app/CommandLine.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

namespace lumbre::app {

namespace {
// The usage text and the --fps message spell these limits out by hand, so a change here must be
// made there too.
constexpr std::uint64_t kMinFps = 1;
constexpr std::uint64_t kMaxFps = 1000;

/// Only finite numbers: "nan" and "inf" would never be reached by the run time.
bool ParseDouble(const std::string& s, double& out) {
    // std::stod throws both when there is no number at all and when the number is out of range;
    // either becomes a plain false.
    try {
        std::size_t used = 0;
        out = std::stod(s, &used);
        // std::stod stops at the first character it cannot use, so the count must cover the whole
        // string: "1.5s" uses 3 of 4 characters and is refused. The output may have been written
        // even when the result is false.
        return used == s.size() && std::isfinite(out);
    } catch (const std::exception&) {
        return false;
    }
}

/// Only plain decimal digits: std::stoull would take "-1" and wrap it.
bool ParseWhole(std::string_view s, std::uint64_t& out) {
    // digits10 is 19 for 64 bits, and the largest 19-digit number is below the type's maximum, so
    // the conversion below cannot overflow. The price is that 20-digit numbers are refused even
    // where they would fit. An empty string needs its own test because all_of is true for it.
    if (s.empty() || s.size() > std::numeric_limits<std::uint64_t>::digits10 ||
        !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    out = std::stoull(std::string(s));
    return true;
}
}  // namespace

const char* UsageText() {
    return "Usage: lumbrevale [options]\n"
           "  --scene NAME         start in that scene (default: the first of the scene list)\n"
           "  --headless           no window, no sound, fixed frames of 1/60 s, as fast as possible\n"
           "  --data-dir DIR       where save.dat, settings.json and log.txt live\n"
           "  --assets DIR         the folder of the game's data files\n"
           "  --seconds S          stop after S seconds of run time\n"
           "  --seed N             seed of the random numbers\n"
           "  --fps N              frames a second of a headless run (1 to 1000, default 60)\n"
           "  --input FILE         play an input script\n"
           "  --report FILE        write a JSON report at exit\n"
           "  --screenshot T FILE  save the frame at run time T as PNG (may repeat)\n"
           "  --check-data         validate every scene, template, level, animation and sound file\n"
           "  --debug-log          show the per-frame debug lines on stderr (as LUMBRE_DEBUG_LOG=1)\n"
           "  --keep-running       the game's quit button does not end the run (for soak runs)\n"
           "  --version, --help\n";
}

// A repeated option replaces its earlier value, except --screenshot, which adds to a list. The
// error is written only on failure, so callers should look at it only when the result is empty.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
    CommandLine cl;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and steps the loop index past it, so the loop does not read it
        // as an option. It returns null with the error set when nothing follows; each caller must
        // then stop. The view in arg stays on the option's name after the index moves.
        auto value = [&](const char* what) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs " + what;
                return nullptr;
            }
            return argv[++i];
        };
        if (arg == "--help" || arg == "-h") {
            cl.help = true;
        } else if (arg == "--version") {
            cl.version = true;
        } else if (arg == "--headless") {
            cl.headless = true;
        } else if (arg == "--check-data") {
            cl.checkData = true;
        } else if (arg == "--debug-log") {
            cl.debugLog = true;
        } else if (arg == "--keep-running") {
            cl.keepRunning = true;
        } else if (arg == "--scene") {
            const char* v = value("a scene name");
            if (!v) return std::nullopt;
            cl.scene = v;
        } else if (arg == "--data-dir") {
            const char* v = value("a folder");
            if (!v) return std::nullopt;
            cl.dataDir = v;
        } else if (arg == "--assets") {
            const char* v = value("a folder");
            if (!v) return std::nullopt;
            cl.assetsDir = v;
        } else if (arg == "--input") {
            const char* v = value("a file");
            if (!v) return std::nullopt;
            cl.input = v;
        } else if (arg == "--report") {
            const char* v = value("a file");
            if (!v) return std::nullopt;
            cl.report = v;
        } else if (arg == "--seconds") {
            const char* v = value("a number of seconds");
            double s = 0;
            if (!v) return std::nullopt;
            // The sign is tested only after a successful parse; zero is accepted.
            if (!ParseDouble(v, s) || s < 0) {
                error = std::string("--seconds: '") + v + "' is not a number of seconds";
                return std::nullopt;
            }
            cl.seconds = s;
        } else if (arg == "--seed") {
            const char* v = value("a whole number");
            if (!v) return std::nullopt;
            std::uint64_t seed = 0;
            if (!ParseWhole(v, seed)) {
                error = std::string("--seed: '") + v + "' is not a whole number of at most 19 digits";
                return std::nullopt;
            }
            cl.seed = seed;
        } else if (arg == "--fps") {
            const char* v = value("a number of frames a second");
            if (!v) return std::nullopt;
            std::uint64_t f = 0;
            // The range is checked on the 64-bit value, before the cast to int, so a huge number
            // cannot wrap into the valid range.
            if (!ParseWhole(v, f) || f < kMinFps || f > kMaxFps) {
                error = std::string("--fps: '") + v + "' is not a whole number of frames a second from 1 to 1000";
                return std::nullopt;
            }
            cl.fps = static_cast<int>(f);
        } else if (arg == "--screenshot") {
            // The two calls must keep this order, as each takes one argument: in "--screenshot 2.5
            // a.png" the first gets "2.5" and the second "a.png". A missing file is therefore
            // reported before a malformed time.
            const char* t = value("a time and a file");
            if (!t) return std::nullopt;
            const char* f = value("a file");
            if (!f) return std::nullopt;
            Screenshot s;
            if (!ParseDouble(t, s.at) || s.at < 0) {
                error = std::string("--screenshot: '") + t + "' is not a time in seconds";
                return std::nullopt;
            }
            s.file = f;
            cl.screenshots.push_back(std::move(s));
        } else {
            // Bare words end up here too, since the program takes no positional arguments.
            error = "unknown option '" + std::string(arg) + "' (see --help)";
            return std::nullopt;
        }
    }
    return cl;
}

}  // namespace lumbre::app
