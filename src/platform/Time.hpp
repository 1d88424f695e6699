#pragma once
// The clock of the frame loop as the game sees it. Kept in integer microseconds inside.

#include <cstdint>

namespace lumbre {

struct Time {
    float deltaTime = 0;           // game seconds of this frame (0 while paused)
    float unscaledDeltaTime = 0;   // real seconds of this frame
    float fixedDeltaTime = 0.02f;  // game seconds of one physics step
    float timeScale = 1;           // 0 = paused, 1 = normal
    double time = 0;               // game seconds since the run started
    double realtime = 0;           // real seconds since the run started
    std::int64_t frameCount = 0;
};

}  // namespace lumbre
