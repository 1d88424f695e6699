/*
 * Checks that the layout the engine keeps between calls never goes stale. Each case builds a small
 * screen, has it laid out once, makes one change, and compares the engine's next layout with that
 * of a brand-new cache, which has nothing to reuse. A new property that influences the layout
 * needs its own case here.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "engine/presentation/UiLayoutCache.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

// Two canvases: a panel holding a button and a bare label, and a picture drawn over them.
struct Screen {
    // The tree gives each case something to act on: nested rectangles for sizes and scales, a
    // label for gaining a rectangle, and a second canvas for reordering and moving. The pointers
    // refer to objects of the harness, which must outlive this struct.
    explicit Screen(test::Harness& h) {
        back = &h.Create("Fondo");
        back->AddComponent<Canvas>().sortingOrder = 0;
        panel = &h.Create("Panel", {}, back);
        UiRect& p = panel->AddComponent<UiRect>();
        p.size = {600, 400};
        button = &h.Create("Boton", {}, panel);
        UiRect& b = button->AddComponent<UiRect>();
        // Anchor and pivot are the bottom-left corners of panel and button, so the button's place
        // depends on the panel's size and a change there must reach it.
        b.anchor = {0, 1};
        b.pivot = {0, 1};
        b.offset = {20, -20};
        b.size = {200, 80};
        label = &h.Create("Texto", {}, panel);  // no rectangle of its own
        front = &h.Create("Frente");
        front->AddComponent<Canvas>().sortingOrder = 1;
        picture = &h.Create("Cuadro", {}, front);
        picture->AddComponent<UiRect>().size = {100, 100};
    }
    GameObject *back, *panel, *button, *label, *front, *picture;
};

// The order of the elements counts too, and boxes are compared byte for byte, with no tolerance: a
// kept layout has to be identical, not merely close.
bool SameLayout(const std::vector<engine::UiElement>& a, const std::vector<engine::UiElement>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].object != b[i].object || a[i].canvas != b[i].canvas ||
            std::memcmp(&a[i].box, &b[i].box, sizeof a[i].box) != 0)
            return false;
    return true;
}

// Whatever changes between two layouts, the kept one is what laying out from scratch gives.
TEST(UiLayoutCache, EveryChangeToWhatTheLayoutReadsIsFollowed) {
    struct Case {
        const char* what;
        std::function<void(test::Harness&, Screen&)> change;
    };
    const Case cases[] = {
        {"a rectangle's anchor", [](test::Harness&, Screen& s) { s.button->GetComponent<UiRect>()->anchor = {1, 0}; }},
        {"a rectangle's pivot", [](test::Harness&, Screen& s) { s.button->GetComponent<UiRect>()->pivot.x = 0.5f; }},
        {"a rectangle's offset", [](test::Harness&, Screen& s) { s.button->GetComponent<UiRect>()->offset.y = 5; }},
        {"a parent's size", [](test::Harness&, Screen& s) { s.panel->GetComponent<UiRect>()->size.x = 300; }},
        {"an object's scale", [](test::Harness&, Screen& s) { s.button->setLocalScale({0.5f, 1, 1}); }},
        {"a parent's scale", [](test::Harness&, Screen& s) { s.panel->setLocalScale({2, 2, 1}); }},
        {"an object hidden", [](test::Harness&, Screen& s) { s.button->SetActive(false); }},
        {"a canvas hidden", [](test::Harness&, Screen& s) { s.front->SetActive(false); }},
        {"a canvas switched off", [](test::Harness&, Screen& s) { s.back->GetComponent<Canvas>()->setEnabled(false); }},
        {"the canvases' order", [](test::Harness&, Screen& s) { s.back->GetComponent<Canvas>()->sortingOrder = 2; }},
        {"an object moved to another canvas", [](test::Harness&, Screen& s) { s.button->SetParent(s.front); }},
        {"a rectangle added", [](test::Harness&, Screen& s) { s.label->AddComponent<UiRect>().size = {50, 10}; }},
        {"an object added", [](test::Harness& h, Screen& s) { h.Create("Nuevo", {}, s.panel); }},
        {"an object removed", [](test::Harness& h, Screen& s) {
             h.engine().Destroy(*s.button);
             h.RunFrames(1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new harness for each case, so no change carries over into the next.
        test::Harness h;
        Screen screen(h);
        // This call also gives the engine a layout to keep; without it there would be nothing that
        // could be out of date. It is stored by value, so later layouts cannot alter it.
        const std::vector<engine::UiElement> before = h.engine().uiLayout();
        c.change(h, screen);
        // Must stay alive as long as `expected`, which refers to the result it returns.
        engine::UiLayoutCache fresh;
        const std::vector<engine::UiElement>& expected = fresh.Get(h.engine());
        // Without this, a case whose change has no effect on the layout would pass even if the
        // cache ignored it.
        EXPECT_FALSE(SameLayout(before, expected)) << "the change should move something";
        EXPECT_TRUE(SameLayout(h.engine().uiLayout(), expected));
    }
}

}  // namespace
}  // namespace lumbre
