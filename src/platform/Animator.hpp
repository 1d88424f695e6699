#pragma once
// Runs an animation state machine (assets/anim/*.json) and shows its frames on the
// SpriteRenderer of the same object, or on its Image on an interface object. Parameters are set
// by name.

#include <memory>
#include <string>
#include <string_view>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class Animator final : public Component {
public:
    Animator();
    ~Animator() override;

    AnimationRef controller;
    float speed = 1.0f;
    /// Runs on real time (goes on while paused) when true.
    bool unscaledTime = false;

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const;
    /// Name of the state shown now ("" without a controller).
    std::string currentState() const;
    /// Jumps to a state by name now.
    void Play(std::string_view state);

    void Awake() override;
    void Update() override;
    static void Describe(ClassBuilder<Animator>& c);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace lumbre
