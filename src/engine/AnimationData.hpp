/*
 * Describes a state machine as plain values: typed parameters, states with their frames and
 * events, and transitions guarded by conditions. Transitions and the initial state refer to states
 * by index, so reordering the states means renumbering those too.
 */
#pragma once
// A parsed animation state machine (format: docs/formats.md).

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"

namespace lumbre {

enum class AnimParamType { Float, Bool, Trigger };

struct AnimParam {
    std::string name;
    AnimParamType type = AnimParamType::Float;
    float defaultFloat = 0;
    bool defaultBool = false;
};

struct AnimEvent {
    int frame = 0;
    std::string call;
    Arg arg;
};

struct AnimState {
    std::string name;
    std::vector<SpriteRef> frames;
    float fps = 10;
    bool loop = true;
    std::vector<AnimEvent> events;
};

enum class AnimTest { Greater, Less, IsTrue, IsFalse, Trigger };

struct AnimCondition {
    std::string param;
    AnimTest test = AnimTest::IsTrue;
    float value = 0;
};

struct AnimTransition {
    int from = -1;  // state index, -1 = any state
    int to = 0;
    bool atEnd = false;
    std::vector<AnimCondition> when;
};

struct AnimationData {
    std::string path;
    std::vector<AnimParam> parameters;
    std::vector<AnimState> states;
    std::vector<AnimTransition> transitions;
    int initial = 0;

    // Returns the first match, so a later state with the same name is never found. Check for -1
    // before storing the result in a transition's from, where -1 means any state.
    int stateIndex(const std::string& name) const {
        for (std::size_t i = 0; i < states.size(); ++i)
            if (states[i].name == name) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace lumbre
