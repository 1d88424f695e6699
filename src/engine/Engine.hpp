#pragma once
// The runtime behind World: owns the scene objects, runs the frame, the lifecycle, the routine
// scheduler and scene loads, and holds the backends.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/AudioDevice.hpp"
#include "engine/Backends.hpp"
#include "engine/RootList.hpp"
#include "engine/Scheduler.hpp"
#include "engine/presentation/FocusNavigator.hpp"
#include "engine/presentation/UiLayoutCache.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre::engine {

// The log and the on-screen notices come first so they are destroyed last: the other services
// still report through them while they close (the settings store's last save, for one).
struct Services {
    std::unique_ptr<Log> log;
    std::unique_ptr<Notices> notices;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> random;
    std::unique_ptr<App> app;
    std::unique_ptr<Adverts> adverts;
    std::unique_ptr<Notifications> notifications;
};

struct EngineOptions {
    bool headless = false;
    std::filesystem::path assetsDir;
    std::filesystem::path dataDir;
};

struct SceneLoadRecord {
    std::string name;
    double at = 0;  // run time in seconds
};

class Engine final : public World {
public:
    static constexpr std::int64_t kFixedStepUs = 20'000;  // one physics step: 0.02 s of game time

    Engine(Services services, EngineOptions options);
    ~Engine() override;

    // --- World --------------------------------------------------------------------------------
    GameObject& CreateObject(std::string name, GameObject* parent = nullptr) override;
    GameObject* Find(std::string_view name) override;
    GameObject* FindWithTag(std::string_view tag) override;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) override;
    std::vector<GameObject*> Roots() override;
    GameObject* Instantiate(const Prefab& prefab, Vec3 position, float rotationDegrees = 0) override;
    void Destroy(GameObject& object, float delaySeconds = 0) override;
    void DontDestroyOnLoad(GameObject& object) override;
    void SendMessage(GameObject& target, std::string_view operation, const Arg& arg = {}) override;
    void LoadScene(std::string_view name) override;
    void LoadScene(int index) override;
    std::string activeSceneName() const override { return sceneName_; }
    int activeSceneIndex() const override;
    int sceneCount() const override { return static_cast<int>(sceneOrder_.size()); }
    bool IsSceneLoaded(std::string_view name) const override { return sceneName_ == name; }
    const Time& time() const override { return time_; }
    void setTimeScale(float scale) override;
    const Input& input() const override { return input_; }
    void CameraImpulse(float strength) override;
    Settings& settings() override { return *services_.settings; }
    Clock& clock() override { return *services_.clock; }
    Random& random() override { return *services_.random; }
    Log& log() override { return *services_.log; }
    Notices& notices() override { return *services_.notices; }
    App& app() override { return *services_.app; }
    Adverts& adverts() override { return *services_.adverts; }
    Notifications& notifications() override { return *services_.notifications; }
    const Registry& registry() const override { return registry_; }

    // --- engine side ---------------------------------------------------------------------------
    Registry& mutableRegistry() { return registry_; }
    Input& mutableInput() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    const EngineOptions& options() const { return options_; }

    void setSceneSource(std::unique_ptr<SceneSource> source);
    SceneSource* sceneSource() { return sceneSource_.get(); }
    void setPhysics(std::unique_ptr<PhysicsWorld> physics) { physics_ = std::move(physics); }
    PhysicsWorld* physics() { return physics_.get(); }
    void setAudio(std::unique_ptr<AudioDevice> audio) { audio_ = std::move(audio); }
    AudioDevice* audio() { return audio_.get(); }
    void setPresenter(std::unique_ptr<Presenter> presenter) { presenter_ = std::move(presenter); }
    Presenter* presenter() { return presenter_.get(); }
    /// Keyboard and gamepad use of the interface (the focused button).
    FocusNavigator& focus() { return focus_; }
    /// The interface laid out now (see LayoutUi), kept until something it is made of changes;
    /// laying it out again may replace it, so do not hold it across changes to the interface.
    const std::vector<UiElement>& uiLayout() { return uiLayout_.Get(*this); }
    /// A service (owned by Services) that works once a frame; see FrameService.
    void addFrameService(FrameService& service) { frameServices_.push_back(&service); }

    /// Replaces the current scene now (outside a frame): persistent objects stay. False, with the
    /// reason logged and in `error`, when the scene cannot be built; the current scene then stays.
    bool LoadSceneNow(std::string_view name, std::string* error = nullptr);
    /// One frame of `realMicros` real time.
    void Frame(std::int64_t realMicros);
    /// Called at the start of every frame before input is latched (input scripts use it).
    std::function<void(Engine&)> beforeFrame;

    /// A new object that has not woken (for loaders); `Awaken` wakes a built tree.
    GameObject& NewObject(std::string name, GameObject* parent);
    /// Wakes every component of freshly built trees, in tree order sorted by execution order,
    /// and queues their start. Inactive objects wait for their first activation.
    void Awaken(const std::vector<GameObject*>& roots);
    /// Every live object, depth first in scene order.
    std::vector<GameObject*> AllObjects() { return objectOrder(); }
    /// Every enabled component of an active object of type T.
    template <class T>
    std::vector<T*> ActiveComponents() {
        auto [found, added] = activeByType_.try_emplace(std::type_index(typeid(T)));
        std::vector<Component*>& cached = found->second;
        if (added)
            for (GameObject* o : objectOrder())
                if (o->activeInHierarchy())
                    for (auto& c : o->components())
                        if (auto* t = GameObject::As<T>(c.get()); t && t->enabled()) cached.push_back(t);
        std::vector<T*> out;
        out.reserve(cached.size());
        for (Component* c : cached) out.push_back(static_cast<T*>(c));
        return out;
    }
    /// Calls the operation by name on one component (delayed calls, animation events).
    bool CallOperation(Component& component, std::string_view operation, const Arg& arg);

    /// Counts changes to the tree, to activation, enabling and starts: an unchanged count means
    /// none of these happened in between.
    std::uint64_t treeChanges() const { return treeChanges_; }
    /// Counts writes that changed some object's local scale: an unchanged count (with an
    /// unchanged tree) means every object's world scale is what it was.
    std::uint64_t scaleChanges() const { return scaleChanges_; }
    void ScaleChanged() { ++scaleChanges_; }
    const std::vector<SceneLoadRecord>& sceneHistory() const { return sceneHistory_; }
    /// The current camera-shake offset in world units.
    Vec2 cameraShake() const { return shakeOffset_; }
    std::int64_t gameMicros() const { return gameUs_; }
    std::int64_t realMicros() const { return realUs_; }

    // Lifecycle notifications from GameObject and Component.
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void OnComponentAdded(GameObject& object, Component& component);
    void OnComponentEnabled(Component& component, bool enabled);
    /// Moves an object under a new parent (null = top level), keeping its local transform.
    void Reparent(GameObject& object, GameObject* parent);

private:
    void WakeComponent(Component& c);
    void RunStarts();
    /// The per-frame passes over components, in the order of the frame.
    enum class Pass { FixedUpdate, Update, LateUpdate };
    void RunPass(Pass pass);
    /// Every live object, depth first in scene order, kept until the tree changes. Callers must
    /// not change the tree while they walk it.
    const std::vector<GameObject*>& objectOrder();
    /// The order of objects or which components the update passes call may have changed.
    void TreeChanged() {
        objectOrder_.reset();
        for (auto& list : passLists_) list.reset();
        activeByType_.clear();
        ++treeChanges_;
    }
    void UpdateShake(float dt);
    void ApplyRemovals();
    void RemoveNow(GameObject& object);
    void LetRidersGo(GameObject& object);
    bool DueForRemoval(const GameObject& object) const;
    void ApplySceneLoad();
    void RemoveAll();
    /// Takes the object out of its parent's children (or the top level).
    void Unlink(GameObject& object);
    void CollectTree(GameObject& root, std::vector<GameObject*>& out);

    Services services_;
    EngineOptions options_;
    Registry registry_;
    Input input_;
    Time time_;
    Scheduler scheduler_;
    FocusNavigator focus_;
    UiLayoutCache uiLayout_;
    std::unique_ptr<SceneSource> sceneSource_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AudioDevice> audio_;
    std::unique_ptr<Presenter> presenter_;
    std::vector<FrameService*> frameServices_;

    std::unordered_map<const GameObject*, std::unique_ptr<GameObject>> owned_;  // every live object
    std::optional<std::vector<GameObject*>> objectOrder_;
    // For each pass, the components it calls (enabled and started, on active objects, with the
    // pass's hook, in scene order), rebuilt at the first pass after a change; a running pass keeps
    // the list it began with.
    struct PassTarget {
        Component* component;     // called directly while nothing changed during the pass
        Ref<Component> handle;    // checked once something did
    };
    std::array<std::shared_ptr<const std::vector<PassTarget>>, 3> passLists_;
    // For each class asked for, its enabled components on active objects, in scene order, kept
    // until the tree changes: interface and camera lookups every frame stay off the other objects.
    std::unordered_map<std::type_index, std::vector<Component*>> activeByType_;
    std::uint64_t treeChanges_ = 0;
    std::uint64_t scaleChanges_ = 0;
    RootList roots_;
    std::vector<GameObject*> persistent_;
    std::vector<Ref<Component>> pendingStart_;
    struct TimedRemoval {
        std::int64_t dueUs;
        Ref<GameObject> object;
    };
    std::vector<TimedRemoval> timedRemovals_;
    std::vector<Ref<GameObject>> pendingRemoval_;
    std::vector<std::string> sceneOrder_;
    std::string sceneName_;
    std::string requestedScene_;
    bool sceneRequested_ = false;
    std::vector<SceneLoadRecord> sceneHistory_;
    std::uint64_t nextId_ = 1;
    std::int64_t gameUs_ = 0, realUs_ = 0, accumulatorUs_ = 0;
    float shakeStrength_ = 0;
    Vec2 shakeOffset_{};
    std::uint32_t shakeSeed_ = 12345;
    std::int64_t lastSettingsSaveUs_ = 0;
};

/// The engine behind a component (components live only in an engine).
inline Engine& EngineOf(const Component& c) { return static_cast<Engine&>(c.world()); }

}  // namespace lumbre::engine
