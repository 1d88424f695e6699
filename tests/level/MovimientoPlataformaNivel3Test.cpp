// The guided platform of the third level glides every frame towards wherever its target is, at
// `velocidad` units per second of frame time, stops on it, follows it when it moves and never
// goes back to where it started.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "core/TinyLevel.hpp"
#include "level/MovimientoPlataformaNivel3.hpp"
#include "platform/World.hpp"

namespace lumbre::test {
namespace {

// Builds the platform as a kinematic body with its target already set, so that tests can step it
// frame by frame and compare positions. One group measures a full trip to a fixed target at
// several speeds and frame lengths. The others move the target between frames, leave it out, or
// destroy it on the way. Passing 0 as the speed keeps the component's own default, and a null
// target leaves it unset.
struct Guiada {
    Guiada(Harness& h, Vec3 at, GameObject* objetivo, float velocidad = 0) {
        objeto = &Armar(h, "PlataformaGuiada", at, [&](GameObject& o) {
            o.setTag("Plataform");
            o.AddComponent<Body>().type = BodyType::Kinematic;
            o.AddComponent<BoxCollider>().size = {3, 0.5f};
            movimiento = &o.AddComponent<MovimientoPlataformaNivel3>();
            if (velocidad > 0) movimiento->velocidad = velocidad;
            if (objetivo) movimiento->target.reset(objetivo);
        });
    }
    Vec3 Posicion() const { return objeto->position(); }
    GameObject* objeto = nullptr;
    MovimientoPlataformaNivel3* movimiento = nullptr;
};

float Distancia(Vec3 a, Vec3 b) { return (a - b).length(); }

struct Viaje {
    const char* name;
    float velocidad;  // 0 = the default
    double frame;     // seconds
};

void PrintTo(const Viaje& v, std::ostream* os) {
    *os << v.name << ": " << (v.velocidad > 0 ? v.velocidad : 1.5f) << " units/s, frames of " << v.frame << " s";
}

class MovimientoPlataformaNivel3Viaje : public ::testing::TestWithParam<Viaje> {};

TEST_P(MovimientoPlataformaNivel3Viaje, GlidesStraightToTheTargetAndStaysThere) {
    const Viaje v = GetParam();
    Harness h;
    constexpr Vec3 kDesde{0, 2, 0};
    // The offsets 3 and 4 form a right triangle with a hypotenuse of exactly 5, which makes the
    // travel time easy to derive: 5 / 4 = 1.25 s for the fast case.
    constexpr Vec3 kHasta{3, 6, 0};  // 5 units away
    GameObject& objetivo = h.Create("Objetivo", kHasta);
    Guiada g(h, kDesde, &objetivo, v.velocidad);
    const float velocidad = g.movimiento->velocidad;
    if (v.velocidad == 0) {
        EXPECT_FLOAT_EQ(velocidad, 1.5f);
    }
    const double viaje = 5.0 / velocidad;

    Vec3 antes = kDesde;
    int frames = 0;
    // The loop stops two frames before the expected arrival because the last step is usually
    // shorter than a full one and would fail the check on the step length.
    while (h.engine().time().time < viaje - 2 * v.frame) {
        h.RunFrames(1, v.frame);
        ++frames;
        const Vec3 p = g.Posicion();
        // On the straight line, distance covered plus distance left is always 5; any detour makes
        // the sum larger.
        const float recorrido = Distancia(p, kDesde);
        ASSERT_NEAR(Distancia(p, kHasta), 5.0f - recorrido, 1e-4f) << "off the straight line, frame " << frames;
        ASSERT_NEAR(Distancia(p, antes), velocidad * static_cast<float>(v.frame), 1e-4f) << "frame " << frames;
        antes = p;
    }
    EXPECT_NEAR(Distancia(g.Posicion(), kDesde), velocidad * static_cast<float>(frames * v.frame), 1e-3f);

    // Four frames cover the two held back above and leave a margin for rounding.
    h.RunFrames(4, v.frame);
    EXPECT_EQ(g.Posicion(), kHasta);
    h.RunSeconds(10);
    EXPECT_EQ(g.Posicion(), kHasta) << "it never goes back";
    EXPECT_EQ(objetivo.position(), kHasta) << "the target is only followed, never moved";
}

INSTANTIATE_TEST_SUITE_P(MovimientoPlataformaNivel3, MovimientoPlataformaNivel3Viaje,
                         ::testing::Values(Viaje{"DefaultSpeed", 0, 1.0 / 60}, Viaje{"Fast", 4, 1.0 / 60},
                                           Viaje{"SlowFrames", 2, 1.0 / 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MovimientoPlataformaNivel3, ChasesAMovingTargetAtItsOwnSpeedAndThenRidesWithIt) {
    Harness h;
    GameObject& objetivo = h.Create("Objetivo", {4, 2, 0});
    Guiada g(h, {0, 2, 0}, &objetivo, 2.0f);
    constexpr float kFrame = 1.0f / 60;
    h.RunFrames(1);

    // Running away faster than the platform: the gap grows, the platform keeps its own pace.
    for (int i = 0; i < 60; ++i) {
        // The target moves before the frame runs, so the platform steers towards its new place in
        // that same frame.
        const Vec3 antes = g.Posicion();
        objetivo.Translate({3.0f * kFrame, 0, 0});
        h.RunFrames(1);
        ASSERT_NEAR(Distancia(g.Posicion(), antes), 2.0f * kFrame, 1e-4f) << "frame " << i;
        ASSERT_NEAR(g.Posicion().y, 2.0f, 1e-5f);
    }
    // Over 60 frames the target covers 3 units and the platform 2, so the gap of 4 grows to about
    // 5. The single frame run beforehand took about 0.033 off it, which the tolerance of 0.05
    // allows for.
    EXPECT_NEAR(objetivo.position().x - g.Posicion().x, 4.0f + 1.0f, 0.05f);

    // Turning upwards and slowing down to 1 unit/s: the platform cuts the corner and catches it.
    bool alcanzado = false;
    // The limit of 720 frames, or 12 s, ends the loop if the platform never catches up. At 2
    // units/s against 1 it needs far less.
    for (int i = 0; i < 60 * 12 && !alcanzado; ++i) {
        objetivo.Translate({0, 1.0f * kFrame, 0});
        h.RunFrames(1);
        alcanzado = g.Posicion() == objetivo.position();
    }
    ASSERT_TRUE(alcanzado);
    for (int i = 0; i < 120; ++i) {  // then it stays on the target wherever it goes
        // The target now moves at about 1.12 units/s, still below the platform's 2, so the
        // platform can reach it again in every frame.
        objetivo.Translate({-0.5f * kFrame, 1.0f * kFrame, 0});
        h.RunFrames(1);
        ASSERT_EQ(g.Posicion(), objetivo.position()) << "frame " << i;
    }
}

TEST(MovimientoPlataformaNivel3, WithoutTargetItStaysPut) {
    Harness h;
    Guiada g(h, {1, 2, 0}, nullptr);
    h.RunSeconds(2);
    EXPECT_EQ(g.Posicion(), (Vec3{1, 2, 0}));
}

TEST(MovimientoPlataformaNivel3, StopsWhereItIsWhenItsTargetGoes) {
    Harness h;
    GameObject& objetivo = h.Create("Objetivo", {6, 2, 0});
    Guiada g(h, {0, 2, 0}, &objetivo, 2.0f);
    h.RunSeconds(1);
    h.engine().Destroy(objetivo);
    // One frame runs after the removal before the resting place is read, so the later comparison
    // starts from a platform that has already lost its target. After 1 s at 2 units/s it should be
    // near x 2.
    h.RunFrames(1);
    const Vec3 quedo = g.Posicion();
    EXPECT_GT(quedo.x, 1.5f);
    EXPECT_LT(quedo.x, 2.5f);
    h.RunSeconds(2);
    EXPECT_EQ(g.Posicion(), quedo);
}

}  // namespace
}  // namespace lumbre::test
