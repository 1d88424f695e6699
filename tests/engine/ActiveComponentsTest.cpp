// The engine keeps each class's active components between lookups: every change to the tree,
// to activation or to enabling shows in the next lookup, within the same frame.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

class Marker final : public Component {
public:
    std::string id;
};

struct Change {
    const char* name;
    // What happens to the second marker ("b", under its own parent) between two lookups.
    std::function<void(Harness&, Marker& b)> act;
    std::vector<std::string> after;
};

void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

std::vector<std::string> Ids(engine::Engine& engine) {
    std::vector<std::string> ids;
    for (Marker* m : engine.ActiveComponents<Marker>()) ids.push_back(m->id);
    return ids;
}

class ActiveComponentsAfter : public ::testing::TestWithParam<Change> {};

TEST_P(ActiveComponentsAfter, ShowsTheChangeAtOnce) {
    Harness h(HarnessOptions::Bare());
    auto make = [&](const char* id, GameObject* parent) -> Marker& {
        auto& m = h.Create(id, {}, parent).AddComponent<Marker>();
        m.id = id;
        return m;
    };
    make("a", nullptr);
    GameObject& holder = h.Create("holder");
    Marker& b = make("b", &holder);
    h.RunFrames(1);
    ASSERT_EQ(Ids(h.engine()), (std::vector<std::string>{"a", "b"}));
    GetParam().act(h, b);
    EXPECT_EQ(Ids(h.engine()), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ActiveComponentsAfter,
    ::testing::Values(
        Change{"Disabling", [](Harness&, Marker& b) { b.setEnabled(false); }, {"a"}},
        Change{"DeactivatingItsParent", [](Harness&, Marker& b) { b.gameObject().parent()->SetActive(false); }, {"a"}},
        Change{"ReEnabling",
               [](Harness& h, Marker& b) {
                   b.setEnabled(false);
                   ASSERT_EQ(Ids(h.engine()), std::vector<std::string>{"a"});
                   b.setEnabled(true);
               },
               {"a", "b"}},
        Change{"AddingOneToIt",
               [](Harness&, Marker& b) { b.gameObject().AddComponent<Marker>().id = "b2"; },
               {"a", "b", "b2"}},
        Change{"RemovingItsObject",
               [](Harness& h, Marker& b) {
                   h.engine().Destroy(b.gameObject());
                   h.RunFrames(1);
               },
               {"a"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre::test
