/*
 * Checks how the focus moves between buttons, and what submit and cancel press, with no pointer
 * involved. Tap feeds a named navigation button through the engine's mutable input and runs the
 * frames in which the navigator acts on it. The focus is then read back from the engine, and
 * presses are read from the fixture's receiver, where each button leaves its number. ButtonGrid
 * waits out the pause of a new screen in SetUp; a test that opens a popup meets that pause again.
 */
#include <gtest/gtest.h>

#include "engine/presentation/FocusNavigator.hpp"
#include "presentation/UiFixture.hpp"

namespace lumbre {
namespace {

namespace nav = engine::ui_nav;

// A small screen of buttons worked through the navigation buttons alone, as the keyboard and the
// gamepad feed them.
class FocusNavigatorTest : public ::testing::Test {
protected:
    // One frame held and one released. The second is needed so that the next Tap of the same
    // button counts as a new press.
    void Tap(std::string_view button) {
        Input& in = h.engine().mutableInput();
        in.SetButton(button, "test", true);
        h.RunFrames(1);
        in.SetButton(button, "test", false);
        h.RunFrames(1);
    }
    Button* focused() { return h.engine().focus().focused(); }

    test::Harness h;
    test::UiFixture ui{h};
};

// Three buttons in a row on top and one under the middle one:  1 2 3 / 4
class ButtonGrid : public FocusNavigatorTest {
protected:
    void SetUp() override {
        GameObject& canvas = ui.MakeCanvas();
        one = &ui.MakeButton(canvas, {300, 200}, 1, "Uno");
        two = &ui.MakeButton(canvas, {640, 200}, 2, "Dos");
        three = &ui.MakeButton(canvas, {980, 200}, 3, "Tres");
        four = &ui.MakeButton(canvas, {640, 450}, 4, "Cuatro");
        h.RunSeconds(0.5);  // past the new screen's pause
    }
    Button *one{}, *two{}, *three{}, *four{};
};

TEST_F(ButtonGrid, TheFirstButtonHasTheFocusAndIsDrawnFocused) {
    EXPECT_EQ(focused(), one);
    EXPECT_TRUE(one->focusedLook);
    EXPECT_FALSE(two->focusedLook);
}

TEST_F(ButtonGrid, ArrowsMoveToTheNearestButtonThatWayAndStopAtTheEdge) {
    struct Step { std::string_view button; Button* expected; };
    // The second Down on the bottom button and the second Right on the last one must leave the
    // focus in place, as arrows do not wrap round. Up from four finds two straight above it, while
    // one and three are 340 to the side.
    const Step steps[] = {{nav::kRight, two},  {nav::kDown, four},  {nav::kDown, four}, {nav::kUp, two},
                          {nav::kRight, three}, {nav::kRight, three}, {nav::kLeft, two}, {nav::kLeft, one}};
    for (const Step& s : steps) {
        Tap(s.button);
        EXPECT_EQ(focused(), s.expected) << s.button;
    }
    EXPECT_TRUE(ui.receiver->calls.empty());
}

TEST_F(ButtonGrid, TabStepsThroughEveryButtonInOrderAndShiftTabGoesBack) {
    // The focus starts on one, so the list begins with two and ends by wrapping back to one.
    // Shift+Tab then wraps the other way, from one to four.
    for (Button* b : {two, three, four, one}) {
        Tap(nav::kNext);
        EXPECT_EQ(focused(), b);
    }
    Tap(nav::kPrevious);
    EXPECT_EQ(focused(), four);
}

TEST_F(ButtonGrid, ANewScreenTakesNoChoiceForAMoment) {
    GameObject& popup = ui.MakeCanvas(10);
    GameObject& backdrop = h.Create("Fondo", {}, &popup);
    backdrop.AddComponent<UiRect>().size = {1280, 720};
    backdrop.AddComponent<Button>();
    ui.MakeButton(popup, {640, 360}, 9, "Aceptar");
    Button& later = ui.MakeButton(popup, {640, 500}, 8, "Cerrar");
    later.cancel = true;
    // The two taps take four frames together, which is still inside the pause.
    Tap(nav::kSubmit);  // a jump pressed as the screen comes up
    Tap(nav::kCancel);
    EXPECT_TRUE(ui.receiver->calls.empty());
    h.RunSeconds(0.4);
    Tap(nav::kSubmit);
    // Only the later submit arrives: presses made during the pause are dropped, not kept until it
    // ends.
    EXPECT_EQ(ui.receiver->calls, std::vector<int>{9});
}

TEST_F(ButtonGrid, SubmitPressesTheFocusedButtonOnce) {
    Tap(nav::kRight);
    Tap(nav::kSubmit);
    EXPECT_EQ(ui.receiver->calls, std::vector<int>{2});
}

TEST_F(ButtonGrid, CancelPressesTheCancelButtonWhereverTheFocusIs) {
    // The focus stays on one throughout, so cancel finds its button by the flag and not by the
    // focus.
    three->cancel = true;
    Tap(nav::kCancel);
    EXPECT_EQ(ui.receiver->calls, std::vector<int>{3});
    EXPECT_EQ(focused(), one);
}

TEST_F(ButtonGrid, APanelDrawnOverTheScreenTakesTheFocusUntilItCloses) {
    GameObject& popup = ui.MakeCanvas(10);
    GameObject& backdrop = h.Create("Fondo", {}, &popup);
    // Covers the whole logical screen, and with it all four buttons of the grid below.
    backdrop.AddComponent<UiRect>().size = {1280, 720};
    backdrop.AddComponent<Button>();  // no actions: it only keeps presses from the screen below
    Button& ok = ui.MakeButton(popup, {640, 360}, 9, "Aceptar");
    h.RunFrames(1);
    EXPECT_EQ(focused(), &ok);
    // None of these may reach the grid or the backdrop, so the only button with an action keeps
    // the focus.
    for (std::string_view b : {nav::kUp, nav::kLeft, nav::kNext}) Tap(b);
    EXPECT_EQ(focused(), &ok);
    popup.SetActive(false);
    h.RunFrames(1);
    EXPECT_EQ(focused(), one);
}

TEST_F(ButtonGrid, AFocusedButtonThatLeavesTheScreenHandsTheFocusToItsNearestNeighbour) {
    Tap(nav::kRight);
    ASSERT_EQ(focused(), two);
    // From two at (640, 200), four is 250 away, and one and three are 340 away.
    two->gameObject().SetActive(false);
    h.RunFrames(1);
    EXPECT_EQ(focused(), four);  // straight below, nearer than the row's ends
    // Seen from four, one and three are equally far, 340 across and 250 up. The tie goes to the
    // one created first.
    Tap(nav::kUp);
    ASSERT_EQ(focused(), one);  // two is gone: up from four the nearest is one, ahead of three
    one->setEnabled(false);
    h.RunFrames(1);
    // From one at (300, 200), four is about 420 away and three is 680.
    EXPECT_EQ(focused(), four) << "the nearest button still there";
}

TEST_F(ButtonGrid, LockedButtonsAreSkippedUnlessTheyCanSayWhy) {
    two->interactable = false;
    h.RunFrames(1);
    Tap(nav::kRight);
    EXPECT_EQ(focused(), three);

    // An action for locked presses makes the button worth reaching, so the focus stops on it again
    // although it is still not interactable.
    two->onLockedClick.push_back(ButtonAction{Ref<GameObject>(&ui.receiver->gameObject()), "Pulsado", Arg{-2}});
    Tap(nav::kLeft);
    ASSERT_EQ(focused(), two);
    Tap(nav::kSubmit);
    EXPECT_EQ(ui.receiver->calls, std::vector<int>{-2});  // the reason, not the locked action
}

TEST_F(ButtonGrid, TheLastOpenButtonMarkedAsDefaultTakesTheFirstFocus) {
    for (Button* b : {one, two, three}) b->defaultFocus = true;
    // The last of the three marked buttons is locked and the first leaves the screen below, which
    // leaves two as the last one open.
    three->interactable = false;
    one->gameObject().SetActive(false);  // the screen changes: the focus is placed again
    h.RunFrames(1);
    EXPECT_EQ(focused(), two);
}

TEST_F(ButtonGrid, LeftAndRightStepAValueWhereTheButtonHasOne) {
    const Ref<GameObject> receiver(&ui.receiver->gameObject());
    one->onDecrease.push_back(ButtonAction{receiver, "Pulsado", Arg{-1}});
    one->onIncrease.push_back(ButtonAction{receiver, "Pulsado", Arg{+1}});
    // Without the value actions this would move the focus to two. Here it runs onIncrease, and
    // Left then runs onDecrease.
    Tap(nav::kRight);
    Tap(nav::kLeft);
    EXPECT_EQ(ui.receiver->calls, (std::vector<int>{1, -1}));
    EXPECT_EQ(focused(), one);
    Tap(nav::kDown);  // up and down still move
    EXPECT_EQ(focused(), four);
}

TEST_F(ButtonGrid, ButtonsOutOfReachOfTheKeyboardAreNeverFocused) {
    one->focusable = false;  // a pause button used in play
    two->gameObject().SetActive(false);
    h.RunFrames(1);
    EXPECT_EQ(focused(), three);
    // Only three and four are left to step through, so four steps go round them twice.
    for (int i = 0; i < 4; ++i) Tap(nav::kNext);
    EXPECT_NE(focused(), one);
}

}  // namespace
}  // namespace lumbre
