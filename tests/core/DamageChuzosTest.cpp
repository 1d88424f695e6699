// Spikes take health through the level master and knock the heroine back from the spike's x.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/DamageChuzos.hpp"
#include "core/TinyLevel.hpp"
#include "platform/Registry.hpp"

namespace lumbre::test {
namespace {

/// Records the knock-backs that reach the heroine's object.
class EspiaGolpe final : public Component {
public:
    std::vector<float> golpes;
    void EnemyKnockBack(float x) { golpes.push_back(x); }
    // Binding the method under this name is what lets the knock-back message reach the spy;
    // without it the list would stay empty.
    static void Describe(ClassBuilder<EspiaGolpe>& c) { c.op("EnemyKnockBack", &EspiaGolpe::EnemyKnockBack); }
};

// One hit: health before, the spike's damage, and the health and fate expected after it.
struct Pincho {
    const char* name;
    float saludAntes, damage, saludDespues;
    bool muere;
};

void PrintTo(const Pincho& p, std::ostream* os) {
    *os << p.name << ": health " << p.saludAntes << " hit for " << p.damage << " leaves " << p.saludDespues
        << (p.muere ? ", dies" : "");
}

class DamageChuzosToque : public ::testing::TestWithParam<Pincho> {};

TEST_P(DamageChuzosToque, HurtsThenKnocksBack) {
    const Pincho p = GetParam();
    Harness h;
    // The type is registered before the spy is added, so that the engine knows its operations when
    // the message arrives.
    h.engine().mutableRegistry().Add<EspiaGolpe>("EspiaGolpe");
    TinyLevel nivel(h);
    auto& espia = nivel.playerObject->AddComponent<EspiaGolpe>();
    GameObject& pincho = ZonaTrigger(h, "Pinchos", "Untagged", {8, 0.3f, 0}, {1, 0.6f});
    pincho.AddComponent<DamageChuzos>().damage = p.damage;
    h.RunSeconds(0.5);
    nivel.master->hp = p.saludAntes;
    const int vidas = nivel.record->numeroDeVIdas;

    // She stands at 8.2 while the spikes are centred on 8, so the recorded 8.0 proves that the
    // spike's x is sent and not hers.
    nivel.Llevar({8.2f, 0.7f, 0});
    h.RunFrames(3);
    EXPECT_FLOAT_EQ(nivel.master->hp, p.saludDespues);
    EXPECT_EQ(nivel.player->muerto, p.muere);
    EXPECT_EQ(nivel.record->numeroDeVIdas, vidas - (p.muere ? 1 : 0));
    // Three frames of contact give one knock-back: staying inside does not repeat the hit, and a
    // fatal hit still sends it.
    ASSERT_EQ(espia.golpes.size(), 1u);
    EXPECT_FLOAT_EQ(espia.golpes[0], 8.0f);
    if (p.muere) {
        // The death itself writes the save. She touched no checkpoint, so she comes back at the
        // start point with full health.
        EXPECT_TRUE(std::filesystem::exists(h.dataDir() / "save.dat"));
        h.RunSeconds(2.5);
        EXPECT_NEAR(nivel.playerObject->position().x, TinyLevel::kInicio.x, 0.1f);
        EXPECT_FLOAT_EQ(nivel.master->hp, nivel.master->maxHp);
    }
}

// The huge hit of 5 against a health of 1 must end at 0, not at -4.
INSTANTIATE_TEST_SUITE_P(Health, DamageChuzosToque,
                         ::testing::Values(Pincho{"SmallHitAtFullHealth", 1.0f, 0.25f, 0.75f, false},
                                           Pincho{"LastQuarterKills", 0.25f, 0.25f, 0.0f, true},
                                           Pincho{"HugeHitKillsAtFullHealth", 1.0f, 5.0f, 0.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DamageChuzos, EveryNewTouchHurtsAgainAndOthersAreIgnored) {
    Harness h;
    TinyLevel nivel(h);
    GameObject& pincho = ZonaTrigger(h, "Pinchos", "Untagged", {8, 0.3f, 0}, {1, 0.6f});
    pincho.AddComponent<DamageChuzos>().damage = 0.25f;
    Armar(h, "Caja", {8, 3, 0}, [](GameObject& o) {
        o.AddComponent<Body>();
        o.AddComponent<BoxCollider>();
    });
    h.RunSeconds(1.0);  // the box falls on the spikes
    EXPECT_FLOAT_EQ(nivel.master->hp, 1.0f);

    // Leaving the zone between touches is what makes the second one count: 1 - 0.25 - 0.25 = 0.5.
    for (int toque = 0; toque < 2; ++toque) {
        nivel.Llevar({8, 0.7f, 0});
        h.RunFrames(3);
        nivel.Llevar({3, 0.7f, 0});
        h.RunFrames(3);
    }
    EXPECT_FLOAT_EQ(nivel.master->hp, 0.5f);
}

}  // namespace
}  // namespace lumbre::test
