#include "engine/presentation/FocusNavigator.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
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
    bool hidden;  // under a picture drawn above it: Esc still reaches it, the focus does not
};

bool Encloses(const UiBox& outer, const UiBox& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// Shown, enabled buttons in drawing order that no other button covers; those that a picture of a
// canvas drawn above theirs hides whole (a fade over the screen; not a passing notice) are marked.
std::vector<Entry> Reachable(const std::vector<UiElement>& layout, const std::vector<FocusNavigator::Parts>& parts) {
    struct Drawn {
        Button* button;
        UiBox box;
        int layer;  // canvases are laid out one after another: a higher layer draws above
    };
    std::vector<Drawn> buttons, pictures;
    const GameObject* canvas = nullptr;
    int layer = 0;
    for (std::size_t i = 0; i < layout.size(); ++i) {
        const UiElement& e = layout[i];
        if (e.canvas != canvas) {
            canvas = e.canvas;
            ++layer;
        }
        // A visible picture, such as a closing curtain or the dimming behind a pop-up.
        if (Button* b = parts[i].button) buttons.push_back({b, e.box, layer});
        else if (const Image* image = parts[i].image; image && image->color.a > 0)
            pictures.push_back({nullptr, e.box, layer});
    }
    std::vector<Entry> out;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const Drawn& b = buttons[i];
        const Vec2 c = b.box.centre();
        const auto over = [&](const Drawn& above) { return above.box.Contains(c); };
        const bool underButton = std::any_of(buttons.begin() + static_cast<std::ptrdiff_t>(i) + 1, buttons.end(), over);
        const bool underPicture = std::any_of(pictures.begin(), pictures.end(), [&](const Drawn& p) {
            return p.layer > b.layer && Encloses(p.box, b.box);
        });
        if (!underButton) out.push_back({b.button, b.box, underPicture});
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

// The candidate whose centre lies nearest to `point`, or null.
Button* Nearest(const std::vector<Entry>& candidates, Vec2 point) {
    Button* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    for (const Entry& e : candidates) {
        const Vec2 d = e.box.centre() - point;
        const float distance = d.x * d.x + d.y * d.y;
        if (e.button->interactable && distance < bestDistance) {
            bestDistance = distance;
            best = e.button;
        }
    }
    return best;
}

// The enabled components of type T, from the engine's lists kept between frames, sorted by the
// object they are on: cheaper than asking every laid-out object for each type.
template <class T>
class EnabledByObject {
public:
    explicit EnabledByObject(Engine& engine) {
        for (T* c : engine.ActiveComponents<T>()) on_.emplace_back(&c->gameObject(), c);
        std::stable_sort(on_.begin(), on_.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    }
    /// The first enabled T on the object, or null.
    T* find(const GameObject* object) const {
        const auto at = std::lower_bound(on_.begin(), on_.end(), object,
                                         [](const auto& entry, const GameObject* o) { return entry.first < o; });
        return at != on_.end() && at->first == object ? at->second : nullptr;
    }

private:
    std::vector<std::pair<const GameObject*, T*>> on_;
};

}  // namespace

const std::vector<FocusNavigator::Parts>& FocusNavigator::PartsOf(Engine& engine, const std::vector<UiElement>& layout) {
    const bool sameObjects = partsAt_ == engine.treeChanges() && parts_.size() == layout.size() &&
                             std::equal(parts_.begin(), parts_.end(), layout.begin(),
                                        [](const Parts& p, const UiElement& e) { return p.object == e.object; });
    if (sameObjects) return parts_;
    const EnabledByObject<Button> buttonOn(engine);
    const EnabledByObject<Image> imageOn(engine);
    parts_.clear();
    for (const UiElement& e : layout) parts_.push_back({e.object, buttonOn.find(e.object), imageOn.find(e.object)});
    partsAt_ = engine.treeChanges();
    return parts_;
}

void FocusNavigator::SetFocus(Button* button) {
    if (Button* old = focus_.get()) old->focusedLook = false;
    focus_.reset(button);
    if (button) button->focusedLook = true;
}

void FocusNavigator::Frame(Engine& engine) {
    const std::vector<UiElement>& layout = engine.uiLayout();
    const std::vector<Entry> reachable = Reachable(layout, PartsOf(engine, layout));
    std::vector<Entry> candidates;
    std::copy_if(reachable.begin(), reachable.end(), std::back_inserter(candidates),
                 [](const Entry& e) { return !e.hidden && Focusable(*e.button); });
    const auto isCandidate = [&](const Button* b) {
        return std::any_of(candidates.begin(), candidates.end(), [&](const Entry& e) { return e.button == b; });
    };
    if (!focus_ || !isCandidate(focus_.get())) {
        // A screen drawn over the focused button takes the focus and gives it back when it
        // closes; a focused button that leaves its screen (a bought offer) hands it to its nearest
        // neighbour; a new scene starts at its default button.
        Button* old = focus_.get();
        Button* next = nullptr;
        if (engine.sceneHistory().size() != focusScene_) returnTo_.clear();
        if (old && old->enabled() && old->gameObject().activeInHierarchy()) {
            returnTo_.emplace_back(old);
        } else if (engine.sceneHistory().size() == focusScene_) {
            // The innermost button that is reachable again; the screens opened above it have gone.
            // While none is (a wait for a key shows no button) they all stay for later.
            std::erase_if(returnTo_, [](const Ref<Button>& b) { return !b; });
            const auto back = std::find_if(returnTo_.rbegin(), returnTo_.rend(),
                                           [&](const Ref<Button>& b) { return isCandidate(b.get()); });
            if (back != returnTo_.rend()) {
                next = back->get();
                returnTo_.erase(std::prev(back.base()), returnTo_.end());
            } else {
                next = Nearest(candidates, focusCentre_);
            }
        }
        if (!next) next = DefaultFocus(candidates);
        if (next) chooseFromUs_ = engine.realMicros() + kNewScreenGuardUs;
        SetFocus(next);
    }
    if (const auto at = std::find_if(candidates.begin(), candidates.end(),
                                     [&](const Entry& e) { return e.button == focus_.get(); });
        at != candidates.end()) {
        focusCentre_ = at->box.centre();
        focusScene_ = engine.sceneHistory().size();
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
