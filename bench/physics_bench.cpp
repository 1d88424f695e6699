// The cost of one physics step: 300 dynamic bodies falling into piles on tile ground, among 50
// trigger areas that count their visitors, stepped 1,000 times. The time per iteration is the
// time per step (write-back, Box2D, read-back and event delivery). The second row flips the scale
// of a bare object before every step, so every shape's placement is checked again: the cost the
// steps of the first row save while no scale changes. The last two rows step 1,000 still trigger
// areas grouped under one object, as a level's coins are, alone and with the group's position
// written again (to the same value) before every step, so every area's pose is looked at again:
// the cost the first of them saves while nothing moves.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "backends/headless/CapturedLog.hpp"
#include "backends/headless/FakeClock.hpp"
#include "backends/headless/MemorySettings.hpp"
#include "backends/headless/RecordingApp.hpp"
#include "engine/Engine.hpp"
#include "engine/Registration.hpp"
#include "engine/SeededRandom.hpp"
#include "platform/Body.hpp"
#include "platform/Collider.hpp"

namespace lumbre {
namespace {

constexpr int kBodies = 300;
constexpr int kTriggers = 50;
constexpr int kSteps = 1000;
constexpr int kColumns = 60;  // bodies fall in piles of kBodies / kColumns
constexpr float kStepSeconds = 0.02f;

class VisitCounter final : public Component {
public:
    int visits = 0;
    void OnTriggerEnter(Collider&) override { ++visits; }
    void OnTriggerStay(Collider&) override { ++visits; }
};

std::unique_ptr<engine::Engine> MakeEngine() {
    engine::Services services;
    services.log = std::make_unique<headless::CapturedLog>();
    services.clock = std::make_unique<headless::FakeClock>();
    services.settings = std::make_unique<headless::MemorySettings>();
    services.app = std::make_unique<headless::RecordingApp>(std::filesystem::temp_directory_path());
    services.random = std::make_unique<engine::SeededRandom>(1);
    engine::EngineOptions options;
    options.headless = true;
    auto e = std::make_unique<engine::Engine>(std::move(services), options);
    register_physics_components(e->mutableRegistry());
    e->setPhysics(engine::CreatePhysicsWorld(*e));
    return e;
}

template <class F>
void Make(engine::Engine& e, std::string name, Vec3 at, F&& configure) {
    GameObject& o = e.CreateObject(std::move(name));
    o.setPosition(at);
    o.SetActive(false);
    configure(o);
    o.SetActive(true);
}

void BuildScene(engine::Engine& e) {
    const float halfWidth = kColumns * 0.75f + 2;
    Make(e, "Suelo", {0, 0}, [&](GameObject& o) {
        auto& ground = o.AddComponent<EdgeChainCollider>();
        ground.points = {{-halfWidth, 10}, {-halfWidth, 0}};
        for (float x = -halfWidth + 1; x < halfWidth; x += 1) ground.points.push_back({x, 0});
        ground.points.push_back({halfWidth, 0});
        ground.points.push_back({halfWidth, 10});
    });
    for (int i = 0; i < kBodies; ++i) {
        const int column = i % kColumns, row = i / kColumns;
        const Vec3 at{(column - kColumns / 2) * 1.5f, 1.0f + row * 1.2f};
        Make(e, "Cuerpo" + std::to_string(i), at, [&](GameObject& o) {
            o.AddComponent<Body>();
            if (i % 2) o.AddComponent<CircleCollider>().radius = 0.4f;
            else o.AddComponent<BoxCollider>().size = {0.8f, 0.8f};
        });
    }
    for (int i = 0; i < kTriggers; ++i) {
        Make(e, "Zona" + std::to_string(i), {(i - kTriggers / 2) * 1.8f, 1.5f}, [](GameObject& o) {
            auto& area = o.AddComponent<BoxCollider>();
            area.size = {1.0f, 3.0f};
            area.isTrigger = true;
            o.AddComponent<VisitCounter>();
        });
    }
}

void BM_PhysicsStep(benchmark::State& state) {
    auto e = MakeEngine();
    BuildScene(*e);
    engine::PhysicsWorld& physics = *e->physics();
    for (auto _ : state) physics.Step(kStepSeconds);
    int visits = 0;
    for (VisitCounter* c : e->ActiveComponents<VisitCounter>()) visits += c->visits;
    state.counters["triggerEvents"] = visits;
}
BENCHMARK(BM_PhysicsStep)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepWhileAScaleChanges(benchmark::State& state) {
    auto e = MakeEngine();
    BuildScene(*e);
    GameObject& flipping = e->CreateObject("Volteo");
    engine::PhysicsWorld& physics = *e->physics();
    for (auto _ : state) {
        flipping.setLocalScale({-flipping.localScale().x, 1, 1});
        physics.Step(kStepSeconds);
    }
}
BENCHMARK(BM_PhysicsStepWhileAScaleChanges)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

constexpr int kStillAreas = 1000;

void StillAreas(benchmark::State& state, bool rewriteGroup) {
    auto e = MakeEngine();
    GameObject& group = e->CreateObject("Objetos");
    for (int i = 0; i < kStillAreas; ++i) {
        GameObject& o = e->CreateObject("Moneda" + std::to_string(i), &group);
        o.SetActive(false);
        o.setLocalPosition({(i % 100) * 1.5f, (i / 100) * 1.5f, 0});
        auto& area = o.AddComponent<BoxCollider>();
        area.size = {0.6f, 0.8f};
        area.isTrigger = true;
        o.SetActive(true);
    }
    engine::PhysicsWorld& physics = *e->physics();
    for (auto _ : state) {
        if (rewriteGroup) group.setLocalPosition(group.localPosition());
        physics.Step(kStepSeconds);
    }
}
void BM_PhysicsStepAmongStillAreas(benchmark::State& state) { StillAreas(state, false); }
void BM_PhysicsStepAmongStillAreasWithTheirGroupRewritten(benchmark::State& state) { StillAreas(state, true); }
BENCHMARK(BM_PhysicsStepAmongStillAreas)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PhysicsStepAmongStillAreasWithTheirGroupRewritten)->Iterations(kSteps)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumbre
