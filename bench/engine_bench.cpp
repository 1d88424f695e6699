// The frame loop under routine and object churn.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace {

using lumbre::test::Harness;
using lumbre::test::HarnessOptions;

class Sleeper final : public lumbre::Component {
public:
    lumbre::Routine Sleep(float seconds) {
        for (;;) co_await lumbre::WaitSeconds(seconds);
    }
    lumbre::Routine EveryFrame() {
        for (;;) co_await lumbre::NextFrame();
    }
};

void BM_FrameWithWaitingRoutines(benchmark::State& state) {
    Harness h(HarnessOptions::Bare());
    auto& s = h.Create("s").AddComponent<Sleeper>();
    for (int i = 0; i < 10'000; ++i) s.StartRoutine("Sleep", s.Sleep(1e6f));
    for (auto _ : state) h.engine().Frame(16'667);
}
BENCHMARK(BM_FrameWithWaitingRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameResumingRoutines(benchmark::State& state) {
    Harness h(HarnessOptions::Bare());
    auto& s = h.Create("s").AddComponent<Sleeper>();
    for (int i = 0; i < 1'000; ++i) s.StartRoutine("EveryFrame", s.EveryFrame());
    for (auto _ : state) h.engine().Frame(16'667);
}
BENCHMARK(BM_FrameResumingRoutines)->Unit(benchmark::kMicrosecond);

void BM_FrameCreatingAndRemovingObjects(benchmark::State& state) {
    Harness h(HarnessOptions::Bare());
    for (auto _ : state) {
        for (int i = 0; i < 1'000; ++i) h.engine().Destroy(h.Create("tmp"));
        h.engine().Frame(16'667);
    }
}
BENCHMARK(BM_FrameCreatingAndRemovingObjects)->Unit(benchmark::kMicrosecond);

// Looking up an interface rectangle (a class nothing derives from) behind seven other components,
// as the interface layout does for every laid-out object each frame.
void BM_GetComponentOfAFinalClass(benchmark::State& state) {
    Harness h(HarnessOptions::Bare());
    lumbre::GameObject& o = h.Create("o");
    for (int i = 0; i < 7; ++i) o.AddComponent<Sleeper>();
    o.AddComponent<lumbre::UiRect>();
    for (auto _ : state) benchmark::DoNotOptimize(o.GetComponent<lumbre::UiRect>());
}
BENCHMARK(BM_GetComponentOfAFinalClass);

// Removing every object of a crowded scene, newest first (the far end of the engine's lists) or
// oldest first (as a scene change does): the cost per object should not grow much with the number
// of objects.
void RemoveEveryObject(benchmark::State& state, bool newestFirst) {
    const int objects = static_cast<int>(state.range(0));
    std::unique_ptr<Harness> h;
    std::vector<lumbre::GameObject*> made;
    for (auto _ : state) {
        state.PauseTiming();
        h = std::make_unique<Harness>(HarnessOptions::Bare());
        made.clear();
        for (int i = 0; i < objects; ++i) made.push_back(&h->Create("o"));
        state.ResumeTiming();
        if (newestFirst) std::reverse(made.begin(), made.end());
        for (lumbre::GameObject* o : made) h->engine().Destroy(*o);
        h->engine().Frame(16'667);
    }
    state.SetItemsProcessed(state.iterations() * objects);
}
void BM_RemovingEveryObjectNewestFirst(benchmark::State& state) { RemoveEveryObject(state, true); }
void BM_RemovingEveryObjectOldestFirst(benchmark::State& state) { RemoveEveryObject(state, false); }
BENCHMARK(BM_RemovingEveryObjectNewestFirst)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RemovingEveryObjectOldestFirst)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
