#pragma once
// A developer log that keeps its lines for tests to read.

#include <string>
#include <vector>

#include "platform/Services.hpp"

namespace lumbre::headless {

class CapturedLog final : public Log {
public:
    void Write(std::string_view line) override { lines_.emplace_back(line); }
    const std::vector<std::string>& lines() const { return lines_; }
    bool Contains(std::string_view text) const {
        for (const auto& l : lines_)
            if (l.find(text) != std::string::npos) return true;
        return false;
    }
    void Clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

}  // namespace lumbre::headless
