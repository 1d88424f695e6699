#include "backends/sdl/SceneFade.hpp"

#include <algorithm>

namespace lumbre::sdl {

void SceneFade::Follow(std::size_t loadsSoFar, float realFrameSeconds) {
    if (loadsSoFar != loads_) {
        loads_ = loadsSoFar;
        elapsedSeconds_ = 0;
        return;
    }
    elapsedSeconds_ = std::min(kFadeSeconds, elapsedSeconds_ + std::clamp(realFrameSeconds, 0.0f, kLongestFrameSeconds));
}

float SceneFade::darkness() const {
    const float left = 1.0f - elapsedSeconds_ / kFadeSeconds;
    return left * left;  // eases out: the picture comes up quickly, then settles
}

}  // namespace lumbre::sdl
