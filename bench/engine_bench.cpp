// The frame loop under routine and object churn.

#include <benchmark/benchmark.h>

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

}  // namespace
