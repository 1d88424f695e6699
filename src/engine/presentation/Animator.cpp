#include "platform/Animator.hpp"

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/AnimationData.hpp"
#include "engine/Engine.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/Ui.hpp"

namespace lumbre {

struct Animator::Impl {
    struct Param {
        AnimParamType type = AnimParamType::Float;
        float number = 0;
        bool flag = false;  // bools and triggers
    };

    AnimationRef data;  // the controller that the state below belongs to
    std::map<std::string, Param, std::less<>> params;
    // For each transition of the controller, the parameter each condition reads (null for a name
    // the controller does not declare), looked up once instead of by name every frame.
    std::vector<std::vector<Param*>> conditionParams;
    int state = -1;
    float time = 0;       // seconds spent in the current state
    long shown = -1;      // frames shown since entering the state (counts on across loops)
    int frame = 0;        // where frame `shown` is in the state's frame list
    // Where the frames show, looked up again only after the engine's tree changed: components
    // come and go only with such a change.
    std::optional<std::uint64_t> targetsAt;
    SpriteRenderer* renderer = nullptr;
    Image* image = nullptr;

    // The engine behind the animator, looked up once: the frame's time and tree count come from it.
    const engine::Engine* engine = nullptr;
    const engine::Engine& EngineFor(const Animator& animator) {
        if (!engine) engine = &engine::EngineOf(animator);
        return *engine;
    }

    void FindTargets(Animator& animator) {
        const std::uint64_t changes = EngineFor(animator).treeChanges();
        if (targetsAt == changes) return;
        targetsAt = changes;
        renderer = animator.GetComponent<SpriteRenderer>();
        image = renderer ? nullptr : animator.GetComponent<Image>();
    }

    const AnimState* current() const { return data && state >= 0 ? &data->states[state] : nullptr; }

    Param* param(std::string_view name) {
        auto it = params.find(name);
        return it == params.end() ? nullptr : &it->second;
    }

    static bool Holds(const AnimCondition& c, const Param* p) {
        if (!p) return false;
        switch (c.test) {
            case AnimTest::Greater: return p->number > c.value;
            case AnimTest::Less: return p->number < c.value;
            case AnimTest::IsTrue: return p->flag;
            case AnimTest::IsFalse: return !p->flag;
            case AnimTest::Trigger: return p->type == AnimParamType::Trigger && p->flag;
        }
        return false;
    }

    bool ReachedEnd() const {
        const AnimState* s = current();
        return s && s->fps > 0 && time * s->fps >= static_cast<float>(s->frames.size());
    }

    bool Holds(std::size_t transition) const {
        const AnimTransition& t = data->transitions[transition];
        if (t.atEnd && !ReachedEnd()) return false;
        for (std::size_t i = 0; i < t.when.size(); ++i)
            if (!Holds(t.when[i], conditionParams[transition][i])) return false;
        return true;
    }

    /// The index of the transition that fires now, or -1.
    int FiringTransition() const {
        const auto& transitions = data->transitions;
        for (std::size_t i = 0; i < transitions.size(); ++i)
            if (transitions[i].from < 0 && transitions[i].to != state && Holds(i)) return static_cast<int>(i);
        for (std::size_t i = 0; i < transitions.size(); ++i)
            if (transitions[i].from == state && Holds(i)) return static_cast<int>(i);
        return -1;
    }

    void Consume(std::size_t transition) {
        const AnimTransition& t = data->transitions[transition];
        for (std::size_t i = 0; i < t.when.size(); ++i)
            if (Param* p = conditionParams[transition][i]; p && t.when[i].test == AnimTest::Trigger) p->flag = false;
    }

    void ResolveConditions() {
        conditionParams.clear();
        for (const AnimTransition& t : data->transitions) {
            std::vector<Param*>& resolved = conditionParams.emplace_back();
            for (const AnimCondition& c : t.when) resolved.push_back(param(c.param));
        }
    }
};

namespace {

void CallEvents(Animator& animator, const AnimState& state, int frame) {
    for (const AnimEvent& ev : state.events) {
        if (ev.frame != frame) continue;
        // An event may add or remove components: walk handles, not the live list.
        std::vector<Ref<Component>> targets;
        for (const auto& c : animator.gameObject().components()) targets.emplace_back(c.get());
        for (const Ref<Component>& target : targets)
            if (Component* c = target.get(); c && c->classInfo() && c->classInfo()->operation(ev.call))
                engine::EngineOf(animator).CallOperation(*c, ev.call, ev.arg);
    }
}

int FrameIndex(const AnimState& s, long k) {
    const long count = static_cast<long>(s.frames.size());
    return static_cast<int>(s.loop ? k % count : std::min(k, count - 1));
}

// Frame `k` (counted from the state's entry) of the current state comes up: its events run.
void Show(Animator& animator, Animator::Impl& impl, long k) {
    impl.shown = k;
    impl.frame = FrameIndex(*impl.current(), k);
    CallEvents(animator, *impl.current(), impl.frame);
}

// The frame shown goes onto the object's sprite renderer (or, on an interface object, its image),
// over whatever else set it.
void ShowSprite(Animator& animator, Animator::Impl& impl) {
    const AnimState* s = impl.current();
    if (!s || impl.shown < 0) return;
    const SpriteRef& frame = s->frames[static_cast<std::size_t>(impl.frame)];
    if (!frame) return;
    impl.FindTargets(animator);
    // Compared first: the frame stays the same most frames, and a copy of the handle costs two
    // atomic counts.
    if (impl.renderer) {
        if (impl.renderer->sprite != frame) impl.renderer->sprite = frame;
    } else if (impl.image && impl.image->sprite != frame) {
        impl.image->sprite = frame;
    }
}

void Enter(Animator& animator, Animator::Impl& impl, int state) {
    impl.state = state;
    impl.time = 0;
    impl.shown = -1;
    if (!impl.current()->frames.empty()) Show(animator, impl, 0);
    ShowSprite(animator, impl);
}

// Starts over with the controller now set: defaults, initial state.
void Restart(Animator& animator, Animator::Impl& impl) {
    impl.data = animator.controller;
    impl.params.clear();
    impl.conditionParams.clear();
    impl.state = -1;
    if (!impl.data) return;
    for (const AnimParam& p : impl.data->parameters)
        impl.params[p.name] = Animator::Impl::Param{p.type, p.defaultFloat, p.type == AnimParamType::Bool && p.defaultBool};
    impl.ResolveConditions();
    if (impl.data->initial >= 0 && impl.data->initial < static_cast<int>(impl.data->states.size()))
        Enter(animator, impl, impl.data->initial);
}

// Starts over when the controller changed (or on first use); the check alone most frames.
void Sync(Animator& animator, Animator::Impl& impl) {
    if (impl.data != animator.controller) Restart(animator, impl);
}

void Advance(Animator& animator, Animator::Impl& impl, float dt) {
    const AnimState& s = *impl.current();
    const long count = static_cast<long>(s.frames.size());
    if (count == 0 || s.fps <= 0) return;
    impl.time += dt;
    long target = static_cast<long>(std::floor(impl.time * s.fps));
    if (!s.loop) target = std::min(target, count - 1);
    // After a long stall show at most one round of frames, so every event still runs once.
    for (long k = std::max(impl.shown + 1, target - count + 1); k <= target; ++k) Show(animator, impl, k);
}

}  // namespace

Animator::Animator() : impl_(std::make_unique<Impl>()) {}
Animator::~Animator() = default;

void Animator::Awake() { Sync(*this, *impl_); }

void Animator::Update() {
    Sync(*this, *impl_);
    if (!impl_->current()) return;
    const Time& t = impl_->EngineFor(*this).time();
    const float dt = (unscaledTime ? t.unscaledDeltaTime : t.deltaTime) * speed;
    if (const int fired = impl_->FiringTransition(); fired >= 0) {
        const auto index = static_cast<std::size_t>(fired);
        impl_->Consume(index);
        Enter(*this, *impl_, impl_->data->transitions[index].to);
    } else {
        Advance(*this, *impl_, dt);
    }
    ShowSprite(*this, *impl_);
}

void Animator::SetFloat(std::string_view name, float value) {
    Sync(*this, *impl_);
    if (auto* p = impl_->param(name)) p->number = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    Sync(*this, *impl_);
    if (auto* p = impl_->param(name)) p->flag = value;
}

void Animator::SetTrigger(std::string_view name) { SetBool(name, true); }
void Animator::ResetTrigger(std::string_view name) { SetBool(name, false); }

float Animator::GetFloat(std::string_view name) const {
    const auto it = impl_->params.find(name);
    return it == impl_->params.end() ? 0.0f : it->second.number;
}

bool Animator::GetBool(std::string_view name) const {
    const auto it = impl_->params.find(name);
    return it != impl_->params.end() && it->second.flag;
}

std::string Animator::currentState() const {
    const AnimState* s = impl_->current();
    return s ? s->name : std::string();
}

void Animator::Play(std::string_view state) {
    Sync(*this, *impl_);
    if (!impl_->data) return;
    if (const int index = impl_->data->stateIndex(std::string(state)); index >= 0) Enter(*this, *impl_, index);
}

void Animator::Describe(ClassBuilder<Animator>& c) {
    c.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("unscaledTime", &Animator::unscaledTime);
}

}  // namespace lumbre
