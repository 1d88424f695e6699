#pragma once
// The engine as the game sees it: scene objects, templates, removal, messages, scenes, time,
// input and the platform services (adverts and local notifications among them). Game code
// reaches it through Component::world().

#include <string>
#include <string_view>
#include <vector>

#include "platform/Adverts.hpp"
#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/Input.hpp"
#include "platform/Math.hpp"
#include "platform/Notifications.hpp"
#include "platform/Notices.hpp"
#include "platform/Services.hpp"
#include "platform/Time.hpp"

namespace lumbre {

class GameObject;
class Registry;

class World {
public:
    virtual ~World() = default;

    // --- scene objects ---------------------------------------------------------------------
    /// A new empty, active object at the top level of the active scene (or under `parent`).
    virtual GameObject& CreateObject(std::string name, GameObject* parent = nullptr) = 0;
    /// First active object of that name, or null.
    virtual GameObject* Find(std::string_view name) = 0;
    /// First active object with that tag, or null.
    virtual GameObject* FindWithTag(std::string_view tag) = 0;
    virtual std::vector<GameObject*> FindAllWithTag(std::string_view tag) = 0;
    /// Every live top-level object (persistent ones included), in scene order.
    virtual std::vector<GameObject*> Roots() = 0;
    /// A copy of a template at a world position and z rotation; it wakes and starts like a loaded object.
    virtual GameObject* Instantiate(const Prefab& prefab, Vec3 position, float rotationDegrees = 0) = 0;
    /// Removes an object with its children at the end of the frame, or after `delaySeconds` of game
    /// time. The first request holds: a later request never brings the removal forward.
    virtual void Destroy(GameObject& object, float delaySeconds = 0) = 0;
    /// Keeps a top-level object across scene loads.
    virtual void DontDestroyOnLoad(GameObject& object) = 0;
    /// Calls the operation `operation` on every component of `target` that has it.
    virtual void SendMessage(GameObject& target, std::string_view operation, const Arg& arg = {}) = 0;

    // --- scenes ------------------------------------------------------------------------------
    /// Loads at the end of the current frame; the last request of a frame wins.
    virtual void LoadScene(std::string_view name) = 0;
    virtual void LoadScene(int index) = 0;
    virtual std::string activeSceneName() const = 0;
    virtual int activeSceneIndex() const = 0;
    virtual int sceneCount() const = 0;
    virtual bool IsSceneLoaded(std::string_view name) const = 0;

    // --- time and input ------------------------------------------------------------------------
    virtual const Time& time() const = 0;
    virtual void setTimeScale(float scale) = 0;
    virtual const Input& input() const = 0;

    // --- cameras -------------------------------------------------------------------------------
    /// A camera shake that dies away over about half a second.
    virtual void CameraImpulse(float strength) = 0;

    // --- services ------------------------------------------------------------------------------
    virtual Settings& settings() = 0;
    virtual Clock& clock() = 0;
    virtual Random& random() = 0;
    virtual Log& log() = 0;
    virtual Notices& notices() = 0;
    virtual App& app() = 0;
    virtual Adverts& adverts() = 0;
    virtual Notifications& notifications() = 0;
    virtual const Registry& registry() const = 0;
};

}  // namespace lumbre
