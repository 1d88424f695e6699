// The heart door's camera, the alternative view of a trigger area and the scrolling layers.

#include <gtest/gtest.h>

#include "camera_sound/CamaraPuertaCorazon.hpp"
#include "camera_sound/CamaraVirtualTrigger.hpp"
#include "camera_sound/ParallaxEfecto.hpp"
#include "core/TinyLevel.hpp"
#include "level/PuertaCorazonOpen.hpp"
#include "platform/Camera.hpp"

namespace lumbre::test {
namespace {

TEST(CamaraPuertaCorazon, OnAtItsPlaceForThreeAndAHalfSecondsOfTheOpening) {
    Harness h;
    TinyLevel nivel(h);
    GameObject& camObj = h.Create("CamaraPuerta", {0, 0, -10});
    Camera& cam = camObj.AddComponent<Camera>();
    auto& camara = camObj.AddComponent<CamaraPuertaCorazon>();
    camara.targetPuerta = {40, 4, -10};
    EXPECT_FALSE(cam.enabled());
    GameObject& p = h.Create("PuertaCorazon", {40, 1, 0});
    p.AddComponent<Animator>().controller = ParametrosDeAnimacion({"Abierta"});
    p.AddComponent<PuertaCorazonOpen>().camaraPuerta.reset(&camObj);
    // The camera object is destroyed during the test, after which camObj dangles. This reference
    // turns false instead, so only it is asked from then on.
    Ref<GameObject> ref(&camObj);
    h.RunSeconds(1);
    EXPECT_FALSE(camObj.activeSelf());

    // Five hearts open the door, which switches the inactive camera object on within two frames.
    nivel.player->numeroDeCorazones = 5;
    h.RunFrames(2);
    ASSERT_TRUE(camObj.activeSelf());
    EXPECT_TRUE(cam.enabled());
    EXPECT_NEAR(camObj.position().x, 40, 1e-4);
    EXPECT_NEAR(camObj.position().y, 4, 1e-4);
    // Two frames and 3.3 s make about 3.33 s, and the next 0.3 s leads to about 3.63 s, so the two
    // checks enclose the 3.5 s limit.
    h.RunSeconds(3.3);
    EXPECT_TRUE(ref);
    h.RunSeconds(0.3);
    EXPECT_FALSE(ref);
    h.RunSeconds(8);  // the door goes on without its camera
    EXPECT_FALSE(PuertaCorazonOpen::sharedInstance);
}

TEST(CamaraVirtualTrigger, AlternativeViewExactlyWhileTheHeroineIsInside) {
    Harness h;
    TinyLevel nivel(h);
    GameObject& vista = h.Create("VistaCueva");
    vista.AddComponent<Camera>().priority = 5;
    GameObject& zona = ZonaTrigger(h, "ZonaCueva", "Untagged", {10, 1, 0}, {4, 3});
    zona.AddComponent<CamaraVirtualTrigger>().camaraTrigger.reset(&vista);
    h.RunSeconds(0.5);
    EXPECT_FALSE(vista.activeSelf());
    // The second round shows that the view comes back on re-entry and isn't spent after one visit.
    for (int vuelta = 0; vuelta < 2; ++vuelta) {
        // The zone is 4 wide around x = 10 and so reaches from 8 to 12; x = 2 is well outside it.
        nivel.Llevar({10, 0.7f, 0});
        h.RunFrames(3);
        EXPECT_TRUE(vista.activeSelf());
        nivel.Llevar({2, 0.7f, 0});
        h.RunFrames(3);
        EXPECT_FALSE(vista.activeSelf());
    }
}

TEST(ParallaxEfecto, LoopsOverTheSameStretchAtConstantSpeed) {
    Harness h;
    ZonaTrigger(h, "Reinicio", "ReinicioParallax", {10, 5, 0}, {0.5f, 20});
    Body* body = nullptr;
    ParallaxEfecto* parallax = nullptr;
    GameObject& capa = Armar(h, "Nubes", {0, 5, 3}, [&](GameObject& o) {
        body = &o.AddComponent<Body>();
        // Without gravity the layer keeps the height of 5 that is checked at the end.
        body->gravityScale = 0;
        auto& forma = o.AddComponent<BoxCollider>();
        forma.isTrigger = true;
        forma.size = {0.5f, 0.5f};
        parallax = &o.AddComponent<ParallaxEfecto>();
        parallax->velocidadParallax = 4;
        parallax->puntoAparicion = 10;
    });
    // The lambda never sets rb2d, so the component has to have found the body beside it.
    EXPECT_EQ(parallax->rb2d.get(), body);

    float menor = 100, mayor = -100;
    // Eight seconds at 4 units per second cover 32 units, about three trips over the stretch, so
    // the extremes include several jumps back.
    for (int i = 0; i < 60 * 8; ++i) {
        h.RunFrames(1);
        menor = std::min(menor, capa.position().x);
        mayor = std::max(mayor, capa.position().x);
    }
    EXPECT_GT(menor, -0.5f);
    EXPECT_LT(mayor, 10.5f);
    // Both boxes are 0.5 wide and first touch with the layer at x = 9.5, so its furthest point
    // must lie near there.
    EXPECT_GT(mayor, 9.0f);
    EXPECT_FLOAT_EQ(body->velocity().x, 4);
    EXPECT_FLOAT_EQ(capa.position().y, 5);
    EXPECT_FLOAT_EQ(capa.position().z, 3);
}

}  // namespace
}  // namespace lumbre::test
