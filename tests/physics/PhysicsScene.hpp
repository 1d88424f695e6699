#pragma once
// Small physics scenes built in code: objects configured before they wake, tile ground made of
// edge chains, and a component that records the trigger and contact events reaching its object.

#include <functional>
#include <string>
#include <vector>

#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {

constexpr double kStep = 0.02;  // one frame of this length runs exactly one physics step

/// Runs `n` physics steps, one frame each.
inline void Steps(Harness& h, int n) { h.RunFrames(n, kStep); }

/// A frame too short for a physics step: only the frame's own work (removals) runs.
inline void FrameWithoutStep(Harness& h) { h.RunFrames(1, 0.001); }

/// An object whose components are configured before they wake (bodies and shapes read their
/// fields then): built inactive, configured, activated. `at` is a world position.
template <class F>
GameObject& Build(Harness& h, std::string name, Vec3 at, F&& configure, GameObject* parent = nullptr) {
    GameObject& o = h.Create(std::move(name), at, parent);
    o.SetActive(false);
    configure(o);
    o.SetActive(true);
    return o;
}

inline Body& AddBody(GameObject& o, BodyType type, float mass = 1.0f, float gravityScale = 1.0f) {
    Body& b = o.AddComponent<Body>();
    b.type = type;
    b.mass = mass;
    b.gravityScale = gravityScale;
    return b;
}

inline BoxCollider& AddBox(GameObject& o, Vec2 size, bool trigger = false) {
    BoxCollider& c = o.AddComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return c;
}

/// Flat tile ground: an edge chain along y = 0 of the object with a vertex at every tile seam,
/// from -halfWidth to +halfWidth, tagged "Ground", with no body (an implicit static one).
inline GameObject& TileGround(Harness& h, float y = 0.0f, int halfWidth = 20) {
    return Build(h, "Suelo", {0, y}, [&](GameObject& o) {
        o.setTag("Ground");
        auto& chain = o.AddComponent<EdgeChainCollider>();
        for (int x = -halfWidth; x <= halfWidth; ++x) chain.points.push_back({static_cast<float>(x), 0.0f});
    });
}

/// A dynamic 1×1 box of mass 1.
inline GameObject& DynamicBox(Harness& h, std::string name, Vec3 at, float gravityScale = 1.0f) {
    return Build(h, std::move(name), at, [&](GameObject& o) {
        AddBody(o, BodyType::Dynamic, 1.0f, gravityScale);
        AddBox(o, {1, 1});
    });
}

/// Counts the events that reach its object and notes each as "<Event> <other object's tag>".
class EventRecorder final : public Component {
public:
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    int contactEnter = 0, contactStay = 0, contactExit = 0;
    std::vector<std::string> notes;
    /// Runs after each event is noted, for handlers that change the world.
    std::function<void(const std::string& event, Collider& other)> react;

    void OnTriggerEnter(Collider& o) override {
        ++triggerEnter;
        Note("TriggerEnter", o);
    }
    void OnTriggerStay(Collider& o) override {
        ++triggerStay;
        Note("TriggerStay", o);
    }
    void OnTriggerExit(Collider& o) override {
        ++triggerExit;
        Note("TriggerExit", o);
    }
    void OnCollisionEnter(Collider& o) override {
        ++contactEnter;
        Note("CollisionEnter", o);
    }
    void OnCollisionStay(Collider& o) override {
        ++contactStay;
        Note("CollisionStay", o);
    }
    void OnCollisionExit(Collider& o) override {
        ++contactExit;
        Note("CollisionExit", o);
    }

    /// The notes without the stays, which repeat every step.
    std::vector<std::string> changes() const {
        std::vector<std::string> out;
        for (const auto& n : notes)
            if (n.find("Stay") == std::string::npos) out.push_back(n);
        return out;
    }

private:
    void Note(const char* event, Collider& other) {
        notes.push_back(std::string(event) + " " + other.gameObject().tag());
        if (react) react(event, other);
    }
};

}  // namespace lumbre::test
