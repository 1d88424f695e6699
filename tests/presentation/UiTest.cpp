#include <gtest/gtest.h>

#include "engine/presentation/PointerRouter.hpp"
#include "engine/presentation/UiInput.hpp"
#include "engine/presentation/UiLayout.hpp"
#include "backends/headless/MemorySettings.hpp"
#include "platform/KeyBindings.hpp"
#include "platform/ShowHide.hpp"
#include "platform/TouchControls.hpp"
#include "platform/Ui.hpp"
#include "presentation/UiFixture.hpp"

namespace lumbre {
namespace {

using engine::UiBox;

class UiTest : public ::testing::Test {
protected:
    GameObject& MakeCanvas(int order = 0) { return ui.MakeCanvas(order); }
    Button& MakeButton(GameObject& parent, Vec2 centre, int arg, const std::string& name = "Boton") {
        return ui.MakeButton(parent, centre, arg, name);
    }

    test::Harness h;
    test::UiFixture ui{h};
    test::Receiver*& receiver = ui.receiver;
};

TEST(UiLayoutTest, RectanglesFollowAnchorPivotOffsetAndScale) {
    const UiBox screen{0, 0, 1280, 720};
    struct Case { Vec2 anchor, pivot, offset, size; Vec3 scale; UiBox expected; };
    const Case cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {1, 1, 1}, {590, 335, 100, 50}},
        {{0, 0}, {0, 0}, {10, 20}, {100, 50}, {1, 1, 1}, {10, 20, 100, 50}},
        {{1, 1}, {1, 1}, {-10, -10}, {100, 50}, {1, 1, 1}, {1170, 660, 100, 50}},
        // a health bar: pivot at its left end, scaled in x about it
        {{0, 0}, {0, 0.5f}, {40, 40}, {300, 20}, {0.25f, 1, 1}, {40, 30, 75, 20}},
        {{0.5f, 0}, {0.5f, 0}, {0, 0}, {100, 100}, {2, 2, 1}, {540, 0, 200, 200}},
    };
    for (const Case& c : cases) {
        UiRect r;
        r.anchor = c.anchor;
        r.pivot = c.pivot;
        r.offset = c.offset;
        r.size = c.size;
        const UiBox b = engine::Place(r, c.scale, screen);
        EXPECT_FLOAT_EQ(b.x, c.expected.x);
        EXPECT_FLOAT_EQ(b.y, c.expected.y);
        EXPECT_FLOAT_EQ(b.w, c.expected.w);
        EXPECT_FLOAT_EQ(b.h, c.expected.h);
    }
}

TEST(UiLayoutTest, ChildRectanglesAreAnchoredInTheirParents) {
    const UiBox parent{100, 100, 400, 200};
    UiRect r;
    r.anchor = {1, 0};
    r.pivot = {1, 0};
    r.size = {50, 50};
    const UiBox b = engine::Place(r, {1, 1, 1}, parent);
    EXPECT_FLOAT_EQ(b.x, 450);
    EXPECT_FLOAT_EQ(b.y, 100);
}

TEST_F(UiTest, AClickInsideAnInteractableButtonRunsItsActionOnce) {
    MakeButton(MakeCanvas(), {300, 300}, 5);
    EXPECT_TRUE(engine::ClickAt(h.engine(), {350, 320}));
    EXPECT_EQ(receiver->calls, std::vector<int>{5});
    EXPECT_FALSE(engine::ClickAt(h.engine(), {450, 300}));  // just outside
    EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(UiTest, NonInteractableHiddenOrDisabledButtonsIgnoreClicks) {
    struct Case { const char* what; void (*change)(Button&); };
    const Case cases[] = {
        {"not interactable", [](Button& b) { b.interactable = false; }},
        {"object hidden", [](Button& b) { b.gameObject().SetActive(false); }},
        {"canvas hidden", [](Button& b) { b.gameObject().parent()->SetActive(false); }},
        {"button switched off", [](Button& b) { b.setEnabled(false); }},
    };
    for (const Case& c : cases) {
        Button& b = MakeButton(MakeCanvas(), {300, 300}, 1);
        c.change(b);
        EXPECT_FALSE(engine::ClickAt(h.engine(), {300, 300})) << c.what;
        EXPECT_TRUE(receiver->calls.empty()) << c.what;
        h.engine().Destroy(*b.gameObject().parent());
        h.RunFrames(1);
    }
}

TEST_F(UiTest, TheTopmostButtonTakesTheClick) {
    GameObject& low = MakeCanvas(0);
    GameObject& high = MakeCanvas(5);
    MakeButton(high, {300, 300}, 2);
    MakeButton(low, {300, 300}, 1);
    MakeButton(low, {700, 300}, 3);
    MakeButton(low, {720, 300}, 4);  // a later sibling draws on top of the earlier one
    engine::ClickAt(h.engine(), {300, 300});
    engine::ClickAt(h.engine(), {710, 300});
    EXPECT_EQ(receiver->calls, (std::vector<int>{2, 4}));
}

TEST_F(UiTest, APopUpOpenedByOneButtonIsClosedByItsOwnAndStopsClicksBeneath) {
    GameObject& canvas = MakeCanvas(0);
    Button& abrir = MakeButton(canvas, {300, 300}, 1, "Abrir");
    GameObject& ventana = MakeButton(MakeCanvas(5), {300, 300}, 2, "Ventana").gameObject();
    ventana.AddComponent<ShowHide>().hideAtStart = true;
    h.RunFrames(1);
    EXPECT_FALSE(ventana.activeSelf());
    abrir.onClick.push_back(ButtonAction{Ref<GameObject>(&ventana), "Show", Arg{}});
    ventana.GetComponent<Button>()->onClick.push_back(ButtonAction{Ref<GameObject>(&ventana), "Hide", Arg{}});

    engine::ClickAt(h.engine(), {300, 300});
    EXPECT_TRUE(ventana.activeSelf());
    engine::ClickAt(h.engine(), {300, 300});  // the pop-up takes this one
    EXPECT_FALSE(ventana.activeSelf());
    EXPECT_EQ(receiver->calls, (std::vector<int>{1, 2}));
}

TEST_F(UiTest, ButtonCentreFindsShownButtonsByName) {
    Button& b = MakeButton(MakeCanvas(), {300, 200}, 1, "Jugar");
    const auto centre = engine::ButtonCentre(h.engine(), "Jugar");
    ASSERT_TRUE(centre);
    EXPECT_FLOAT_EQ(centre->x, 300);
    EXPECT_FLOAT_EQ(centre->y, 200);
    b.gameObject().SetActive(false);
    EXPECT_FALSE(engine::ButtonCentre(h.engine(), "Jugar"));
    EXPECT_FALSE(engine::ButtonCentre(h.engine(), "Nadie"));
}

TEST_F(UiTest, APointerPressesOnReleaseOverTheSameButtonAndShowsItPressedMeanwhile) {
    Button& b = MakeButton(MakeCanvas(), {300, 300}, 9);
    engine::PointerRouter pointers;
    pointers.Down(h.engine(), 1, {300, 300});
    EXPECT_TRUE(b.pressedLook);
    EXPECT_TRUE(receiver->calls.empty());
    pointers.Up(h.engine(), 1, {310, 310});
    EXPECT_FALSE(b.pressedLook);
    EXPECT_EQ(receiver->calls, std::vector<int>{9});
    pointers.Down(h.engine(), 1, {300, 300});
    pointers.Up(h.engine(), 1, {900, 600});  // dragged off: no press
    EXPECT_EQ(receiver->calls.size(), 1u);
    pointers.Down(h.engine(), 1, {300, 300});
    pointers.Down(h.engine(), 1, {300, 300});  // its release was lost: the first hold ends unpressed
    pointers.Up(h.engine(), 1, {300, 300});
    EXPECT_EQ(receiver->calls.size(), 2u);
}

TEST_F(UiTest, TouchControlsTakeSeveralFingersAtOnce) {
    auto& tc = MakeCanvas().AddComponent<TouchControls>();
    engine::PointerRouter pointers;
    const Input& input = h.engine().input();
    pointers.Down(h.engine(), 1, tc.padCentre - Vec2{60, 0});  // run left
    pointers.Down(h.engine(), 2, tc.aCentre);                  // and jump
    h.RunFrames(1);
    EXPECT_EQ(input.GetAxis("Horizontal"), -1.0f);
    EXPECT_TRUE(input.GetButtonDown("A_Button"));
    EXPECT_FALSE(input.GetButton("B_Button"));
    pointers.Move(1, tc.padCentre + Vec2{60, 0});  // the finger slides to the right half
    pointers.Up(h.engine(), 2, tc.aCentre);
    pointers.Down(h.engine(), engine::PointerRouter::kMouse, tc.bCentre);
    h.RunFrames(1);
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
    EXPECT_FALSE(input.GetButton("A_Button"));
    EXPECT_TRUE(input.GetButton("B_Button"));
    pointers.Up(h.engine(), 1, {});
    tc.gameObject().SetActive(false);  // hiding the controls lets go of everything
    h.RunFrames(1);
    EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f);
    EXPECT_FALSE(input.GetButton("B_Button"));
}

// They show while touch is the device used last: a key or a gamepad hides them (letting go of
// what they held), a touch brings them back.
TEST_F(UiTest, TouchControlsShowOnlyWhileTouchIsTheDeviceUsedLast) {
    auto& tc = MakeCanvas().AddComponent<TouchControls>();
    engine::PointerRouter pointers;
    Input& input = h.engine().mutableInput();
    EXPECT_TRUE(tc.shown()) << "made for phones: touch until told otherwise";
    pointers.Down(h.engine(), 1, tc.padCentre + Vec2{60, 0});
    h.RunFrames(1);
    EXPECT_EQ(input.GetAxis("Horizontal"), 1.0f);
    for (const InputDevice otro : {InputDevice::Keyboard, InputDevice::Gamepad}) {
        input.ReportDevice(otro);
        h.RunFrames(1);
        EXPECT_FALSE(tc.shown());
        EXPECT_EQ(input.GetAxis("Horizontal"), 0.0f) << "hidden, they hold nothing";
        pointers.Down(h.engine(), 2, tc.aCentre);
        h.RunFrames(1);
        EXPECT_FALSE(input.GetButton("A_Button")) << "hidden, they answer no pointer";
        pointers.Up(h.engine(), 2, tc.aCentre);
        input.ReportDevice(InputDevice::Touch);
        EXPECT_TRUE(tc.shown());
    }
}

TEST(ControlName, NamesTheKeyOrButtonOfAnActionOnEachDevice) {
    const headless::MemorySettings sinCambios;
    const struct { const char* accion; InputDevice device; const char* nombre; } casos[] = {
        {"B_Button", InputDevice::Keyboard, "B"}, {"B_Button", InputDevice::Gamepad, "X"},
        {"B_Button", InputDevice::Touch, "B"},    {"A_Button", InputDevice::Keyboard, "\u2191"},
        {"A_Button", InputDevice::Gamepad, "A"},  {"Horizontal", InputDevice::Keyboard, "\u2190 \u2192"},
        {"Pausa_Button", InputDevice::Keyboard, "Esc"}, {"Pausa_Button", InputDevice::Gamepad, "Start"}};
    for (const auto& c : casos) EXPECT_EQ(ControlName(c.accion, c.device, sinCambios, false), c.nombre) << c.accion;
}

// Keyboard prompts name the keys the player bound in the options, in the language shown.
TEST(ControlName, KeyboardPromptsFollowTheKeyBindings) {
    headless::MemorySettings ajustes;
    ASSERT_FALSE(KeyBindings::Bind(ajustes, GameAction::Jump, "Space"));
    ASSERT_FALSE(KeyBindings::Bind(ajustes, GameAction::Action, "E"));
    ASSERT_FALSE(KeyBindings::Bind(ajustes, GameAction::Left, "J"));
    ASSERT_FALSE(KeyBindings::Bind(ajustes, GameAction::Right, "Down"));
    const struct { const char* accion; bool ingles; const char* nombre; } casos[] = {
        {"A_Button", false, "Espacio"}, {"A_Button", true, "Space"}, {"B_Button", false, "E"},
        {"Horizontal", true, "J \u2193"}, {"Pausa_Button", true, "Esc"}};
    for (const auto& c : casos)
        EXPECT_EQ(ControlName(c.accion, InputDevice::Keyboard, ajustes, c.ingles), c.nombre) << c.accion;
    EXPECT_EQ(ControlName("B_Button", InputDevice::Gamepad, ajustes, true), "X") << "gamepads keep their buttons";
}

// Resolves object references by name in the running scene; nothing else is needed here.
class NameContext final : public LoadContext {
public:
    explicit NameContext(World& world) : world_(world) {}
    GameObject* ResolveObject(const ObjectRefValue& ref, std::string& error) override {
        GameObject* o = world_.Find(ref.key);
        if (!o) error = "no object named " + ref.key;
        return o;
    }
    Prefab ResolvePrefab(const std::string&, std::string&) override { return {}; }
    SpriteRef ResolveSprite(const std::string&, std::string&) override { return {}; }
    AudioClipRef ResolveClip(const std::string&, std::string&) override { return {}; }
    AnimationRef ResolveAnimation(const std::string&, std::string&) override { return {}; }
    const Registry& registry() const override { return world_.registry(); }

private:
    World& world_;
};

Value Map(std::initializer_list<std::pair<const std::string, Value>> items) { return Value{ValueMap(items)}; }
Value Target(const char* name) { return Value{ObjectRefValue{name}}; }

TEST_F(UiTest, ButtonActionsReadFromDataAndWriteBack) {
    NameContext ctx(h.engine());
    ButtonAction a;
    const Value data = Map({{"target", Target("Receptor")}, {"call", Value{std::string("Pulsado")}},
                            {"arg", Value{std::int64_t{3}}}});
    ASSERT_EQ(FieldTraits<ButtonAction>::Read(data, ctx, a), "");
    EXPECT_EQ(a.target.get(), &receiver->gameObject());
    EXPECT_EQ(a.operation, "Pulsado");
    EXPECT_EQ(a.arg, Arg{3});
    EXPECT_EQ(FieldTraits<ButtonAction>::Write(a), data);

    struct Case { const char* what; Value value; const char* error; };
    const Case bad[] = {
        {"not a map", Value{std::string("Pulsado")}, "expected"},
        {"no call", Map({{"target", Target("Receptor")}}), "call"},
        {"no target", Map({{"call", Value{std::string("Pulsado")}}}), "target"},
        {"unknown target", Map({{"target", Target("Nadie")}, {"call", Value{std::string("X")}}}), "Nadie"},
        {"unknown key", Map({{"target", Target("Receptor")}, {"call", Value{std::string("X")}}, {"argument", Value{}}}),
         "argument"},
        {"list argument", Map({{"target", Target("Receptor")}, {"call", Value{std::string("X")}}, {"arg", Value{ValueList{}}}}),
         "arg"},
    };
    for (const Case& c : bad) {
        ButtonAction out;
        const std::string err = FieldTraits<ButtonAction>::Read(c.value, ctx, out);
        EXPECT_NE(err.find(c.error), std::string::npos) << c.what << ": " << err;
    }
}

}  // namespace
}  // namespace lumbre
