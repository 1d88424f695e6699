#include "engine/presentation/FocusNavigator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include <vector>

#include "engine/Engine.hpp"
#include "engine/presentation/UiLayout.hpp"

namespace lumbre::engine {

namespace {

// Moving sideways costs more than moving ahead: Down from a button picks the one below it, not a
// nearer one off to the side.
constexpr float kSidewaysWeight = 2.5f;
constexpr float kAheadMarginPx = 1.0f;

bool Focusable(const Button& b) {
    const bool answers = (b.interactable && !b.onClick.empty()) || b.answersWhenLocked();
    return b.focusable && answers;
}

struct Entry {
    Button* button;
    UiBox box;
};

// Shown, enabled buttons in drawing order that no other button covers.
std::vector<Entry> Reachable(Engine& engine) {
    std::vector<Entry> all;
    for (const UiElement& e : LayoutUi(engine))
        if (Button* b = e.object->GetComponent<Button>(); b && b->enabled()) all.push_back({b, e.box});
    std::vector<Entry> out;
    for (std::size_t i = 0; i < all.size(); ++i) {
        const Vec2 c = all[i].box.centre();
        const bool covered =
            std::any_of(all.begin() + static_cast<std::ptrdiff_t>(i) + 1, all.end(),
                        [&](const Entry& above) { return above.box.Contains(c); });
        if (!covered) out.push_back(all[i]);
    }
    return out;
}

Button* DefaultFocus(const std::vector<Entry>& candidates) {
    // The last interactable button marked as a default (the highest open level of the map), else
    // the first interactable one, else the first at all.
    Button* firstOpen = nullptr;
    Button* marked = nullptr;
    for (const Entry& e : candidates) {
        if (!e.button->interactable) continue;
        if (!firstOpen) firstOpen = e.button;
        if (e.button->defaultFocus) marked = e.button;
    }
    if (marked) return marked;
    if (firstOpen) return firstOpen;
    return candidates.empty() ? nullptr : candidates.front().button;
}

// The nearest candidate from `focus` in `direction`, or null.
Button* Toward(const std::vector<Entry>& candidates, const Button* focus, Vec2 direction) {
    const auto from = std::find_if(candidates.begin(), candidates.end(),
                                   [&](const Entry& e) { return e.button == focus; });
    if (from == candidates.end()) return nullptr;
    const Vec2 origin = from->box.centre();
    Button* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Entry& e : candidates) {
        const Vec2 d = e.box.centre() - origin;
        const float ahead = d.x * direction.x + d.y * direction.y;
        if (e.button == focus || ahead < kAheadMarginPx) continue;
        const float sideways = std::abs(d.x * direction.y - d.y * direction.x);
        const float score = ahead + kSidewaysWeight * sideways;
        if (score < bestScore) {
            bestScore = score;
            best = e.button;
        }
    }
    return best;
}

}  // namespace

void FocusNavigator::SetFocus(Button* button) {
    if (Button* old = focus_.get()) old->focusedLook = false;
    focus_.reset(button);
    if (button) button->focusedLook = true;
}

void FocusNavigator::Frame(Engine& engine) {
    const std::vector<Entry> reachable = Reachable(engine);
    std::vector<Entry> candidates;
    std::copy_if(reachable.begin(), reachable.end(), std::back_inserter(candidates),
                 [](const Entry& e) { return Focusable(*e.button); });
    const auto isCandidate = [&](const Button* b) {
        return std::any_of(candidates.begin(), candidates.end(), [&](const Entry& e) { return e.button == b; });
    };
    if (!focus_ || !isCandidate(focus_.get())) {
        Button* first = DefaultFocus(candidates);
        if (first) chooseFromUs_ = engine.realMicros() + kNewScreenGuardUs;
        SetFocus(first);
    }

    const Input& in = engine.input();
    const bool settled = engine.realMicros() >= chooseFromUs_;
    if (in.GetButtonDown(ui_nav::kCancel)) {
        for (auto it = reachable.rbegin(); settled && it != reachable.rend(); ++it)
            if (it->button->cancel && it->button->interactable) {
                it->button->Choose();
                return;
            }
    }
    Button* focus = focus_.get();
    if (!focus) return;
    if (in.GetButtonDown(ui_nav::kSubmit)) {
        if (settled) focus->Choose();
        return;
    }
    const bool left = in.GetButtonDown(ui_nav::kLeft), right = in.GetButtonDown(ui_nav::kRight);
    if (left && !focus->onDecrease.empty()) return focus->Run(focus->onDecrease);
    if (right && !focus->onIncrease.empty()) return focus->Run(focus->onIncrease);

    Button* next = nullptr;
    if (in.GetButtonDown(ui_nav::kUp)) next = Toward(candidates, focus, {0, -1});
    else if (in.GetButtonDown(ui_nav::kDown)) next = Toward(candidates, focus, {0, 1});
    else if (left) next = Toward(candidates, focus, {-1, 0});
    else if (right) next = Toward(candidates, focus, {1, 0});
    else if (in.GetButtonDown(ui_nav::kNext) || in.GetButtonDown(ui_nav::kPrevious)) {
        const auto at = std::find_if(candidates.begin(), candidates.end(), [&](const Entry& e) { return e.button == focus; });
        const auto n = static_cast<std::ptrdiff_t>(candidates.size());
        const std::ptrdiff_t step = in.GetButtonDown(ui_nav::kNext) ? 1 : n - 1;
        next = candidates[static_cast<std::size_t>(((at - candidates.begin()) + step) % n)].button;
    }
    if (next) SetFocus(next);
}

}  // namespace lumbre::engine
