#pragma once
// The short fade from black that opens every newly loaded scene, so a scene change reads as a
// change and not as a jump. Presentation only: it follows the engine's scene loads and the real
// frame time and never touches game time, input or the scene.

#include <cstddef>

namespace lumbre::sdl {

class SceneFade {
public:
    static constexpr float kFadeSeconds = 0.3f;  // real time from black to the full picture
    /// A slow frame (the load itself, a stall) counts as no more than this, so the fade is seen.
    static constexpr float kLongestFrameSeconds = 1.0f / 30.0f;

    /// Follows one presented frame: `loadsSoFar` is the count of scene loads up to now. A new load
    /// starts the fade over with this frame drawn black.
    void Follow(std::size_t loadsSoFar, float realFrameSeconds);
    /// How much black covers the frame: 1 = all black, 0 = the picture untouched.
    float darkness() const;

private:
    std::size_t loads_ = 0;
    float elapsedSeconds_ = kFadeSeconds;
};

}  // namespace lumbre::sdl
