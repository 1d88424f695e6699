/*
 * Each hook adds "id.hook" to a CallLog that several probes can share, so the log shows the order
 * of calls across objects, while Hit and HitBy are operations called by name that only count.
 */
#pragma once
// A component that records which hooks ran, for engine tests.

#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre::test {

struct CallLog {
    std::vector<std::string> calls;
    void Add(const std::string& s) { calls.push_back(s); }
};

class Probe final : public Component {
public:
    CallLog* out = nullptr;
    std::string id;
    int hits = 0;
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void Hit() { ++hits; }
    void HitBy(int n) { hits += n; }
    static void Describe(ClassBuilder<Probe>& c) { c.op("Hit", &Probe::Hit).op("HitBy", &Probe::HitBy); }

private:
    void Note(const char* hook) {
        // A probe without a log is allowed; a log that is set must outlive the probe, since
        // OnDestroy writes to it too.
        if (out) out->Add(id + "." + hook);
    }
};

}  // namespace lumbre::test
