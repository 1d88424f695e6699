#pragma once
// A developer log that keeps its lines for tests to read.

#include <string>
#include <vector>

#include "platform/Services.hpp"

namespace lumbre::headless {

class CapturedLog final : public Log {
public:
    void Write(std::string_view line) override { lines_.emplace_back(line); }
    void Debug(std::string_view line) override { debugLines_.emplace_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }
    /// What went to the debug channel, kept apart from the log proper.
    const std::vector<std::string>& debugLines() const { return debugLines_; }
    bool Contains(std::string_view text) const { return AnyContains(lines_, text); }
    bool DebugContains(std::string_view text) const { return AnyContains(debugLines_, text); }
    void Clear() {
        lines_.clear();
        debugLines_.clear();
    }

private:
    static bool AnyContains(const std::vector<std::string>& lines, std::string_view text) {
        for (const auto& l : lines)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines_;
    std::vector<std::string> debugLines_;
};

}  // namespace lumbre::headless
