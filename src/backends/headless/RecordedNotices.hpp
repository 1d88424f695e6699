/*
 * Keeps each message as an owned Spanish and English pair, in the order shown, for a test to list
 * or search. Nothing removes entries, so a search covers the object's whole life.
 */
#pragma once
// On-screen messages kept for tests to read.

#include <string>
#include <vector>

#include "platform/Notices.hpp"

namespace lumbre::headless {

class RecordedNotices final : public Notices {
public:
    struct Shown {
        std::string spanish;
        std::string english;
    };
    void Show(std::string_view spanish, std::string_view english) override {
        shown_.push_back({std::string(spanish), std::string(english)});
    }
    const std::vector<Shown>& shown() const { return shown_; }
    // A match in either language is enough, and case counts.
    bool Contains(std::string_view text) const {
        for (const Shown& s : shown_)
            if (s.spanish.find(text) != std::string::npos || s.english.find(text) != std::string::npos) return true;
        return false;
    }

private:
    std::vector<Shown> shown_;
};

}  // namespace lumbre::headless
