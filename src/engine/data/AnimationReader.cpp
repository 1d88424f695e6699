/*
 * Turns the JSON text of an animation state machine into a checked AnimationData. ReadAnimation
 * reads parameters first, then states, then transitions, and that order matters: conditions look
 * up parameters by name, and transitions store indexes into the finished state list. Frame names
 * become sprites through the lookup the caller passes in. The first problem found ends the read
 * with an error that names the key, so a caller never gets a half-read machine.
 */
#include "engine/data/AnimationReader.hpp"

#include <nlohmann/json.hpp>

#include "engine/data/JsonFields.hpp"
#include "engine/data/JsonValue.hpp"

namespace lumbre::data {

using nlohmann::json;

namespace {

// Null when no parameter has the name. The pointer points into a.parameters, so it holds only
// while that list does not grow; ReadCondition uses it after all parameters are in.
const AnimParam* FindParam(const AnimationData& a, const std::string& name) {
    for (const auto& p : a.parameters)
        if (p.name == name) return &p;
    return nullptr;
}

void ReadParameters(JsonFields& top, AnimationData& out) {
    for (const auto& [name, j] : top.Object("parameters").items()) {
        // The prefix is put before the keys in error messages, so a bad type in parameter "speed"
        // is reported as "parameters.speed.type".
        JsonFields f(j, top.place(), "parameters." + name + ".");
        AnimParam p;
        p.name = name;
        const std::string type = f.String("type");
        if (type == "float") {
            p.type = AnimParamType::Float;
            p.defaultFloat = static_cast<float>(f.Number("default", 0));
        } else if (type == "bool") {
            p.type = AnimParamType::Bool;
            p.defaultBool = f.Bool("default", false);
        } else if (type == "trigger") {
            p.type = AnimParamType::Trigger;
        } else {
            f.Fail("type", "unknown value \"" + type + "\" (allowed: float, bool, trigger)");
        }
        f.RejectOthers();
        out.parameters.push_back(std::move(p));
    }
}

// The JSON type picks the type of the argument: 2 is passed as an int, 2.0 as a float. Null, lists
// and objects are refused.
Arg ReadArg(JsonFields& f, const json& j) {
    switch (j.type()) {
        case json::value_t::boolean: return j.get<bool>();
        case json::value_t::number_integer:
        case json::value_t::number_unsigned: return j.get<int>();
        case json::value_t::number_float: return j.get<float>();
        case json::value_t::string: return j.get<std::string>();
        default: f.Fail("arg", std::string("expected a number, true/false or text, got ") + j.type_name());
    }
}

AnimState ReadState(JsonFields& top, const std::string& sheet, const std::string& name, const json& j,
                    const SpriteLookup& sprites) {
    JsonFields f(j, top.place(), "states." + name + ".");
    AnimState s;
    s.name = name;
    const json& frames = f.Array("frames");
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const std::string key = "frames[" + std::to_string(i) + "]";
        if (!frames[i].is_string()) f.Fail(key, "expected a frame name");
        std::string frame = frames[i].get<std::string>();
        // A bare name belongs to the file's own sheet: with sheet "hero", "run1" becomes
        // "hero#run1". A name that already has a '#' is kept, so one state can mix frames from
        // several sheets.
        if (frame.find('#') == std::string::npos) {
            if (sheet.empty()) f.Fail(key, "names no sheet, and the file has no \"sheet\"");
            frame = sheet + "#" + frame;
        }
        std::string error;
        SpriteRef sprite = sprites(frame, error);
        if (!sprite) f.Fail(key, error);
        s.frames.push_back(std::move(sprite));
    }
    // Must come before the events: their range check and its message count on at least one frame,
    // as size() - 1 would wrap around on an empty list.
    if (s.frames.empty()) f.Fail("frames", "a state needs at least one frame");
    // Without an "fps" key the state keeps the default that AnimState gives it, and the check
    // below covers that value too.
    s.fps = static_cast<float>(f.Number("fps", s.fps));
    if (s.fps <= 0) f.Fail("fps", "must be greater than 0");
    s.loop = f.Bool("loop", s.loop);
    const json& events = f.Array("events");
    for (std::size_t i = 0; i < events.size(); ++i) {
        JsonFields e(events[i], top.place(), "states." + name + ".events[" + std::to_string(i) + "].");
        AnimEvent ev;
        ev.frame = e.Int("frame", 0);
        // Frames count from 0, so a state with three frames accepts events on 0, 1 and 2.
        if (ev.frame < 0 || ev.frame >= static_cast<int>(s.frames.size()))
            e.Fail("frame", "the state has frames 0 to " + std::to_string(s.frames.size() - 1));
        ev.call = e.String("call");
        if (ev.call.empty()) e.Fail("call", "missing");
        if (const json* arg = e.Find("arg")) ev.arg = ReadArg(e, *arg);
        e.RejectOthers();
        s.events.push_back(std::move(ev));
    }
    f.RejectOthers();
    return s;
}

// Reads one test of a transition and checks that it suits the parameter's type: "greater" and
// "less" go with floats, true or false with bools, and "trigger" with triggers.
AnimCondition ReadCondition(JsonFields& c, const AnimationData& a) {
    AnimCondition out;
    out.param = c.String("param");
    const AnimParam* p = FindParam(a, out.param);
    if (!p) c.Fail("param", "no parameter \"" + out.param + "\"");
    const json* greater = c.Find("greater");
    const json* less = c.Find("less");
    const json* is = c.Find("is");
    // Adds up how many of the three keys are present. None gives 0, and "greater" together with
    // "less" gives 2; both are refused. Past this point, if neither "greater" nor "less" is set,
    // "is" cannot be null.
    if ((greater != nullptr) + (less != nullptr) + (is != nullptr) != 1)
        c.Fail("param", "a condition needs exactly one of \"greater\", \"less\" or \"is\"");
    if (greater || less) {
        if (p->type != AnimParamType::Float) c.Fail(greater ? "greater" : "less", "compares only float parameters");
        out.test = greater ? AnimTest::Greater : AnimTest::Less;
        out.value = static_cast<float>(c.Number(greater ? "greater" : "less", 0));
    } else if (is->is_boolean()) {
        if (p->type != AnimParamType::Bool) c.Fail("is", "true/false tests only bool parameters");
        out.test = is->get<bool>() ? AnimTest::IsTrue : AnimTest::IsFalse;
    } else if (*is == "trigger") {
        if (p->type != AnimParamType::Trigger) c.Fail("is", "\"trigger\" tests only trigger parameters");
        out.test = AnimTest::Trigger;
    } else {
        c.Fail("is", "expected true, false or \"trigger\"");
    }
    c.RejectOthers();
    return out;
}

void ReadTransitions(JsonFields& top, AnimationData& a) {
    const json& list = top.Array("transitions");
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string prefix = "transitions[" + std::to_string(i) + "].";
        JsonFields t(list[i], top.place(), prefix);
        AnimTransition tr;
        const std::string from = t.String("from", "any");
        // -1 stands for any state, and it is also below 0 when stateIndex finds nothing. The next
        // line tells the two apart by the name, so a state that is itself called "any" cannot be
        // singled out here.
        tr.from = from == "any" ? -1 : a.stateIndex(from);
        if (tr.from < 0 && from != "any") t.Fail("from", "no state \"" + from + "\"");
        const std::string to = t.String("to");
        tr.to = a.stateIndex(to);
        if (tr.to < 0) t.Fail("to", "no state \"" + to + "\"");
        tr.atEnd = t.Bool("atEnd", false);
        const json& when = t.Array("when");
        for (std::size_t k = 0; k < when.size(); ++k) {
            JsonFields c(when[k], top.place(), prefix + "when[" + std::to_string(k) + "].");
            tr.when.push_back(ReadCondition(c, a));
        }
        // With neither a condition nor "atEnd" nothing would say when to leave the state. Having
        // both is allowed.
        if (tr.when.empty() && !tr.atEnd) t.Fail("when", "a transition needs a condition or \"atEnd\"");
        t.RejectOthers();
        a.transitions.push_back(std::move(tr));
    }
}

}  // namespace

AnimationData ReadAnimation(const std::string& path, const std::string& text, const SpriteLookup& sprites) {
    const json root = ParseJson(path, text);
    JsonFields top(root, FilePlace(path));
    AnimationData out;
    out.path = path;
    const std::string sheet = top.String("sheet");
    ReadParameters(top, out);
    // nlohmann::json keeps object keys sorted, so states are numbered by name and not by their
    // place in the file: "run" written before "idle" still gets index 1.
    for (const auto& [name, j] : top.Object("states").items())
        out.states.push_back(ReadState(top, sheet, name, j, sprites));
    if (out.states.empty()) top.Fail("states", "a state machine needs at least one state");
    const std::string initial = top.String("initial");
    // A sole state is the obvious start and gets index 0. With several, the sorted order says
    // nothing about which comes first, so the file has to name one.
    if (initial.empty() && out.states.size() > 1) top.Fail("initial", "missing (the file has several states)");
    out.initial = initial.empty() ? 0 : out.stateIndex(initial);
    if (out.initial < 0) top.Fail("initial", "no state \"" + initial + "\"");
    ReadTransitions(top, out);
    top.RejectOthers();
    return out;
}

}  // namespace lumbre::data
