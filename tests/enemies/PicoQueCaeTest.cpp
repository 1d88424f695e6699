// The spike dropper: after its delay one upside-down spike every quarter second of game time at
// its spawn point, each removed after its lifetime, so the number alive levels off; the same at
// any frame rate and nothing piling up while paused; the shipped dropper hurts.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/TinyLevel.hpp"
#include "enemies/PicoQueCae.hpp"
#include "engine/Engine.hpp"
#include "engine/data/AssetCatalog.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kLugarDropper{4, 6, 0};
constexpr Vec3 kSalidaLocal{0, -0.5f, 0};

struct Dropper {
    GameObject* salida = nullptr;
    PicoQueCae* dropper = nullptr;
};

// The spawn point is a child of the dropper, so it starts at (4, 5.5, 0). The two times are the
// delay before the first spike and the lifetime of each spike, both in seconds; a long lifetime
// such as 100 keeps removals out of tests that count drops.
Dropper PonerDropper(Harness& h, float iniciandoPicos, float destruyendoPicos) {
    Dropper d;
    Armar(h, "PicoQueCae", kLugarDropper, [&](GameObject& o) {
        d.salida = &h.Create("Salida", kLugarDropper + kSalidaLocal, &o);
        d.dropper = &o.AddComponent<PicoQueCae>();
        d.dropper->pico = PlantillaVacia("Pico");
        d.dropper->puntoInicio.reset(d.salida);
        d.dropper->iniciandoPicos = iniciandoPicos;
        d.dropper->destruyendoPicos = destruyendoPicos;
    });
    return d;
}

// Only root objects named exactly "Pico" count, so the dropper and its "Salida" child are left
// out, and a spike parented to another object would be missed.
std::vector<GameObject*> Picos(Harness& h) {
    std::vector<GameObject*> picos = h.engine().Roots();
    std::erase_if(picos, [](GameObject* o) { return o->name() != "Pico"; });
    return picos;
}

constexpr double kEntrePicos = 0.25;  // seconds of game time between two spikes

TEST(PicoQueCae, AfterItsDelayOneSpikeComesEveryQuarterSecond) {
    Harness h;
    PonerDropper(h, 2, 100);
    int frames = 0;
    // The cap of 200 frames turns a dropper that never drops into a failed check instead of an
    // endless loop.
    while (Picos(h).empty() && frames < 200) {
        h.RunFrames(1);
        ++frames;
    }
    EXPECT_NEAR(frames * Harness::kFrameSeconds, 2.0, 2.5 * Harness::kFrameSeconds);
    EXPECT_EQ(Picos(h).size(), 1u);
    h.RunSeconds(1.0 - Harness::kFrameSeconds);
    // The first spike plus four more at quarter-second steps over the next second.
    EXPECT_EQ(Picos(h).size(), 5u);
}

class PicoQueCaeFps : public ::testing::TestWithParam<int> {};

// The same spikes at any frame rate, and none piling up while the game is paused.
TEST_P(PicoQueCaeFps, DropsAsManySpikesAtAnyFrameRateAndNoneWhilePaused) {
    Harness h;
    PonerDropper(h, 1, 100);
    const double frame = 1.0 / GetParam();
    // Rounds to whole frames, so 3.1 s is 93 frames at 30 fps and 446 at 144 fps. The extra 0.1 s
    // keeps the count clear of the spike due at 3 s.
    const auto correr = [&](double segundos) { h.RunFrames(static_cast<int>(std::lround(segundos / frame)), frame); };
    correr(3.1);
    EXPECT_EQ(Picos(h).size(), 9u);  // from 1 s to 3 s, one every quarter second, both ends in
    const std::size_t corridas = h.engine().scheduler().liveRuns();
    h.engine().setTimeScale(0);
    correr(10.0);
    // Counting runs as well as spikes catches drops queued during the pause, which would otherwise
    // all fall once time moves again.
    EXPECT_EQ(h.engine().scheduler().liveRuns(), corridas);
    h.engine().setTimeScale(1);
    correr(1.0);
    // Game time is now about 4.1 s: the nine from before plus those of 3.25, 3.5, 3.75 and 4 s.
    EXPECT_EQ(Picos(h).size(), 13u);
}

INSTANTIATE_TEST_SUITE_P(FramesASecond, PicoQueCaeFps, ::testing::Values(30, 60, 144),
                         [](const auto& info) { return std::to_string(info.param) + "fps"; });

TEST(PicoQueCae, SpikesAreUpsideDownWhereTheSpawnPointIsWhenTheyAppear) {
    Harness h;
    Dropper d = PonerDropper(h, 0.5f, 100);
    h.RunSeconds(0.3);
    d.salida->setPosition({9, 3, 0});  // runs already waiting use the point's place at creation
    h.RunSeconds(0.3);
    const std::vector<GameObject*> picos = Picos(h);
    ASSERT_FALSE(picos.empty());
    for (const GameObject* pico : picos) {
        EXPECT_EQ(pico->position(), (Vec3{9, 3, 0}));
        // Adding a full turn before the remainder makes -180 and 180 compare equal.
        EXPECT_FLOAT_EQ(std::fmod(pico->rotation() + 360.0f, 360.0f), 180.0f);
    }
}

TEST(PicoQueCae, EachSpikeGoesAfterItsLifetimeSoTheCountLevelsOff) {
    Harness h;
    PonerDropper(h, 1, 0.5f);
    h.RunSeconds(1.05);
    ASSERT_FALSE(Picos(h).empty());
    // The reference turns false once its spike is destroyed, so it can be tested after the
    // removal, when a plain pointer would dangle. Born at about 1 s with 0.5 s to live, the spike
    // is still there at 1.45 s and gone by 1.65 s.
    Ref<GameObject> primero(Picos(h).front());
    h.RunSeconds(0.4);
    EXPECT_TRUE(primero);
    h.RunSeconds(0.2);
    EXPECT_FALSE(primero);

    h.RunSeconds(2);
    const int vivos = static_cast<int>(Picos(h).size());
    EXPECT_NEAR(vivos, 0.5 / kEntrePicos, 1);
    h.RunSeconds(1);
    // One second is four whole drop intervals, so the count is taken at the same point of the
    // cycle and must match exactly.
    EXPECT_EQ(static_cast<int>(Picos(h).size()), vivos);
}

TEST(PicoQueCae, SwitchedOffItSchedulesNoMoreSpikes) {
    Harness h;
    Dropper d = PonerDropper(h, 1, 0.5f);
    h.RunSeconds(0.5);
    // Switched off at 0.5 s, before the first spike is due at 1 s. Drops already waiting may still
    // come, so the test allows up to three alive at once (0.5 / 0.25 + 1) and asks only that none
    // remain at the end.
    d.dropper->setEnabled(false);
    std::size_t masVivos = 0;
    for (int frame = 0; frame < 300; ++frame) {
        h.RunFrames(1);
        masVivos = std::max(masVivos, Picos(h).size());
    }
    EXPECT_LE(masVivos, static_cast<std::size_t>(0.5 / kEntrePicos) + 1);
    EXPECT_TRUE(Picos(h).empty());
}

TEST(PicoQueCae, WithoutSpikeOrSpawnPointItSaysSoAndDropsNothing) {
    Harness h;
    Dropper d = PonerDropper(h, 0.2f, 1);
    d.dropper->pico = {};
    h.RunSeconds(1);
    EXPECT_TRUE(Picos(h).empty());
    // After the 0.2 s delay this second has room for four drops, yet the message must be logged
    // just once.
    EXPECT_EQ(std::count(h.log().lines().begin(), h.log().lines().end(),
                         "PicoQueCae: a 'PicoQueCae' le falta pico o puntoInicio"),
              1);
}

TEST(PicoQueCae, ShippedDropperRainsFallingSpikesThatHurt) {
    Harness h;
    // The level is set at the dropper's own x, so spikes falling straight down can cost the hp
    // checked at the end.
    TinyLevel nivel(h, {kLugarDropper.x, 0.05f, 0});
    data::AssetCatalog catalogo(LUMBRE_SOURCE_ASSETS, h.engine().registry());
    std::string error;
    const Prefab plantilla = catalogo.Template("prefabs/pico_que_cae.json", error);
    ASSERT_TRUE(plantilla) << error;
    ASSERT_NE(h.engine().Instantiate(plantilla, kLugarDropper), nullptr);

    h.RunSeconds(2.3);
    // The shipped spike has another name than the test template, so Picos would not find it.
    GameObject* pico = h.engine().Find("PicoCae");
    ASSERT_NE(pico, nullptr);
    EXPECT_LT(pico->position().y, kLugarDropper.y - 0.5f);  // it falls
    h.RunSeconds(1);
    EXPECT_LT(nivel.master->hp, nivel.master->maxHp);
}

}  // namespace
}  // namespace lumbre::test
