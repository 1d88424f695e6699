#pragma once
// The seams between the engine and what plugs into it: physics, presentation, sound, services
// that work once a frame and the loader that turns data files into scene objects.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/Math.hpp"

namespace lumbre {
class GameObject;
}

namespace lumbre::engine {

class Engine;

/// The physics world (Box2D). One Step: write moved transforms into bodies, step, dispatch the
/// trigger and contact events of the step, read bodies back into transforms.
class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    virtual void Step(float seconds) = 0;
};
std::unique_ptr<PhysicsWorld> CreatePhysicsWorld(Engine& engine);

/// Window, renderer and device input (or a headless stand-in that renders off screen).
class Presenter {
public:
    virtual ~Presenter() = default;
    /// Feeds device input into engine.mutableInput() and handles window events (quit, F11, resize).
    virtual void PollEvents(Engine& engine) = 0;
    virtual void Render(Engine& engine) = 0;
    /// Saves the last rendered frame as PNG; false (with a log line) when that is not possible.
    virtual bool SaveScreenshot(Engine& engine, const std::string& path) = 0;
};

/// A platform service with work of its own on the main thread once a frame, after the frame
/// ticks and routines and before rendering: delivering its events, showing its own screens.
class FrameService {
public:
    virtual ~FrameService() = default;
    virtual void OnFrame(Engine& engine) = 0;
};

/// Turns data into scene objects. Building creates objects without waking them; the engine wakes
/// and starts them afterwards. A failed build creates nothing and says why in `error`.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    /// The ordered scene list.
    virtual std::vector<std::string> SceneOrder() = 0;
    /// Builds the top-level objects of the named scene into the engine; returns them in scene order.
    virtual bool BuildScene(Engine& engine, std::string_view name, std::vector<GameObject*>& roots,
                            std::string& error) = 0;
    /// Builds a copy of a template (not yet woken) at a world position and rotation.
    virtual GameObject* BuildPrefab(Engine& engine, const Prefab& prefab, Vec3 position, float rotation,
                                    std::string& error) = 0;
};

}  // namespace lumbre::engine
