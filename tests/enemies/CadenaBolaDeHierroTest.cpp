// The chain ball jumps to its start x at start and is pushed along its own up axis every frame;
// the shipped chain holds it and keeps it swinging.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ostream>

#include "core/TinyLevel.hpp"
#include "enemies/CadenaBolaDeHierro.hpp"
#include "engine/data/AssetCatalog.hpp"

namespace lumbre::test {
namespace {

/// A weightless ball (no gravity) that only the push moves.
CadenaBolaDeHierro& PonerBola(Harness& h, Vec3 at, float rotacion, float fuerza) {
    // The setup callback fills this in, so Armar has to run it before returning or the dereference
    // below hits null. The reference handed back belongs to an object in h and must not outlive
    // it.
    CadenaBolaDeHierro* bola = nullptr;
    Armar(h, "BolaDeHierro", at, [&](GameObject& o) {
        o.setRotation(rotacion);
        Body& body = o.AddComponent<Body>();
        body.gravityScale = 0;
        o.AddComponent<CircleCollider>().isTrigger = true;
        bola = &o.AddComponent<CadenaBolaDeHierro>();
        bola->fuerza = fuerza;
    });
    return *bola;
}

TEST(CadenaBolaDeHierro, JumpsToItsStartXAtStartWhereverItWasPlaced) {
    Harness h;
    GameObject& soporte = h.Create("Soporte", {30, 12, 0});
    GameObject& o = h.Create("BolaDeHierro", {31, 7, 0}, &soporte);
    o.AddComponent<Body>();
    auto& bola = o.AddComponent<CadenaBolaDeHierro>();
    bola.posicionForce = 4;

    h.RunFrames(1);
    EXPECT_EQ(bola.rb2d.get(), o.GetComponent<Body>());
    // The parent sits at (30, 12), so a jump in local coordinates would end at (34, 12, 0).
    // Landing on (4, 0, 0) proves that the jump is in world space and that y is reset to 0 along
    // with x.
    EXPECT_EQ(o.position(), (Vec3{4, 0, 0}));
    EXPECT_EQ(o.parent(), &soporte);
}

// One turn to test, in degrees, counter-clockwise when positive. The name becomes the suffix of
// the generated test, so it must be unique and made of letters and digits.
struct Empuje {
    const char* name;
    float rotacion;
};

void PrintTo(const Empuje& e, std::ostream* os) { *os << e.name << ": turned " << e.rotacion << " degrees"; }

class CadenaBolaDeHierroEmpuje : public ::testing::TestWithParam<Empuje> {};

TEST_P(CadenaBolaDeHierroEmpuje, PushesAlongItsOwnUpAxisInProportionToTheStrength) {
    const Empuje e = GetParam();
    Vec2 velocidades[2];
    for (int i = 0; i < 2; ++i) {
        // Each strength, 10 and then 20, gets a fresh harness, so the second run starts at rest
        // instead of inheriting speed from the first.
        Harness h;
        CadenaBolaDeHierro& bola = PonerBola(h, {0, 5, 0}, e.rotacion, 10.0f * static_cast<float>(i + 1));
        h.RunSeconds(1);
        velocidades[i] = bola.rb2d->velocity();
    }
    const float rad = e.rotacion * std::numbers::pi_v<float> / 180.0f;
    // The up axis (0, 1) turned counter-clockwise by rad: 90 degrees gives (-1, 0), 180 gives (0,
    // -1), and -30 gives about (0.5, 0.87).
    const Vec2 arriba{-std::sin(rad), std::cos(rad)};
    const float rapidez = velocidades[0].length();
    // Fatal on purpose: the next checks divide by this speed to compare direction alone.
    ASSERT_GT(rapidez, 0.0f);
    EXPECT_NEAR(velocidades[0].x / rapidez, arriba.x, 1e-3f);
    EXPECT_NEAR(velocidades[0].y / rapidez, arriba.y, 1e-3f);
    // Both runs last equally long from rest, so twice the strength must give twice the velocity on
    // each axis.
    EXPECT_NEAR(velocidades[1].x, 2 * velocidades[0].x, 1e-4f);
    EXPECT_NEAR(velocidades[1].y, 2 * velocidades[0].y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Turns, CadenaBolaDeHierroEmpuje,
                         ::testing::Values(Empuje{"Upright", 0}, Empuje{"QuarterTurnPushesLeft", 90},
                                           Empuje{"UpsideDownPushesDown", 180}, Empuje{"Tilted", -30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CadenaBolaDeHierro, PausedItIsNotPushed) {
    Harness h;
    CadenaBolaDeHierro& bola = PonerBola(h, {0, 5, 0}, 0, 100);
    h.RunFrames(1);
    h.engine().setTimeScale(0);
    h.RunFrames(30);
    h.engine().setTimeScale(1);
    h.RunFrames(1);  // one step carries whatever was pushed while paused
    const float empujeDeUnFrame = 100 * static_cast<float>(Harness::kFrameSeconds) * 0.02f;  // Δv, 1 kg
    // The running frames before and after the pause may push once each, which stays under 2.5
    // pushes. If the 30 paused frames had piled up their pushes, the speed would be far over the
    // limit.
    EXPECT_LT(bola.rb2d->velocity().length(), 2.5f * empujeDeUnFrame);
}

TEST(CadenaBolaDeHierro, WithoutABodyItOnlyJumps) {
    Harness h;
    GameObject& o = h.Create("BolaDeHierro", {3, 3, 0});
    o.AddComponent<CadenaBolaDeHierro>();
    h.RunFrames(10);
    // No posicionForce is set here, so the -5 is the component's default.
    EXPECT_EQ(o.position(), (Vec3{-5, 0, 0}));
}

TEST(CadenaBolaDeHierro, ShippedChainHoldsTheBallAndKeepsItSwinging) {
    Harness h;
    data::AssetCatalog catalogo(LUMBRE_SOURCE_ASSETS, h.engine().registry());
    std::string error;
    const Prefab plantilla = catalogo.Template("prefabs/cadena_bola.json", error);
    ASSERT_TRUE(plantilla) << error;
    constexpr Vec3 kPivote{26.5f, 10, 0};
    GameObject* cadena = h.engine().Instantiate(plantilla, kPivote);
    ASSERT_NE(cadena, nullptr);
    GameObject* ballObject = h.engine().Find("BolaDeHierro");
    ASSERT_NE(ballObject, nullptr);
    // This must be set before the first frame, because the jump happens at start. The ball goes to
    // (20.5, 0), about 11.7 from the pivot, while the chain is about 4.5 long.
    ballObject->GetComponent<CadenaBolaDeHierro>()->posicionForce = kPivote.x - 6;

    // The jump to y = 0 stretches the chain; it pulls the ball back and lets it swing from there.
    h.RunSeconds(2);
    const float largo = (ballObject->position() - kPivote).length();
    // The extremes start where a first sample can replace them: both sides at the pivot, the
    // farthest distance at 0 and the nearest at 100, well beyond the chain's length.
    float izquierda = kPivote.x, derecha = kPivote.x, lejos = 0, cerca = 100;
    for (int frame = 0; frame < 300; ++frame) {
        h.RunFrames(1);
        const Vec3 p = ballObject->position();
        izquierda = std::min(izquierda, p.x);
        derecha = std::max(derecha, p.x);
        lejos = std::max(lejos, (p - kPivote).length());
        cerca = std::min(cerca, (p - kPivote).length());
    }
    // With a chain of 4.5, reaching 1.5 to each side means a swing of roughly 19 degrees or more
    // both ways, so a ball that has come to rest or hangs to one side fails.
    EXPECT_LT(izquierda, kPivote.x - 1.5f);
    EXPECT_GT(derecha, kPivote.x + 1.5f);
    EXPECT_LT(lejos - cerca, 0.2f) << "the chain stretches";
    EXPECT_NEAR(largo, 4.5f, 0.2f);
}

}  // namespace
}  // namespace lumbre::test
