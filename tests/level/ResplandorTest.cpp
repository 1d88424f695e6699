// The glow near the mirrors: it pulses between 0.12 and 0.4 of alpha, one step per frame tick,
// while the heroine is within the square of half-side 10 around it (bounds included), freezes
// where it was when she leaves and starts again from 0.12 when she comes back.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "core/TinyLevel.hpp"
#include "level/Resplandor.hpp"
#include "platform/SpriteRenderer.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kHeroina{5, 3, 0};
constexpr float kAlfaMinima = 0.12f;
constexpr float kAlfaMaxima = 0.4f;

/// The heroine held still in the air (kinematic), and a glow at `desfase` from her.
struct ConResplandor {
    ConResplandor(Harness& h, TinyLevel& nivel, Vec3 desfase) : nivel(nivel) {
        h.RunFrames(1);  // she starts at the start point
        nivel.playerObject->GetComponent<Body>()->setType(BodyType::Kinematic);
        nivel.Llevar(kHeroina);
        GameObject& o = h.Create("Resplandor", kHeroina - desfase);
        o.AddComponent<SpriteRenderer>().materialColor = {1, 0.9f, 0.5f, 1};
        glow = &o.AddComponent<Resplandor>();
    }
    float alfa() const { return glow->spriteResplandor->materialColor.a; }
    void Alejar() { nivel.Llevar(glow->gameObject().position() + Vec3{30, 0, 0}); }
    void Acercar() { nivel.Llevar(glow->gameObject().position()); }

    TinyLevel& nivel;
    Resplandor* glow = nullptr;
};

struct Alcance {
    Vec3 desfase;  // heroine minus glow
    bool dentro;
};

void PrintTo(const Alcance& a, std::ostream* os) { *os << "dx " << a.desfase.x << " dy " << a.desfase.y; }

class ResplandorAlcance : public ::testing::TestWithParam<Alcance> {};

TEST_P(ResplandorAlcance, TheRangeIsASquareOfHalfSideTenWithItsBoundsIncluded) {
    Harness h;
    TinyLevel nivel(h);
    ConResplandor r(h, nivel, GetParam().desfase);
    h.RunFrames(3);
    EXPECT_EQ(r.glow->encendido, GetParam().dentro);
    if (GetParam().dentro) {
        EXPECT_GT(r.alfa(), kAlfaMinima);
    } else {
        EXPECT_EQ(r.alfa(), 1.0f);  // never touched
    }
}

INSTANTIATE_TEST_SUITE_P(Bordes, ResplandorAlcance,
                         ::testing::Values(Alcance{{10, 10, 0}, true}, Alcance{{-10, -10, 0}, true},
                                           Alcance{{10, -10, 0}, true}, Alcance{{10.01f, 0, 0}, false},
                                           Alcance{{0, 10.01f, 0}, false}, Alcance{{-10.01f, 10, 0}, false}));

TEST(Resplandor, OnePulseRisesToFourTenthsAndFallsBackInHundredFourteenFrames) {
    Harness h;
    TinyLevel nivel(h);
    ConResplandor r(h, nivel, {});
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(r.alfa(), kAlfaMinima);
    h.RunFrames(57);
    EXPECT_FLOAT_EQ(r.alfa(), kAlfaMaxima);
    h.RunFrames(56);
    EXPECT_GT(r.alfa(), kAlfaMinima);
    h.RunFrames(1);
    EXPECT_FLOAT_EQ(r.alfa(), kAlfaMinima);
    h.RunFrames(1);
    EXPECT_GT(r.alfa(), kAlfaMinima);  // and up again
}

TEST(Resplandor, LeavingMidRiseFreezesTheAlphaAndComingBackRestartsAtTheBottom) {
    Harness h;
    TinyLevel nivel(h);
    ConResplandor r(h, nivel, {});
    h.RunFrames(21);
    const float congelada = r.alfa();
    EXPECT_NEAR(congelada, kAlfaMinima + 20 * 0.005f, 1e-4f);

    r.Alejar();
    h.RunFrames(30);
    EXPECT_FALSE(r.glow->encendido);
    EXPECT_EQ(r.alfa(), congelada);

    r.Acercar();
    h.RunFrames(1);
    EXPECT_TRUE(r.glow->encendido);
    EXPECT_FLOAT_EQ(r.alfa(), kAlfaMinima);
}

TEST(Resplandor, AFastGlowBlinksBetweenItsTwoBounds) {
    Harness h;
    TinyLevel nivel(h);
    ConResplandor r(h, nivel, {});
    r.glow->velocidadDeResplandor = 0.3f;
    std::vector<float> vistas;
    for (int i = 0; i < 6; ++i) {
        h.RunFrames(1);
        vistas.push_back(r.alfa());
    }
    const std::vector<float> parpadeo = {kAlfaMinima, kAlfaMaxima, kAlfaMinima,
                                         kAlfaMaxima, kAlfaMinima, kAlfaMaxima};
    EXPECT_EQ(vistas, parpadeo);
}

TEST(Resplandor, ItsStateGoesToTheDebugChannelOnly) {
    Harness h;
    TinyLevel nivel(h);
    ConResplandor r(h, nivel, {});
    h.log().Clear();
    h.RunFrames(10);
    EXPECT_FALSE(h.log().Contains("True"));
    EXPECT_TRUE(h.log().DebugContains("True"));
}

}  // namespace
}  // namespace lumbre::test
