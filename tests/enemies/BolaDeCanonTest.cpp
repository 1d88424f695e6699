// The cannon ball flies along its own x axis at its speed; the shipped cannons' balls fly away
// from their muzzles and hurt the heroine on the way, once: the ball that struck her is spent and
// cannot catch her again as she lands from the knock-back.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>

#include "core/TinyLevel.hpp"
#include "enemies/BolaDeCanon.hpp"
#include "engine/data/AssetCatalog.hpp"

namespace lumbre::test {
namespace {

struct Vuelo {
    const char* name;
    float rotacion, velocidad;
};

void PrintTo(const Vuelo& v, std::ostream* os) {
    *os << v.name << ": turned " << v.rotacion << " degrees, speed " << v.velocidad;
}

class BolaDeCanonVuelo : public ::testing::TestWithParam<Vuelo> {};

TEST_P(BolaDeCanonVuelo, MovesAlongItsOwnXAxis) {
    const Vuelo v = GetParam();
    Harness h;
    constexpr Vec3 kSalida{1, 2, 0};
    GameObject& o = h.Create("Bola", kSalida);
    o.setRotation(v.rotacion);
    o.AddComponent<BolaDeCanon>().velocidad = v.velocidad;

    h.RunFrames(60);
    const float recorrido = v.velocidad * static_cast<float>(60 * Harness::kFrameSeconds);
    const float rad = v.rotacion * std::numbers::pi_v<float> / 180.0f;
    EXPECT_NEAR(o.position().x, kSalida.x + recorrido * std::cos(rad), 1e-3f);
    EXPECT_NEAR(o.position().y, kSalida.y + recorrido * std::sin(rad), 1e-3f);

    h.engine().setTimeScale(0);  // paused: frame ticks go on with no time, the ball stays
    const Vec3 quieta = o.position();
    h.RunFrames(30);
    EXPECT_EQ(o.position(), quieta);
}

INSTANTIATE_TEST_SUITE_P(Axes, BolaDeCanonVuelo,
                         ::testing::Values(Vuelo{"UnturnedFliesRight", 0, 3}, Vuelo{"NegativeSpeedFliesLeft", 0, -3},
                                           Vuelo{"TurnedAQuarterFliesUp", 90, 3},
                                           Vuelo{"TurnedHalfFliesLeft", 180, 3},
                                           Vuelo{"TurnedOnTheDiagonal", -45, 5}),
                         [](const auto& info) { return std::string(info.param.name); });

struct CanonEnviado {
    const char* name;
    const char* plantilla;
    float lado;  // the heroine stands this way from the cannon
};

void PrintTo(const CanonEnviado& c, std::ostream* os) { *os << c.name << ": " << c.plantilla; }

class BolaDeCanonEnviada : public ::testing::TestWithParam<CanonEnviado> {};

TEST_P(BolaDeCanonEnviada, ShippedBallFliesAwayFromTheMuzzleAndHurtsTheHeroine) {
    const CanonEnviado c = GetParam();
    Harness h;
    TinyLevel nivel(h, {6 + 4 * c.lado, 0.05f, 0});
    data::AssetCatalog catalogo(LUMBRE_SOURCE_ASSETS, h.engine().registry());
    std::string error;
    const Prefab plantilla = catalogo.Template(c.plantilla, error);
    ASSERT_TRUE(plantilla) << error;
    ASSERT_NE(h.engine().Instantiate(plantilla, {6, 0, 0}), nullptr);

    h.RunSeconds(1.6);  // the first shot
    Ref<GameObject> bola = h.engine().Find("BolaDeCanon");
    ASSERT_TRUE(bola);
    const float salida = bola->position().x;
    EXPECT_GT((salida - 6) * c.lado, 0.0f);  // the muzzle faces the heroine
    h.RunSeconds(0.2);
    EXPECT_GT((bola->position().x - salida) * c.lado, 0.0f);

    h.RunSeconds(0.5);
    EXPECT_LT(nivel.master->hp, nivel.master->maxHp);
    const float golpeada = nivel.master->hp;
    EXPECT_FALSE(bola && bola->activeInHierarchy()) << "the ball flies on after striking her";
    h.RunSeconds(0.5);  // when she lands from the knock-back, before the next ball reaches her
    EXPECT_FLOAT_EQ(nivel.master->hp, golpeada) << "one ball hurt her twice";
}

INSTANTIATE_TEST_SUITE_P(Templates, BolaDeCanonEnviada,
                         ::testing::Values(CanonEnviado{"FacingRight", "prefabs/canon.json", 1},
                                           CanonEnviado{"FacingLeft", "prefabs/canon_izquierda.json", -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre::test
