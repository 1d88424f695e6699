#pragma once
// A wall clock that tests set by hand; it can also follow the engine's real time.

#include "platform/Services.hpp"

namespace lumbre::headless {

class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start = DateTime{2026, 6, 15, 14, 0, 0}) : now_(start) {}
    DateTime Now() const override { return now_.AddSeconds(offsetSeconds_); }
    void Set(DateTime t) {
        now_ = t;
        offsetSeconds_ = 0;
    }
    /// Time passing in the run (the harness advances it with the frames).
    void Advance(double seconds) { offsetSeconds_ += seconds; }

private:
    DateTime now_;
    double offsetSeconds_ = 0;
};

}  // namespace lumbre::headless
