#pragma once
// Which camera shows the world and the view it shows. The camera is the enabled Camera on an
// active object with the highest priority (the one enabled last on a tie). When the camera
// changes, position, size and background blend from the view on screen into the new camera's
// over its blendTime; the engine's camera shake adds on top.

#include "engine/Engine.hpp"
#include "platform/Camera.hpp"
#include "platform/Math.hpp"

namespace lumbre::engine {

struct View {
    Vec2 centre{};
    float halfHeight = 5.625f;  // world units from the centre to the top edge
    Color background{0.35f, 0.6f, 0.85f, 1};
};

/// The camera that shows the world now, or null when there is none.
Camera* SelectCamera(Engine& engine);

class CameraDirector {
public:
    /// The view to draw this frame; a running blend advances by `dt` real seconds.
    View Update(Engine& engine, float dt);

private:
    Ref<Camera> current_;
    View shown_;  // the last view, without shake
    View from_;   // where the running blend started
    float blendTime_ = 0, blendElapsed_ = 0;
    bool shownCamera_ = false;  // a camera's view has been on screen
};

}  // namespace lumbre::engine
