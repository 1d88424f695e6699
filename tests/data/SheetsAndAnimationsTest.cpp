// Sprite sheets and animation state machines: what they hold once read, and their errors.

#include "data/DataFixture.hpp"
#include "engine/AnimationData.hpp"
#include "engine/data/AssetCatalog.hpp"

namespace lumbre::test {
namespace {

// Works on the asset catalog directly, with no engine. One sheet has two frames and the other has
// one, because a sheet with a single frame can be named without its frame.
class SheetsAndAnimationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        assets.Write("sprites/s.png", PngHeader(32, 16));
        assets.Write("sprites/s.json", R"({"image": "sprites/s.png", "pixelsPerUnit": 8, "frames": {
            "a": {"x": 0, "y": 0, "w": 16, "h": 16, "pivot": [0.5, 0]}, "b": {"x": 16, "y": 0, "w": 16, "h": 16}}})");
        assets.Write("sprites/otra.png", PngHeader(8, 8));
        assets.Write("sprites/otra.json", R"({"image": "sprites/otra.png", "frames": {"f": {"x": 0, "y": 0, "w": 8, "h": 8}}})");
    }
    TempAssets assets;
    Registry registry;
};

// Reads one file that uses each kind of parameter and several kinds of condition, then checks that
// names have become indexes, frames and test kinds.
TEST_F(SheetsAndAnimationsTest, AStateMachineResolvesItsStatesParametersAndFrames) {
    assets.Write("anim/a.json", R"({"sheet": "sprites/s", "initial": "quieto",
        "parameters": {"Velocidad": {"type": "float", "default": 0.5}, "Suelo": {"type": "bool", "default": true},
                       "Golpe": {"type": "trigger"}},
        "states": {
            "quieto": {"frames": ["a"], "fps": 4},
            "cae": {"frames": ["a", "b", "sprites/otra#f"], "loop": false,
                    "events": [{"frame": 2, "call": "Aterriza", "arg": 3}, {"frame": 0, "call": "Di", "arg": "hola"}]}},
        "transitions": [
            {"from": "any", "to": "cae", "when": [{"param": "Suelo", "is": false}, {"param": "Golpe", "is": "trigger"}]},
            {"from": "cae", "to": "quieto", "atEnd": true},
            {"from": "quieto", "to": "cae", "when": [{"param": "Velocidad", "less": -1}]}]})");
    data::AssetCatalog catalog(assets.root(), registry);
    std::string error;
    AnimationRef a = catalog.Animation("anim/a.json", error);
    ASSERT_TRUE(a) << error;
    EXPECT_EQ(a->path, "anim/a.json");
    ASSERT_EQ(a->parameters.size(), 3u);
    // Transitions and `initial` hold state indexes, so these are looked up by name first and
    // compared below.
    const int cae = a->stateIndex("cae"), quieto = a->stateIndex("quieto");
    EXPECT_EQ(a->initial, quieto);
    const AnimState& s = a->states[static_cast<std::size_t>(cae)];
    ASSERT_EQ(s.frames.size(), 3u);
    // This frame was written as "sprites/otra#f": a state can borrow frames from a sheet other
    // than its own.
    EXPECT_EQ(s.frames[2]->sheet, "sprites/otra");
    EXPECT_EQ(s.frames[0]->pivot, (Vec2{0.5f, 0}));
    // The scale is set once for the whole sheet, and each frame carries it.
    EXPECT_EQ(s.frames[0]->pixelsPerUnit, 8);
    EXPECT_FALSE(s.loop);
    ASSERT_EQ(s.events.size(), 2u);
    // The event on frame 2 comes first, as in the file: events are not sorted by frame. Their
    // arguments keep their JSON type, here a number and then a text.
    EXPECT_EQ(s.events[0].arg, Arg{3});
    EXPECT_EQ(s.events[1].arg, Arg{std::string("hola")});
    ASSERT_EQ(a->transitions.size(), 3u);
    // The source "any" is stored as -1, which is no valid state index, so code that uses `from` as
    // an index must test for it first.
    EXPECT_EQ(a->transitions[0].from, -1);
    // The kind of test depends on the value of "is": `false` gives `IsFalse`, and the text
    // "trigger" gives `Trigger`.
    EXPECT_EQ(a->transitions[0].when[0].test, AnimTest::IsFalse);
    EXPECT_EQ(a->transitions[0].when[1].test, AnimTest::Trigger);
    // This transition has no "when" list: reaching the end of the state is its only condition.
    EXPECT_TRUE(a->transitions[1].atEnd);
    EXPECT_EQ(a->transitions[1].to, quieto);
    EXPECT_EQ(a->transitions[2].when[0].test, AnimTest::Less);
    EXPECT_FLOAT_EQ(a->transitions[2].when[0].value, -1);
    // Read once, shared after.
    EXPECT_EQ(catalog.Animation("anim/a.json", error), a);
}

TEST_F(SheetsAndAnimationsTest, ASheetOfOneFrameMayBeNamedAlone) {
    data::AssetCatalog catalog(assets.root(), registry);
    std::string error;
    // Both spellings must give the same sprite, not two equal ones loaded separately.
    EXPECT_EQ(catalog.Sprite("sprites/otra", error), catalog.Sprite("sprites/otra#f", error));
    // With two frames the bare sheet name is ambiguous, so the result is null and the reason is
    // left in `error`.
    EXPECT_EQ(catalog.Sprite("sprites/s", error), nullptr);
    EXPECT_NE(error.find("has several frames"), std::string::npos) << error;
}

// `text` is written to `path`, and each piece in `expected` must appear somewhere in the error.
// `what` only labels the case in a failure.
struct BadFile {
    const char* what;
    std::string path, text;
    std::vector<std::string> expected;
};

TEST_F(SheetsAndAnimationsTest, BadFilesSayWhereTheProblemIs) {
    const std::string anim = "anim/mala.json", sheet = "sprites/mala.json";
    // Builds a state machine around the given states and transitions, with "quieto" as its initial
    // state and the bool "Suelo" as its only parameter. A case therefore has to spell out just the
    // part that is wrong.
    auto machine = [](const std::string& states, const std::string& transitions = "[]") {
        return R"({"sheet": "sprites/s", "initial": "quieto", "parameters": {"Suelo": {"type": "bool"}},
                   "states": {)" + states + R"(}, "transitions": )" + transitions + "}";
    };
    // A correct state, so that cases about transitions have no second error that could be reported
    // instead.
    const std::string quieto = R"("quieto": {"frames": ["a"]})";
    // Each file has one fault, and the pieces give the file, the field and the reason. The frame
    // at x 24 with width 16 ends at 40, past the picture's 32. A state with one frame accepts
    // events on frame 0 only, so frame 1 is refused. The file that is no PNG is the sheet itself:
    // it exists, so the check for a missing file passes and the one for the format has to catch
    // it.
    const std::vector<BadFile> cases = {
        {"transition to a missing state", anim, machine(quieto, R"([{"to": "corre", "when": [{"param": "Suelo", "is": true}]}])"),
         {anim, "field \"transitions[0].to\"", "no state \"corre\""}},
        {"condition on a missing parameter", anim, machine(quieto, R"([{"to": "quieto", "when": [{"param": "Salto", "is": true}]}])"),
         {anim, "field \"transitions[0].when[0].param\"", "no parameter \"Salto\""}},
        {"a number test on a bool", anim, machine(quieto, R"([{"to": "quieto", "when": [{"param": "Suelo", "greater": 1}]}])"),
         {anim, "field \"transitions[0].when[0].greater\"", "compares only float parameters"}},
        {"a frame the sheet lacks", anim, machine(R"("quieto": {"frames": ["a", "x"]})"),
         {anim, "field \"states.quieto.frames[1]\"", "has no frame \"x\""}},
        {"an event past the last frame", anim, machine(R"("quieto": {"frames": ["a"], "events": [{"frame": 1, "call": "F"}]})"),
         {anim, "field \"states.quieto.events[0].frame\"", "frames 0 to 0"}},
        {"an unknown key", anim, machine(R"("quieto": {"frames": ["a"], "fsp": 3})"),
         {anim, "field \"states.quieto.fsp\"", "unknown key"}},
        {"an unknown parameter type", anim, R"({"sheet": "sprites/s", "parameters": {"P": {"type": "int"}},
             "states": {"quieto": {"frames": ["a"]}}})",
         {anim, "field \"parameters.P.type\"", "unknown value \"int\""}},
        {"no initial state among several", anim, R"({"sheet": "sprites/s",
             "states": {"a": {"frames": ["a"]}, "b": {"frames": ["b"]}}})",
         {anim, "field \"initial\"", "missing"}},
        {"a frame outside the picture", sheet, R"({"image": "sprites/s.png", "frames": {"a": {"x": 24, "y": 0, "w": 16, "h": 16}}})",
         {sheet, "field \"frames.a.x\"", "outside the 32x16 picture"}},
        {"a missing picture", sheet, R"({"image": "sprites/nada.png", "frames": {"a": {"x": 0, "y": 0, "w": 1, "h": 1}}})",
         {sheet, "field \"image\"", "missing file \"sprites/nada.png\""}},
        {"a picture that is no PNG", sheet, R"({"image": "sprites/mala.json", "frames": {"a": {"x": 0, "y": 0, "w": 1, "h": 1}}})",
         {sheet, "field \"image\"", "is not a PNG"}},
    };
    for (const BadFile& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases reuse two paths, and each write replaces the text of the case before.
        assets.Write(c.path, c.text);
        // A catalog reads a file once and then shares the result, so each case needs a new one to
        // be sure its own text is read.
        data::AssetCatalog catalog(assets.root(), registry);
        std::string error;
        // The path decides which loader is tested. The sheet cases all define a frame "a", so
        // asking for it adds no error of its own.
        if (c.path == anim)
            EXPECT_FALSE(catalog.Animation(anim, error));
        else
            EXPECT_FALSE(catalog.Sprite("sprites/mala#a", error));
        for (const std::string& part : c.expected) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace lumbre::test
