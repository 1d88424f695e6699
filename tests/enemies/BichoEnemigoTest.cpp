// The way-point creature: flies its loop in order at its speed, reaches every point exactly,
// closes the loop, and faces the point it aims at with a scale of magnitude 1.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "enemies/BichoEnemigo.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// Puts a creature and its way points into an empty harness and watches position, target index and
// scale as frames run. Each Vuelo owns its own harness, so no state passes between tests. The way
// points are objects named Ruta0, Ruta1 and so on, in list order, and posActual is the index of
// the one being aimed at. The later tests cover short, empty and broken routes.
struct Vuelo {
    Harness h;
    BichoEnemigo* bicho = nullptr;

    Vuelo(Vec3 inicio, const std::vector<Vec3>& puntos, float velocidad = 3) {
        GameObject& o = h.Create("Bicho", inicio);
        bicho = &o.AddComponent<BichoEnemigo>();
        bicho->velocidadBicho = velocidad;
        for (std::size_t i = 0; i < puntos.size(); ++i)
            bicho->wayPoints.emplace_back(&h.Create("Ruta" + std::to_string(i), puntos[i]));
    }
    Vec3 Posicion() const { return bicho->gameObject().position(); }
};

TEST(BichoEnemigo, FliesTheLoopInOrderAtItsSpeedAndClosesIt) {
    const std::vector<Vec3> puntos{{2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    Vuelo v({0, 0, 0}, puntos);
    std::vector<int> objetivos{v.bicho->posActual};
    Vec3 antes = v.Posicion();
    int llegadas = 0;
    for (int frame = 0; frame < 240; ++frame) {
        v.h.RunFrames(1);
        const Vec3 ahora = v.Posicion();
        // At 3 units a second and 60 frames a second, a step is at most 0.05 units; the small
        // extra absorbs rounding.
        EXPECT_LE((ahora - antes).length(), 3.0f / 60.0f + 1e-4f) << "frame " << frame;
        // Counts frames spent on a point, so passing beside one or resting on it for an extra
        // frame would change the total.
        for (const Vec3& p : puntos) llegadas += SamePlace(ahora, p);
        if (v.bicho->posActual != objetivos.back()) objetivos.push_back(v.bicho->posActual);
        antes = ahora;
    }
    // 12 units in 4 s: 6 to the third point, 2.83 back to the first, 2 to the second, then on.
    const std::vector<int> orden{0, 1, 2, 0, 1, 2};
    EXPECT_EQ(objetivos, orden);
    EXPECT_EQ(llegadas, 5);
}

struct Rumbo {
    const char* name;
    Vec3 desde, hacia;
    Vec3 escalaAntes;
    Vec3 escala;
};

// gtest calls this to describe a failing row in words.
void PrintTo(const Rumbo& r, std::ostream* os) {
    *os << r.name << ": from (" << r.desde.x << ", " << r.desde.y << ") to (" << r.hacia.x << ", " << r.hacia.y
        << ") faces " << r.escala.x;
}

class BichoRumbo : public ::testing::TestWithParam<Rumbo> {};

TEST_P(BichoRumbo, FacesThePointItAimsAt) {
    const Rumbo r = GetParam();
    Vuelo v(r.desde, {r.hacia});
    // In every row the starting scale differs from the expected one, so the check fails if the
    // frame leaves the scale alone.
    v.bicho->gameObject().setLocalScale(r.escalaAntes);
    v.h.RunFrames(1);
    EXPECT_EQ(v.bicho->gameObject().localScale(), r.escala);
}

INSTANTIATE_TEST_SUITE_P(
    Escala, BichoRumbo,
    ::testing::Values(Rumbo{"GoingRightFacesRight", {0, 0, 0}, {5, 1, 0}, {-1, 1, 1}, {1, 1, 1}},
                      Rumbo{"GoingLeftFacesLeft", {0, 0, 0}, {-5, 1, 0}, {1, 1, 1}, {-1, 1, 1}},
                      Rumbo{"StraightUpFacesLeft", {0, 0, 0}, {0, 5, 0}, {1, 1, 1}, {-1, 1, 1}},
                      Rumbo{"TheDesignersSizeIsDropped", {0, 0, 0}, {5, 0, 0}, {2.5f, 2.5f, 1}, {1, 1, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BichoEnemigo, WithOneWayPointItStaysThereOnceArrived) {
    Vuelo v({0, 0, 0}, {{1, 0, 0}});
    v.h.RunSeconds(1);
    EXPECT_TRUE(SamePlace(v.Posicion(), {1, 0, 0}));
    EXPECT_EQ(v.bicho->posActual, 0);
    EXPECT_EQ(v.bicho->gameObject().localScale(), (Vec3{-1, 1, 1}));  // level with its point: left
    v.h.RunSeconds(1);
    EXPECT_TRUE(SamePlace(v.Posicion(), {1, 0, 0}));
}

TEST(BichoEnemigo, WithoutWayPointsItStaysAndSaysWhy) {
    Vuelo v({3, 4, 0}, {});
    v.h.RunSeconds(1);
    EXPECT_EQ(v.Posicion(), (Vec3{3, 4, 0}));
    EXPECT_TRUE(v.h.log().Contains("BichoEnemigo: 'Bicho' no tiene puntos de ruta"));
}

TEST(BichoEnemigo, AnIndexOutsideTheListStartsTheLoopAtItsFirstPoint) {
    Vuelo v({0, 0, 0}, {{1, 0, 0}, {1, 1, 0}});
    v.bicho->posActual = 7;
    // In 0.1 s it covers about 0.3 of the 1 unit to the first point, so the index is still 0.
    // Heading for the second point instead would have raised y.
    v.h.RunSeconds(0.1);
    EXPECT_EQ(v.bicho->posActual, 0);
    EXPECT_GT(v.Posicion().x, 0);
    EXPECT_FLOAT_EQ(v.Posicion().y, 0);
}

TEST(BichoEnemigo, AWayPointRemovedFromTheSceneStopsItWhereItIs) {
    Vuelo v({0, 0, 0}, {{4, 0, 0}, {4, 4, 0}});
    // After about 1.5 of the 4 units, the first point is still the target when it is destroyed.
    v.h.RunSeconds(0.5);
    v.h.engine().Destroy(*v.bicho->wayPoints[0]);
    v.h.RunFrames(2);
    const Vec3 parado = v.Posicion();
    v.h.RunSeconds(1);
    EXPECT_EQ(v.Posicion(), parado);
}

}  // namespace
}  // namespace lumbre::test
