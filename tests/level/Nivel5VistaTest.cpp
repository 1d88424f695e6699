// What the shipped Nivel5 shows: the map's own camera size reaches its main camera, and in the
// arena a still view shows the whole fight at once — the floor she stands on, the whole face clear
// of the HUD, both hands wherever they may follow her, and every place the crystal and its stars
// can fall; after the win the final view still shows the floor.

#include <gtest/gtest.h>

#include <ostream>

#include "core/PlayerController.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "enemies/ManosEnemigoFinal.hpp"
#include "engine/presentation/CameraDirector.hpp"
#include "platform/Camera.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr float kAnchoPorAlto = 16.0f / 9.0f;
constexpr float kHudDePantalla = 130.0f / 720.0f;  // the HUD's rows of counters and the health bar
constexpr float kSuelo = 3.0f;                     // top of the arena's floor
constexpr float kMedioAltoCara = 3.0f;             // the face's sprite, horns included
constexpr float kMedioAnchoMano = 2.0f;
constexpr float kAnchoDeZona = 12.0f;              // the crystal and its stars land this far either side

struct Vista {
    float izquierda, derecha, abajo, arriba, debajoDelHud;
};
std::ostream& operator<<(std::ostream& os, const Vista& v) {
    return os << "x " << v.izquierda << ".." << v.derecha << ", y " << v.abajo << ".." << v.arriba;
}

Vista VistaDe(const Camera& c) {
    const Vec3 p = c.gameObject().position();
    const float medio = c.orthographicSize;
    return {p.x - medio * kAnchoPorAlto, p.x + medio * kAnchoPorAlto, p.y - medio, p.y + medio,
            p.y + medio - 2 * medio * kHudDePantalla};
}

void Llevar(Harness& h, float x) {
    PlayerController::sharedInstance->gameObject().setPosition({x, kSuelo + 0.1f, 0});
    h.RunSeconds(2.5);
}

TEST(Nivel5Vista, TheArenaShowsTheWholeFightAndTheFinalViewItsFloor) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Nivel5"));
    h.RunFrames(2);
    Llevar(h, h.FindAnywhere("CheckPoint")->position().x);
    Camera* principal = engine::SelectCamera(h.engine());
    ASSERT_TRUE(principal);
    EXPECT_EQ(principal->gameObject().name(), "MainCamera");
    EXPECT_FLOAT_EQ(principal->orthographicSize, 7.5f) << "the map's camera size";

    Llevar(h, h.FindAnywhere("DesafioJefe")->position().x);
    h.RunSeconds(5);
    CaraCuerpoEnemigoFinal* cara = CaraCuerpoEnemigoFinal::sharedInstance.get();
    ASSERT_TRUE(cara && cara->gameObject().activeInHierarchy());
    Camera* arena = engine::SelectCamera(h.engine());
    ASSERT_TRUE(arena);
    EXPECT_NE(arena, principal);
    const Vista v = VistaDe(*arena);
    EXPECT_LT(v.abajo, kSuelo - 0.5f) << v;
    const float cimaCara = h.FindAnywhere("Cara")->position().y + kMedioAltoCara;
    EXPECT_LE(cimaCara, v.debajoDelHud) << v;
    for (GameObject* o : {cara->manoIz.get(), cara->manoDer.get()}) {
        const auto* mano = o->GetComponent<ManosEnemigoFinal>();
        EXPECT_GE(mano->clampMin - kMedioAnchoMano, v.izquierda) << o->name() << ", " << v;
        EXPECT_LE(mano->clampMax + kMedioAnchoMano, v.derecha) << o->name() << ", " << v;
    }
    const float zona = h.FindAnywhere("ZonaDeCaida")->position().x;
    EXPECT_GE(zona - kAnchoDeZona, v.izquierda) << v;
    EXPECT_LE(zona + kAnchoDeZona, v.derecha) << v;
    // The view stays put while she runs across the arena.
    Llevar(h, zona + kAnchoDeZona);
    EXPECT_EQ(engine::SelectCamera(h.engine()), arena);
    EXPECT_FLOAT_EQ(VistaDe(*arena).izquierda, v.izquierda);

    // Won: the final view comes in and still shows the floor under her.
    for (GameObject* o : {cara->manoIz.get(), cara->manoDer.get()})
        o->GetComponent<ManosEnemigoFinal>()->DamageEnemigo(10);
    h.RunSeconds(4);
    Camera* final = engine::SelectCamera(h.engine());
    ASSERT_TRUE(final);
    EXPECT_EQ(final->gameObject().name(), "CamaraFinal");
    EXPECT_LT(VistaDe(*final).abajo, kSuelo - 0.5f) << VistaDe(*final);
}

}  // namespace
}  // namespace lumbre::test
