/*
 * Checks the order in which the engine calls a component's hooks and the moment at which objects
 * and scenes come and go. Probe components write their hooks into a CallLog that the test compares
 * with the expected order, and Ref handles show removal by becoming empty. Scenes come from
 * CodeScenes, whose build function each test supplies before its first load. Removals and scene
 * changes asked for directly on the engine take effect while frames run, so the tests make the
 * request, run frames and then look.
 */
#include <gtest/gtest.h>

#include "engine/Access.hpp"
#include "engine/Engine.hpp"
#include "engine/Probe.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

/// A scene source that builds named scenes from code.
class CodeScenes final : public engine::SceneSource {
public:
    // Must be set before a scene is loaded, as calling an empty std::function throws.
    std::function<void(engine::Engine&, std::string_view, std::vector<GameObject*>&)> build;
    std::vector<std::string> SceneOrder() override { return {"Uno", "Dos"}; }
    bool BuildScene(engine::Engine& e, std::string_view name, std::vector<GameObject*>& roots, std::string& error) override {
        // An unknown name is refused before build runs, so a failed load leaves no new objects
        // behind.
        if (name != "Uno" && name != "Dos") {
            error = "no such scene";
            return false;
        }
        build(e, name, roots);
        return true;
    }
    GameObject* BuildPrefab(engine::Engine&, const Prefab&, Vec3, float, std::string& error) override {
        error = "no templates";
        return nullptr;
    }
};

TEST(Lifecycle, SceneWakesAllThenStartsAllBeforeTheFirstUpdateInExecutionOrder) {
    CallLog log;  // outlives the harness, whose objects write into it when removed
    Harness h(HarnessOptions::Bare());
    h.engine().mutableRegistry().Add<Probe>("Probe");
    auto scenes = std::make_unique<CodeScenes>();
    scenes->build = [&](engine::Engine& e, std::string_view, std::vector<GameObject*>& roots) {
        // The log and the id are set after AddComponent, yet the Awake calls are recorded: the
        // engine wakes the objects only once the builder has returned them.
        for (const char* id : {"a", "b"}) {
            GameObject& o = e.NewObject(id, nullptr);
            auto& p = o.AddComponent<Probe>();
            p.out = &log;
            p.id = id;
            roots.push_back(&o);
        }
    };
    h.engine().setSceneSource(std::move(scenes));
    ASSERT_TRUE(h.LoadScene("Uno"));
    h.RunFrames(1);
    // Awake and OnEnable run as a pair for each object, but no Start runs until every object is
    // awake, so a Start may rely on what another object's Awake prepared.
    const std::vector<std::string> expected = {"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable",
                                               "a.Start", "b.Start",    "a.Update", "b.Update"};
    EXPECT_EQ(log.calls, expected);
}

TEST(Lifecycle, InactiveObjectWakesAndStartsWhenFirstActivated) {
    CallLog log;
    Harness h(HarnessOptions::Bare());
    GameObject& o = h.engine().NewObject("late", nullptr);
    // Switched off before the Probe is added, so that neither AddComponent nor Awaken runs its
    // hooks. Two frames later the log is still empty.
    o.SetActive(false);
    auto& p = o.AddComponent<Probe>();
    p.out = &log;
    p.id = "late";
    h.engine().Awaken({&o});
    h.RunFrames(2);
    EXPECT_TRUE(log.calls.empty());
    o.SetActive(true);
    h.RunFrames(1);
    const std::vector<std::string> expected = {"late.Awake", "late.OnEnable", "late.Start", "late.Update"};
    EXPECT_EQ(log.calls, expected);
    o.SetActive(false);
    // OnDisable runs inside SetActive itself; no frame is run in between.
    EXPECT_EQ(log.calls.back(), "late.OnDisable");
}

TEST(Lifecycle, RemovalAfterADelayKeepsTheFirstRequestAndEmptiesReferences) {
    Harness h(HarnessOptions::Bare());
    GameObject& o = h.Create("box");
    GameObject& child = h.Create("child", {}, &o);
    Ref<GameObject> ref(&o), childRef(&child);
    h.engine().Destroy(o, 1.0f);
    h.engine().Destroy(o, 0.0f);  // never brings the removal forward
    // At 0.9 s the box must still be there, which it would not be had the second request, with no
    // delay, replaced the first. At 1.1 s it is gone and its child with it.
    h.RunSeconds(0.9);
    EXPECT_TRUE(ref);
    h.RunSeconds(0.2);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childRef);
}

TEST(Lifecycle, ImmediateRemovalHappensAtTheEndOfTheFrame) {
    CallLog log;
    Harness h(HarnessOptions::Bare());
    GameObject& o = h.Create("x");
    auto& p = o.AddComponent<Probe>();
    p.out = &log;
    p.id = "x";
    Ref<GameObject> ref(&o);
    h.engine().Destroy(o);
    // Destroy only marks the object, so code later in the same frame can still use it; the
    // reference empties once the frame has run.
    EXPECT_TRUE(ref);
    h.RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_EQ(log.calls.back(), "x.OnDestroy");
}

TEST(Lifecycle, PersistentObjectsSurviveSceneLoadsAndOthersGo) {
    Harness h(HarnessOptions::Bare());
    auto scenes = std::make_unique<CodeScenes>();
    scenes->build = [](engine::Engine& e, std::string_view name, std::vector<GameObject*>& roots) {
        roots.push_back(&e.NewObject(std::string("obj-") + std::string(name), nullptr));
    };
    h.engine().setSceneSource(std::move(scenes));
    ASSERT_TRUE(h.LoadScene("Uno"));
    GameObject* keeper = h.engine().Find("obj-Uno");
    ASSERT_NE(keeper, nullptr);
    h.engine().DontDestroyOnLoad(*keeper);
    GameObject& temp = h.Create("temp");
    Ref<GameObject> tempRef(&temp);
    // Index 1 is "Dos" in SceneOrder. The change happens in the next frame, where temp goes and
    // the object marked as persistent stays.
    h.engine().LoadScene(1);
    h.RunFrames(1);
    EXPECT_EQ(h.engine().activeSceneName(), "Dos");
    EXPECT_EQ(h.engine().activeSceneIndex(), 1);
    // Compares the pointer, not just the name: the same object must survive, not a new one built
    // in its place.
    EXPECT_EQ(h.engine().Find("obj-Uno"), keeper);
    EXPECT_NE(h.engine().Find("obj-Dos"), nullptr);
    EXPECT_FALSE(tempRef);
    ASSERT_EQ(h.engine().sceneHistory().size(), 2u);
}

TEST(Lifecycle, AFailedSceneLoadKeepsTheCurrentScene) {
    Harness h(HarnessOptions::Bare());
    auto scenes = std::make_unique<CodeScenes>();
    scenes->build = [](engine::Engine& e, std::string_view, std::vector<GameObject*>& roots) {
        roots.push_back(&e.NewObject("here", nullptr));
    };
    h.engine().setSceneSource(std::move(scenes));
    ASSERT_TRUE(h.LoadScene("Uno"));
    // BuildScene refuses this name, so Uno and its object stay, and the name appears in the log.
    h.engine().LoadScene("Nada");
    h.RunFrames(1);
    EXPECT_EQ(h.engine().activeSceneName(), "Uno");
    EXPECT_NE(h.engine().Find("here"), nullptr);
    EXPECT_TRUE(h.log().Contains("Nada"));
}

TEST(Lifecycle, MessagesReachEveryComponentWithTheOperation) {
    Harness h(HarnessOptions::Bare());
    h.engine().mutableRegistry().Add<Probe>("Probe");
    GameObject& o = h.Create("target");
    auto& a = o.AddComponent<Probe>();
    auto& b = o.AddComponent<Probe>();
    // The message goes to both probes on the object: 3 and then 2 give each 5 hits. The text sent
    // next cannot become an int, so the count stays at 5 and the operation's name is logged.
    h.engine().SendMessage(o, "HitBy", 3);
    h.engine().SendMessage(o, "HitBy", 2.0f);  // a whole float converts
    EXPECT_EQ(a.hits, 5);
    EXPECT_EQ(b.hits, 5);
    h.engine().SendMessage(o, "HitBy", std::string("x"));
    EXPECT_EQ(a.hits, 5);
    EXPECT_TRUE(h.log().Contains("HitBy"));
}

}  // namespace
}  // namespace lumbre::test

namespace lumbre::test {
namespace {

/// Leaves its parent when switched off, as the ground sensor does when a platform goes away.
class LeavesParentOnDisable final : public Component {
public:
    // Runs while the parent is being taken down, so the object becomes a root in the middle of the
    // removal.
    void OnDisable() override { gameObject().SetParent(nullptr); }
};

TEST(Lifecycle, AChildThatLeavesItsParentWhileTheParentIsRemovedGoesWithIt) {
    Harness h(HarnessOptions::Bare());
    GameObject& platform = h.Create("platform");
    GameObject& rider = h.Create("rider", {}, &platform);
    rider.AddComponent<LeavesParentOnDisable>();
    Ref<GameObject> riderRef(&rider);
    // Switching the rider off moves it out of the platform's children. A removal that only
    // followed the children left at the end would miss it and leave it as a root, so the test
    // checks both the reference and the root list.
    h.engine().Destroy(platform);
    h.RunFrames(2);
    EXPECT_FALSE(riderRef);
    EXPECT_EQ(h.engine().Roots().size(), 0u);
}

}  // namespace
}  // namespace lumbre::test
