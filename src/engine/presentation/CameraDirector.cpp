/*
 * Picks the camera to show and turns it into a view, easing over when the pick changes. Update is
 * meant for one call per frame: it selects again, restarts the blend on a change, advances the
 * blend clock, then stores the mixed or final view in shown_, where the next blend starts.
 */
#include "engine/presentation/CameraDirector.hpp"

namespace lumbre::engine {

namespace {

View ViewOf(const Camera& camera) {
    return View{camera.gameObject().position().xy(), camera.orthographicSize, camera.background};
}

float Mix(float a, float b, float t) { return a + (b - a) * t; }

View Mix(const View& a, const View& b, float t) {
    return View{{Mix(a.centre.x, b.centre.x, t), Mix(a.centre.y, b.centre.y, t)},
                Mix(a.halfHeight, b.halfHeight, t),
                {Mix(a.background.r, b.background.r, t), Mix(a.background.g, b.background.g, t),
                 Mix(a.background.b, b.background.b, t), Mix(a.background.a, b.background.a, t)}};
}

}  // namespace

Camera* SelectCamera(Engine& engine) {
    Camera* best = nullptr;
    for (Camera* c : engine.ActiveComponents<Camera>())
        if (!best || c->priority > best->priority ||
            (c->priority == best->priority && c->enabledSerial > best->enabledSerial))
            best = c;
    return best;
}

View CameraDirector::Update(Engine& engine, float dt) {
    Camera* camera = SelectCamera(engine);
    if (camera != current_.get()) {
        // The first camera of a run cuts in; later changes blend from what is on screen.
        from_ = shown_;
        // A time of 0 fails the elapsed test below at once, so a cut never reaches the division.
        blendTime_ = shownCamera_ && camera ? camera->blendTime : 0;
        shownCamera_ = shownCamera_ || camera;
        blendElapsed_ = 0;
        current_.reset(camera);
    }
    blendElapsed_ += dt;
    // Without a camera the last view stays on screen.
    const View target = camera ? ViewOf(*camera) : shown_;
    if (blendElapsed_ < blendTime_) {
        const float t = blendElapsed_ / blendTime_;
        // For example, t = 0.25 gives 0.0625 * 2.5, about 0.16 of the way.
        shown_ = Mix(from_, target, t * t * (3 - 2 * t));  // eased at both ends
    } else {
        shown_ = target;
    }
    // Shake goes onto a copy, so it neither builds up in shown_ nor enters a later blend.
    View v = shown_;
    v.centre = v.centre + engine.cameraShake();
    return v;
}

}  // namespace lumbre::engine
