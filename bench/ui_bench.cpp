// What laying out Nivel1's interface (its HUD, pause button and touch controls) costs, laid out
// from scratch and kept between frames while nothing in it changes, as focus and drawing see it.

#include <benchmark/benchmark.h>

#include "engine/presentation/UiLayoutCache.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

constexpr int kWarmUpFrames = 60;

void InterfaceLayout(benchmark::State& state, bool kept) {
    test::Harness h;
    if (!h.LoadScene("Nivel1")) {
        state.SkipWithError("Nivel1 does not load");
        return;
    }
    h.RunFrames(kWarmUpFrames);
    for (auto _ : state) {
        if (kept) {
            benchmark::DoNotOptimize(h.engine().uiLayout().data());
        } else {
            engine::UiLayoutCache fresh;
            benchmark::DoNotOptimize(fresh.Get(h.engine()).data());
        }
    }
    state.counters["elements"] = static_cast<double>(h.engine().uiLayout().size());
}

void BM_Nivel1InterfaceLayoutFromScratch(benchmark::State& state) { InterfaceLayout(state, false); }
void BM_Nivel1InterfaceLayoutKept(benchmark::State& state) { InterfaceLayout(state, true); }
BENCHMARK(BM_Nivel1InterfaceLayoutFromScratch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nivel1InterfaceLayoutKept)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumbre
