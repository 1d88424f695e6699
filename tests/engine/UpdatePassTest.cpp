// The update passes keep their component lists between frames: what changes during a pass
// (enabling, disabling, activation, new objects, removals) counts from the right moment, and a
// class is called only for the hooks it has.

#include <gtest/gtest.h>

#include <functional>

#include "engine/Probe.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// Records its updates and runs an action in its first one.
class Actor final : public Component {
public:
    CallLog* out = nullptr;
    std::string id;
    std::function<void()> onFirstUpdate;
    void Update() override {
        out->Add(id);
        if (auto act = std::exchange(onFirstUpdate, nullptr)) act();
    }
};

struct Change {
    const char* name;
    // What the first actor does to the second ("b") and a third, disabled one ("c").
    std::function<void(Harness&, Actor& b, Actor& c, CallLog& log)> act;
    std::vector<std::string> frame1, frame2;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class ChangeDuringAPass : public ::testing::TestWithParam<Change> {};

TEST_P(ChangeDuringAPass, CountsFromTheRightMoment) {
    CallLog log;
    Harness h(HarnessOptions::Bare());
    auto make = [&](const char* id) -> Actor& {
        auto& a = h.Create(id).AddComponent<Actor>();
        a.out = &log;
        a.id = id;
        return a;
    };
    Actor& a = make("a");
    Actor& b = make("b");
    Actor& c = make("c");
    c.setEnabled(false);
    h.RunFrames(1);  // all start; a and b update
    log.calls.clear();
    a.onFirstUpdate = [&] { GetParam().act(h, b, c, log); };
    h.RunFrames(1);
    EXPECT_EQ(log.calls, GetParam().frame1);
    log.calls.clear();
    h.RunFrames(1);
    EXPECT_EQ(log.calls, GetParam().frame2);
}

INSTANTIATE_TEST_SUITE_P(
    Passes, ChangeDuringAPass,
    ::testing::Values(
        Change{"NothingChanges", [](Harness&, Actor&, Actor&, CallLog&) {}, {"a", "b"}, {"a", "b"}},
        Change{"DisablingALaterOne", [](Harness&, Actor& b, Actor&, CallLog&) { b.setEnabled(false); }, {"a"}, {"a"}},
        Change{"DeactivatingALaterOne", [](Harness&, Actor& b, Actor&, CallLog&) { b.gameObject().SetActive(false); },
               {"a"}, {"a"}},
        Change{"EnablingOneThatNeverStarted", [](Harness&, Actor&, Actor& c, CallLog&) { c.setEnabled(true); },
               {"a", "b"}, {"a", "b", "c"}},
        Change{"RemovingALaterOne", [](Harness& h, Actor& b, Actor&, CallLog&) { h.engine().Destroy(b.gameObject()); },
               {"a", "b"}, {"a"}},  // removal happens at the end of the frame
        Change{"AddingOne",
               [](Harness& h, Actor&, Actor&, CallLog& log) {
                   auto& d = h.Create("d").AddComponent<Actor>();
                   d.out = &log;
                   d.id = "d";
               },
               {"a", "b"}, {"a", "b", "d"}},
        Change{"MovingALaterOneUnderAnInactiveParent",
               [](Harness& h, Actor& b, Actor&, CallLog&) {
                   GameObject& hidden = h.Create("hidden");
                   hidden.SetActive(false);
                   b.gameObject().SetParent(&hidden);
               },
               {"a"}, {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

class FixedOnly final : public Component {
public:
    int fixed = 0;
    void FixedUpdate() override { ++fixed; }
};

class Base : public Component {
public:
    int updates = 0;
    void Update() override { ++updates; }
};
class Derived final : public Base {};

TEST(UpdatePasses, AClassIsCalledForTheHooksItHasOrInherits) {
    Harness h(HarnessOptions::Bare());
    Registry& registry = h.engine().mutableRegistry();
    registry.Add<FixedOnly>("FixedOnly");
    registry.Add<Derived>("Derived");
    const ClassInfo* fixedOnly = registry.Find<FixedOnly>();
    const ClassInfo* derived = registry.Find<Derived>();
    EXPECT_TRUE(fixedOnly->hasFixedUpdate);
    EXPECT_FALSE(fixedOnly->hasUpdate);
    EXPECT_FALSE(fixedOnly->hasLateUpdate);
    EXPECT_TRUE(derived->hasUpdate);
    EXPECT_FALSE(derived->hasFixedUpdate);

    auto& f = h.Create("f").AddComponent<FixedOnly>();
    auto& d = h.Create("d").AddComponent<Derived>();
    h.RunFrames(1);          // starts
    h.RunFrames(6, 0.02);    // six physics steps, six frames
    EXPECT_EQ(f.fixed, 6);
    EXPECT_EQ(d.updates, 7);
}

}  // namespace
}  // namespace lumbre::test
