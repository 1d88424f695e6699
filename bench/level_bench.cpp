// What a whole Nivel1 frame costs (input, physics, updates, routines and, when drawn, rendering
// with SDL's software renderer on the dummy video driver): with 1×, 10× and 100× the level's
// templated objects (coins, hearts, spikes, clouds, ...; each copy laid over the level a little
// to the right of the one before), and with 100 walkers on its ground near the heroine (on
// screen, ten piles of ten) or far from her (off screen, in a row).

#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "backends/sdl/SdlPresenter.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

constexpr int kWarmUpFrames = 60;
constexpr float kCopyShiftUnits = 0.37f;  // each copy of the level's objects sits this far right of the last
constexpr int kWalkers = 100;
struct WalkerLayout {
    float fromUnits;     // right of the heroine
    float spacingUnits;  // between columns
    int rows;            // walkers dropped onto each other
};
constexpr WalkerLayout kNear{4, 1.6f, 10};  // on screen
constexpr WalkerLayout kFar{60, 1.2f, 1};   // beyond the camera's view
constexpr float kDropUnits = 1.5f, kRowUnits = 1.2f;  // the lowest walkers start above the heroine's feet

struct Placed {
    std::string prefab;
    Vec3 position;
};

// The level's objects that come from templates, where the map puts them (near enough: tile
// objects by their centre).
std::vector<Placed> TemplatedObjects(const std::filesystem::path& map) {
    std::ifstream in(map);
    const nlohmann::json level = nlohmann::json::parse(in);
    const double tileW = level["tilewidth"], tileH = level["tileheight"], rows = level["height"];
    std::vector<Placed> out;
    for (const auto& layer : level["layers"])
        if (layer.value("type", "") == "objectgroup")
            for (const auto& o : layer["objects"]) {
                const std::string prefab = o.value("type", o.value("class", ""));
                if (prefab.rfind("prefabs/", 0) != 0) continue;
                const double x = o.value("x", 0.0) + o.value("width", 0.0) / 2;
                const double y = o.value("y", 0.0) - (o.contains("gid") ? o.value("height", 0.0) / 2 : 0.0);
                out.push_back({prefab, {float(x / tileW), float(rows - y / tileH), 0}});
            }
    return out;
}

class Nivel1 {
public:
    explicit Nivel1(bool drawn) : catalog_(LUMBRE_SOURCE_ASSETS, h_.engine().registry()) {
        if (drawn) {
            SdlPresenterOptions options;
            options.headless = true;  // dummy video driver, software renderer, a frame drawn every frame
            if (auto presenter = CreateSdlPresenter(h_.engine(), options)) h_.engine().setPresenter(std::move(presenter));
        }
        loaded_ = h_.LoadScene("Nivel1");
    }
    bool ok(benchmark::State& state) const {
        if (!loaded_) state.SkipWithError("Nivel1 does not load");
        return loaded_;
    }
    // `copies` more of every templated object, each a little right of the last.
    void CopyObjects(int copies) {
        for (const Placed& p : TemplatedObjects(std::filesystem::path(LUMBRE_SOURCE_ASSETS) / "levels/Nivel1.tmj")) {
            const Prefab prefab = Template(p.prefab);
            for (int i = 1; i <= copies; ++i)
                h_.engine().Instantiate(prefab, p.position + Vec3{kCopyShiftUnits * float(i), 0, 0});
        }
    }
    // Walkers right of the heroine, dropped onto the ground in columns.
    void AddWalkers(const WalkerLayout& layout) {
        const GameObject* heroine = h_.engine().FindWithTag("Player");
        if (!heroine) return;
        const Prefab walker = Template("prefabs/walker");
        for (int i = 0; i < kWalkers; ++i) {
            const int column = i / layout.rows, row = i % layout.rows;
            const Vec3 offset{layout.fromUnits + layout.spacingUnits * float(column), kDropUnits + kRowUnits * float(row), 0};
            h_.engine().Instantiate(walker, heroine->position() + offset);
        }
    }
    void Run(benchmark::State& state) {
        h_.RunFrames(kWarmUpFrames);
        const std::size_t scenes = h_.engine().sceneHistory().size();
        for (auto _ : state) h_.RunFrames(1);
        if (h_.engine().sceneHistory().size() != scenes) state.SkipWithError("the level reloaded while measured");
        state.counters["objects"] = static_cast<double>(h_.engine().AllObjects().size());
    }

private:
    Prefab Template(const std::string& path) {
        std::string error;
        return catalog_.Template(path, error);
    }

    test::Harness h_;
    data::AssetCatalog catalog_;
    bool loaded_ = false;
};

void Objects(benchmark::State& state, bool drawn) {
    Nivel1 level(drawn);
    if (!level.ok(state)) return;
    level.CopyObjects(static_cast<int>(state.range(0)) - 1);
    level.Run(state);
}

void Walkers(benchmark::State& state, bool drawn, const WalkerLayout& layout) {
    Nivel1 level(drawn);
    if (!level.ok(state)) return;
    level.AddWalkers(layout);
    level.Run(state);
}

void BM_Nivel1FrameHeadless(benchmark::State& state) { Objects(state, false); }
void BM_Nivel1FrameDrawn(benchmark::State& state) { Objects(state, true); }
void BM_Nivel1WalkersNearHeadless(benchmark::State& state) { Walkers(state, false, kNear); }
void BM_Nivel1WalkersFarHeadless(benchmark::State& state) { Walkers(state, false, kFar); }
void BM_Nivel1WalkersNearDrawn(benchmark::State& state) { Walkers(state, true, kNear); }
BENCHMARK(BM_Nivel1FrameHeadless)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nivel1FrameDrawn)->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nivel1WalkersNearHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nivel1WalkersFarHeadless)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Nivel1WalkersNearDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lumbre
