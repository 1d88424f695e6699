// The firefly light: dark at start, lit by the heroine's entry at the intensity it has, brighter
// by 1 a second up to 2.5 while she stays, dimmer by 1 a second once she has left, until it is out
// and its object switched off; other objects change nothing.

#include <gtest/gtest.h>

#include "core/NivelDePrueba.hpp"
#include "core/TinyLevel.hpp"
#include "level/ActivarParticula.hpp"
#include "platform/Light2D.hpp"
#include "platform/ParticleEmitter.hpp"

namespace lumbre::test {
namespace {

// Moves the heroine in and out of a firefly's area and reads the light's intensity after measured
// times. At 1 unit a second, intensities can be read as seconds spent in the area or away from it.
// Three tests build a bare firefly with ConLuciernaga and place the heroine with
// TinyLevel::Llevar; the last one walks her past the shipped prefab by holding the movement axis.
constexpr Vec3 kLuz{10, 1, 0};
constexpr Vec3 kLejos{-10, 1, 0};
constexpr float kMaxima = 2.5f;
constexpr float kTolerancia = 0.05f;  // a frame or a step of 1 unit a second

// The light sits on a child object, since that object is switched off when the light is out, while
// the trigger area and ActivarParticula on the parent must go on working. encendida() therefore
// reads the child's own active flag.
struct ConLuciernaga {
    ConLuciernaga(Harness& h, float intensidadInicial) {
        ZonaTrigger(h, "Luciernaga", "Untagged", kLuz, {2, 2}, [&](GameObject& o) {
            GameObject& luz = h.Create("Luz", kLuz, &o);
            light = &luz.AddComponent<Light2D>();
            light->intensity = intensidadInicial;
            particulas = &h.Create("Chispas", kLuz, &o).AddComponent<ParticleEmitter>();
            particulas->rate = 10;
            // With no start of its own, the emitter plays only if ActivarParticula starts it.
            particulas->playOnStart = false;
            activar = &o.AddComponent<ActivarParticula>();
            activar->luces.reset(&luz);
        });
    }
    bool encendida() const { return light->gameObject().activeSelf(); }

    Light2D* light = nullptr;
    ParticleEmitter* particulas = nullptr;
    ActivarParticula* activar = nullptr;
};

TEST(ActivarParticula, StandingInTheLightBringsItToTheCapAndLeavingPutsItOut) {
    Harness h;
    TinyLevel nivel(h, kLejos);
    ConLuciernaga l(h, 0);
    h.RunSeconds(0.5);
    EXPECT_FALSE(l.encendida());
    EXPECT_FALSE(l.particulas->isPlaying());

    nivel.Llevar(kLuz);
    h.RunSeconds(1.0);
    EXPECT_TRUE(l.encendida());
    EXPECT_TRUE(l.particulas->isPlaying());
    EXPECT_NEAR(l.light->intensity, 1.0f, kTolerancia);
    h.RunSeconds(1.6);
    // She has now been inside for 1.0 + 1.6 = 2.6 s, just over the 2.5 s needed. The value is
    // clamped to the cap, so exact equality holds here where the checks on the way need a
    // tolerance.
    EXPECT_EQ(l.light->intensity, kMaxima);
    h.RunSeconds(2.0);
    EXPECT_EQ(l.light->intensity, kMaxima);

    nivel.Llevar(kLejos);
    h.RunSeconds(1.0);
    EXPECT_FALSE(l.particulas->isPlaying());
    // One second of fading from the cap: 2.5 - 1 = 1.5. The sparks have stopped by now, although
    // the light is still on.
    EXPECT_NEAR(l.light->intensity, 1.5f, kTolerancia);
    EXPECT_TRUE(l.encendida());
    h.RunSeconds(1.6);
    // 2.6 s after leaving, the fade has passed its 2.5 s and is clamped at exactly 0.
    EXPECT_EQ(l.light->intensity, 0.0f);
    EXPECT_FALSE(l.encendida());
}

TEST(ActivarParticula, ReturningWhileItFadesLightsItAgainFromWhereItWas) {
    Harness h;
    TinyLevel nivel(h, kLuz);
    ConLuciernaga l(h, 0);
    h.RunSeconds(2.0);
    nivel.Llevar(kLejos);
    h.RunSeconds(1.0);
    // Two seconds inside and one away leave about 2 - 1 = 1.
    const float aLaVuelta = l.light->intensity;
    nivel.Llevar(kLuz);
    h.RunSeconds(0.1);
    EXPECT_GT(l.light->intensity, aLaVuelta);
    // A tenth of a second adds about 0.1. The bounds of 0 and 0.2 rule out both a restart from
    // darkness and a jump to the cap.
    EXPECT_LT(l.light->intensity, aLaVuelta + 0.2f);
}

TEST(ActivarParticula, ALightSetInTheLevelFadesFromTheStartAndStrangersDoNotLightIt) {
    Harness h;
    TinyLevel nivel(h, kLejos);
    ConLuciernaga l(h, 1.5f);
    // The box has a body and a collider and lies right on the light, so the area has a stranger in
    // it; the intensity must fall all the same.
    Armar(h, "Caja", kLuz, [](GameObject& o) {
        o.AddComponent<Body>().type = BodyType::Kinematic;
        o.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
    });
    h.RunSeconds(1.0);
    EXPECT_FALSE(l.encendida());  // switched off at start, where the fade goes on unseen
    EXPECT_NEAR(l.light->intensity, 0.5f, kTolerancia);
    h.RunSeconds(0.6);
    EXPECT_EQ(l.light->intensity, 0.0f);
    EXPECT_FALSE(l.activar->sePrendio);
    EXPECT_FALSE(l.particulas->isPlaying());
}

TEST(ActivarParticula, TheShippedFirefliesLightUpAroundTheHeroineAndGoOutBehindHer) {
    Harness h;
    NivelDePrueba nivel(h);
    nivel.CrearJugador();
    GameObject& luciernagas = *h.engine().Instantiate(nivel.Plantilla("prefabs/luciernagas.json"), {6, 1.5f});
    auto* activar = luciernagas.GetComponent<ActivarParticula>();
    h.RunSeconds(0.5);
    ASSERT_TRUE(activar->luces);
    EXPECT_FALSE(activar->luces->activeSelf());
    EXPECT_FALSE(activar->particulas->isPlaying());

    nivel.Eje(1);
    ASSERT_TRUE(nivel.CorrerHasta([&] { return activar->luces->activeSelf(); }, 3.0));
    EXPECT_TRUE(activar->particulas->isPlaying());
    ASSERT_TRUE(nivel.CorrerHasta([&] { return nivel.Posicion().x > 12; }, 4.0));
    nivel.Eje(0);
    EXPECT_FALSE(activar->particulas->isPlaying());
    // The longest fade starts at the cap and takes kMaxima / 1 = 2.5 s; the extra 0.1 s allows for
    // frame steps.
    EXPECT_TRUE(nivel.CorrerHasta([&] { return !activar->luces->activeSelf(); }, kMaxima + 0.1));
}

}  // namespace
}  // namespace lumbre::test
