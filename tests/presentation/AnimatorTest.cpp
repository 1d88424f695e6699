/*
 * Drives an Animator through a small state machine one engine frame at a time and checks the
 * state, the sprite shown and the events called. Machine builds the controller, and the fixture
 * puts it on an object with a SpriteRenderer and an EventProbe, then runs one frame before each
 * test. Tests set parameters or call Play, advance by kFrame and read the results through shown()
 * and the probe. Since that first frame has already passed, they begin on idle_1, not idle_0.
 */
#include <gtest/gtest.h>

#include "engine/AnimationData.hpp"
#include "platform/Animator.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Ui.hpp"
#include "presentation/TestArt.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

constexpr double kFrame = 0.1;  // one animation frame at 10 fps per engine frame

// Counts the animation events that reach the object.
class EventProbe final : public Component {
public:
    std::vector<int> pasos;
    int fines = 0;
    void Paso(int n) { pasos.push_back(n); }
    void Fin() { ++fines; }
    // Frame events look operations up by these strings, so they must match the names used in the
    // events of Machine.
    static void Describe(ClassBuilder<EventProbe>& c) { c.op("Paso", &EventProbe::Paso).op("Fin", &EventProbe::Fin); }
};

// Each frame name becomes a sprite whose frame field holds that name, which is what the tests
// compare.
AnimState State(const std::string& name, std::vector<std::string> frames, bool loop,
                std::vector<AnimEvent> events = {}) {
    AnimState s;
    s.name = name;
    for (const auto& f : frames) s.frames.push_back(test::NamedFrame(f));
    s.fps = 10;
    s.loop = loop;
    s.events = std::move(events);
    return s;
}

// idle ⇄ run on Speed; any → death on Death; any → jump on the trigger Jump; jump → idle at its end;
// land (no way in but Play) calls Paso(7) on its third frame and Fin on its first.
std::shared_ptr<AnimationData> Machine() {
    auto d = std::make_shared<AnimationData>();
    d->parameters = {{"Speed", AnimParamType::Float, 0, false},
                     {"Death", AnimParamType::Bool, 0, false},
                     {"Jump", AnimParamType::Trigger, 0, false}};
    d->states = {State("idle", {"idle_0", "idle_1"}, true), State("run", {"run_0", "run_1"}, true),
                 State("jump", {"jump_0"}, false), State("death", {"death_0", "death_1"}, false),
                 State("land", {"land_0", "land_1", "land_2"}, true,
                       {AnimEvent{2, "Paso", Arg{7}}, AnimEvent{0, "Fin", Arg{}}})};
    // Transitions refer to states by index, so the states must be filled in before this is called.
    auto idx = [&](const char* n) { return d->stateIndex(n); };
    // Each entry gives the source state, with -1 for any, then the target, whether it waits for
    // the clip to end, and its conditions. Jump to idle has no condition and depends on the end of
    // the clip alone.
    d->transitions = {
        {-1, idx("death"), false, {{"Death", AnimTest::IsTrue, 0}}},
        {-1, idx("jump"), false, {{"Jump", AnimTest::Trigger, 0}}},
        {idx("idle"), idx("run"), false, {{"Speed", AnimTest::Greater, 0.1f}}},
        {idx("run"), idx("idle"), false, {{"Speed", AnimTest::Less, 0.1f}}},
        {idx("jump"), idx("idle"), true, {}},
    };
    d->initial = idx("idle");
    return d;
}

class AnimatorTest : public ::testing::Test {
protected:
    AnimatorTest() {
        h.engine().mutableRegistry().Add<EventProbe>("EventProbe");
        GameObject& o = h.Create("Heroina");
        sprite = &o.AddComponent<SpriteRenderer>();
        probe = &o.AddComponent<EventProbe>();
        animator = &o.AddComponent<Animator>();
        animator->controller = Machine();
        // Enters idle and already advances it by one frame time, which leaves idle_1 showing.
        h.RunFrames(1, kFrame);
    }
    std::string shown() const { return sprite->sprite ? sprite->sprite->frame : ""; }

    test::Harness h;
    // Borrowed pointers to components of the object made in h; they are not to be deleted here.
    SpriteRenderer* sprite = nullptr;
    EventProbe* probe = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheInitialStateAndLoopsItsFramesAtItsRate) {
    EXPECT_EQ(animator->currentState(), "idle");
    std::vector<std::string> seen{shown()};
    for (int i = 0; i < 3; ++i) {
        h.RunFrames(1, kFrame);
        seen.push_back(shown());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"idle_1", "idle_0", "idle_1", "idle_0"}));
}

TEST_F(AnimatorTest, FloatConditionsMoveBetweenStatesBothWays) {
    animator->SetFloat("Speed", 1.0f);
    h.RunFrames(1, kFrame);
    EXPECT_EQ(animator->currentState(), "run");
    // The engine frame that takes a transition shows the first frame of the new state and does not
    // advance it as well.
    EXPECT_EQ(shown(), "run_0");  // entering a state restarts its frames
    animator->SetFloat("Speed", 0.05f);
    h.RunFrames(1, kFrame);
    EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(AnimatorTest, AnyStateTransitionOnABoolWinsAndDoesNotRestartItsOwnTarget) {
    // From idle, Speed alone would lead to run. With Death set too, both transitions are open and
    // the one from any state has to be taken.
    animator->SetFloat("Speed", 1.0f);
    animator->SetBool("Death", true);
    h.RunFrames(1, kFrame);
    EXPECT_EQ(animator->currentState(), "death");
    // Death stays true, so its condition holds on each of these frames. Re-entering would put
    // death_0 back every time.
    h.RunFrames(3, kFrame);
    EXPECT_EQ(shown(), "death_1");  // held on its last frame, not re-entered every frame
}

TEST_F(AnimatorTest, ATriggerFiresOnceAndIsConsumedByItsTransition) {
    animator->SetTrigger("Jump");
    // A trigger that is set but not yet used reads as true through GetBool.
    EXPECT_TRUE(animator->GetBool("Jump"));
    h.RunFrames(1, kFrame);
    EXPECT_EQ(animator->currentState(), "jump");
    EXPECT_FALSE(animator->GetBool("Jump"));
    h.RunFrames(1, kFrame);  // the one-frame clip has shown its last frame for one frame time
    h.RunFrames(1, kFrame);
    EXPECT_EQ(animator->currentState(), "idle");
    // Were the trigger still set, the transition from any state would start the jump again within
    // these frames.
    h.RunFrames(3, kFrame);
    EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(AnimatorTest, ResetTriggerCancelsAPendingTrigger) {
    animator->SetTrigger("Jump");
    animator->ResetTrigger("Jump");
    h.RunFrames(1, kFrame);
    EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(AnimatorTest, FrameEventsCallOperationsByNameEachTimeTheirFrameShows) {
    animator->Play("land");
    // No engine frame has run since Play, so it enters the state and calls the events of frame 0
    // before returning.
    EXPECT_EQ(probe->fines, 1);  // frame 0 shows on entry
    h.RunFrames(2, kFrame);
    EXPECT_EQ(probe->pasos, std::vector<int>{7});
    // From land_2 the three frames show land_0, land_1 and land_2, which calls Fin once and Paso
    // once more.
    h.RunFrames(3, kFrame);  // one more loop
    EXPECT_EQ(probe->pasos, (std::vector<int>{7, 7}));
    EXPECT_EQ(probe->fines, 2);
}

TEST_F(AnimatorTest, ALongStallStillCallsEveryEventOfTheSkippedFramesOnce) {
    animator->Play("land");
    // Ten seconds at 10 fps are 100 clip frames, some 33 loops of land. Paso must be called once
    // for the whole stall, not once per loop.
    h.RunFrames(1, 10.0);
    EXPECT_EQ(probe->pasos, std::vector<int>{7});
}

TEST_F(AnimatorTest, TheAnimatorOwnsTheSpriteOfItsObjectEveryFrame) {
    sprite->sprite = test::NamedFrame("otro");
    h.RunFrames(1, 0.01);  // no new frame is due, the shown one goes back on
    EXPECT_EQ(shown(), "idle_1");
}

// Built without the fixture because its object has a SpriteRenderer; here the Image is the only
// component that can show the frames.
TEST(AnimatorOnInterface, AnImageWithoutASpriteRendererShowsTheFrames) {
    test::Harness h;
    GameObject& o = h.Create("Cofre");
    auto& image = o.AddComponent<Image>();
    image.sprite = test::NamedFrame("otro");
    auto& animator = o.AddComponent<Animator>();
    animator.controller = Machine();
    h.RunFrames(1, kFrame);
    ASSERT_TRUE(image.sprite);
    EXPECT_EQ(image.sprite->frame, "idle_1");
    animator.SetTrigger("Jump");
    h.RunFrames(1, kFrame);
    EXPECT_EQ(image.sprite->frame, "jump_0");
}

TEST_F(AnimatorTest, UnknownParametersAreIgnored) {
    animator->SetFloat("Nada", 3);
    animator->SetBool("Nada", true);
    // Setting an unknown name must not create it: the getters still give 0 and false afterwards.
    EXPECT_EQ(animator->GetFloat("Nada"), 0.0f);
    EXPECT_FALSE(animator->GetBool("Nada"));
    h.RunFrames(1, kFrame);
    EXPECT_EQ(animator->currentState(), "idle");
}

TEST_F(AnimatorTest, PausedTimeHoldsTheFrameUnlessTheAnimatorRunsOnRealTime) {
    h.engine().setTimeScale(0);
    const std::string before = shown();
    h.RunFrames(1, kFrame);
    EXPECT_EQ(shown(), before);
    // With the time scale at 0 only real time moves on. One kFrame of it is one clip frame, and
    // idle has two different frames, so the sprite must change from idle_1 to idle_0.
    animator->unscaledTime = true;
    h.RunFrames(1, kFrame);
    EXPECT_NE(shown(), before);
}

}  // namespace
}  // namespace lumbre
