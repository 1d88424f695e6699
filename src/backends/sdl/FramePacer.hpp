#pragma once
// Holds a window's frames to the display's refresh rate where presenting does not wait for it
// (SDL's software renderer showing its pixels straight in the window): without it such a window
// draws hundreds of frames a second and keeps a core busy for nothing.

#include <chrono>

namespace lumbre::sdl {

class FramePacer {
public:
    /// `refreshHz` <= 0 means the display does not say; 60 is used then.
    explicit FramePacer(int refreshHz);
    /// Waits until the next frame is due; a frame that ran late starts the count afresh.
    void Wait();

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration interval_;
    Clock::time_point due_;
};

}  // namespace lumbre::sdl
