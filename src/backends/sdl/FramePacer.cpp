/*
 * Sleeps until each frame's due time on a steady clock; due_ moves on by whole intervals, so
 * waking a little late does not add up.
 */
#include "backends/sdl/FramePacer.hpp"

#include <thread>

namespace lumbre::sdl {

namespace {
constexpr int kFallbackRefreshHz = 60;
}

FramePacer::FramePacer(int refreshHz)
    : interval_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(
          1.0 / (refreshHz > 0 ? refreshHz : kFallbackRefreshHz)))),
      due_(Clock::now() + interval_) {}

void FramePacer::Wait() {
    const Clock::time_point now = Clock::now();
    if (now < due_) {
        std::this_thread::sleep_until(due_);
        due_ += interval_;
    } else {
        // Counting from now drops the lost time instead of rushing frames to catch up.
        due_ = now + interval_;
    }
}

}  // namespace lumbre::sdl
