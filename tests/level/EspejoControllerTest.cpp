// The magic mirror: B in front of it plays the passage (sound, "IsEspejo", the heroine's "Espejo",
// a trail), freezes the heroine, moves her to the destination after `speedTransportacion` and
// gives control back 3 s after the press.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

#include "core/TinyLevel.hpp"
#include "level/EspejoController.hpp"
#include "platform/ParticleEmitter.hpp"

namespace lumbre::test {
namespace {

// Each test builds a Harness, a TinyLevel that supplies the heroine and, except in the last test,
// an Espejo holding the mirror, its destination and its sparkles. The setup is completed before
// the first frame runs. Half a second of game time then passes, the heroine is placed by hand, a
// few frames let the trigger box notice her, and one press starts the passage. From there the
// tests advance simulated time to just before and just after each deadline and read positions,
// animation flags, the box and the trail.
constexpr Vec3 kEspejo{8, 0, 0};
constexpr Vec3 kFrente{8, 0.7f, 0};
constexpr Vec3 kDestino{20, 0.7f, 0};
constexpr Vec3 kLejos{3, 0.7f, 0};
constexpr const char* kCola = "ColaEspejo";

/// A mirror in front of which the heroine can stand, with its destination marker.
struct Espejo {
    // Despite its name, speedTransportacion is a delay in seconds: with 1.0 she is moved one
    // second after the press, with 4.0 four seconds after it, so a larger value means a slower
    // passage.
    explicit Espejo(Harness& h, float speedTransportacion = 1.0f) {
        // The marker is created first because the setup lambda below hands it to puntoB.
        destino = &h.Create("PuntoB", kDestino);
        GameObject& o = ZonaTrigger(h, "Espejo", "Untagged", kEspejo, {1.8f, 2.2f}, [&](GameObject& m) {
            m.AddComponent<Animator>().controller = ParametrosDeAnimacion({"IsEspejo"});
            m.AddComponent<AudioSource>();
            destellos = &h.Create("Destellos", kEspejo + Vec3{0, 1, 0}, &m).AddComponent<ParticleEmitter>();
            // The emitter must not start by itself, otherwise finding it playing would not prove
            // that the heroine's arrival switched it on.
            destellos->playOnStart = false;
            espejo = &m.AddComponent<EspejoController>();
            espejo->speedTransportacion = speedTransportacion;
            espejo->puntoB.reset(destino);
            espejo->entrarAlEspejoAudio = std::make_shared<AudioClip>(AudioClip{"sounds/mirror.wav", false});
            espejo->colaEspejo = PlantillaVacia(kCola);
        });
        caja = o.GetComponent<BoxCollider>();
    }
    GameObject* destino = nullptr;
    ParticleEmitter* destellos = nullptr;
    EspejoController* espejo = nullptr;
    BoxCollider* caja = nullptr;
};

/// The heroine's own animation parameters, so the "Espejo" trigger can be read back.
Animator& AnimacionDeLaHeroina(TinyLevel& nivel) {
    auto& anim = nivel.playerObject->AddComponent<Animator>();
    anim.controller = ParametrosDeAnimacion({"Espejo"});
    return anim;
}

std::vector<GameObject*> Colas(Harness& h) {
    std::vector<GameObject*> colas;
    // Only root objects are searched, so a trail attached to another object would not be counted.
    for (GameObject* o : h.engine().Roots())
        if (o->name() == kCola) colas.push_back(o);
    return colas;
}

// Both flags must be off. A heroine with only one of them back already counts as not frozen, which
// is why the main test checks each flag separately at the end.
bool Congelada(const PlayerController& p) { return !p.movement && !p.movementEjeY; }

/// The virtual button "B_Button" goes down for one frame.
void PulsarB(Harness& h) {
    h.engine().mutableInput().SetButton("B_Button", "test", true);
    h.RunFrames(1);
    // The release is only set here and no frame runs after it; the mirror can see the button up in
    // the next frame the caller runs.
    h.engine().mutableInput().SetButton("B_Button", "test", false);
}

/// The heroine steps in front of the mirror and presses the virtual button.
void PasarPorElEspejo(Harness& h, TinyLevel& nivel) {
    nivel.Llevar(kFrente);
    // These frames lie between the move and the press so that the trigger box can report her
    // first; a press without her in front does nothing.
    h.RunFrames(3);
    PulsarB(h);
}

/// One press of the action button, ending with the frame in which the mirror should answer.
struct Boton {
    const char* name;
    std::function<void(Harness&)> pulsar;
};

// GoogleTest finds this by its name and argument type and prints the readable name in failure
// messages, where it would otherwise dump the object's bytes.
void PrintTo(const Boton& b, std::ostream* os) { *os << b.name; }

class EspejoControllerBoton : public ::testing::TestWithParam<Boton> {};

// Measured from the press, the checks fall at 0.9 s (still at the mirror), 1.05 s (at the
// destination), 2.9 s (still frozen) and 3.05 s (control back), so each one brackets the 1 s or
// the 3 s deadline closely.
TEST_P(EspejoControllerBoton, CarriesTheHeroineToTheDestinationAndGivesControlBackAfterThreeSeconds) {
    Harness h;
    TinyLevel nivel(h);
    Animator& animHeroina = AnimacionDeLaHeroina(nivel);
    Espejo e(h);
    h.RunSeconds(0.5);
    nivel.Llevar(kFrente);
    h.RunFrames(3);
    // This stops the test at once if she is not detected, because every later check depends on the
    // press being accepted.
    ASSERT_TRUE(e.espejo->estaEnEspejo);
    EXPECT_TRUE(e.destellos->isPlaying());
    EXPECT_FALSE(e.espejo->anim->GetBool("IsEspejo"));

    GetParam().pulsar(h);
    EXPECT_TRUE(e.espejo->efectoDeSonidoEspejo->isPlaying());
    EXPECT_TRUE(e.espejo->anim->GetBool("IsEspejo"));
    EXPECT_TRUE(animHeroina.GetBool("Espejo"));
    EXPECT_TRUE(Congelada(*nivel.player));
    EXPECT_FALSE(e.caja->enabled());
    EXPECT_FALSE(e.espejo->estaEnEspejo) << "switching the box off reports her leaving";
    EXPECT_FALSE(e.destellos->isPlaying());
    // The trail appears in the same frame as the answer, slightly above the mirror's origin and
    // one unit along negative z: {8, 0, 0} gives {8, 0.1, -1}.
    const auto colas = Colas(h);
    ASSERT_EQ(colas.size(), 1u);
    EXPECT_TRUE(SamePlace(colas[0]->position(), kEspejo + Vec3{0, 0.1f, -1}));

    h.RunSeconds(0.9);
    EXPECT_NEAR(nivel.playerObject->position().x, kFrente.x, 0.1f);
    h.RunSeconds(0.15);
    EXPECT_NEAR(nivel.playerObject->position().x, kDestino.x, 0.05f);
    EXPECT_NEAR(nivel.playerObject->position().y, kDestino.y, 0.05f);
    EXPECT_TRUE(Congelada(*nivel.player));

    h.RunSeconds(1.85);  // 2.9 s after the press
    EXPECT_TRUE(Congelada(*nivel.player));
    EXPECT_TRUE(e.espejo->anim->GetBool("IsEspejo"));
    h.RunSeconds(0.15);
    // At 3.05 s the box is on again too, which makes the mirror ready for another passage.
    EXPECT_TRUE(nivel.player->movement);
    EXPECT_TRUE(nivel.player->movementEjeY);
    EXPECT_FALSE(e.espejo->anim->GetBool("IsEspejo"));
    EXPECT_TRUE(e.caja->enabled());
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, EspejoControllerBoton,
    ::testing::Values(Boton{"KeyBReleased",
                            [](Harness& h) {
                                // The key acts on its release, so one frame has to see it down and
                                // a second one see it up. The answer falls in that second frame,
                                // just as it falls in the single frame of the virtual button.
                                h.engine().mutableInput().SetKey(Key::B, true);
                                h.RunFrames(1);
                                h.engine().mutableInput().SetKey(Key::B, false);
                                h.RunFrames(1);
                            }},
                      Boton{"VirtualButtonDown", PulsarB}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EspejoController, ActsOnlyWithTheHeroineInFrontAndOnlyWhenTheKeyIsReleased) {
    Harness h;
    TinyLevel nivel(h);
    Espejo e(h);
    Input& input = h.engine().mutableInput();
    h.RunSeconds(0.5);
    nivel.Llevar(kLejos);
    h.RunFrames(3);
    PulsarB(h);
    // One more frame gives a late reaction the chance to show before the checks that nothing
    // happened.
    h.RunFrames(1);
    EXPECT_FALSE(Congelada(*nivel.player));
    EXPECT_TRUE(Colas(h).empty());

    // The key goes down while she is still far away and stays down for 30 frames in front of the
    // mirror. Neither the arrival nor the holding may start the passage; only the release does,
    // even though the press began elsewhere.
    input.SetKey(Key::B, true);
    nivel.Llevar(kFrente);
    h.RunFrames(30);
    ASSERT_TRUE(e.espejo->estaEnEspejo);
    EXPECT_FALSE(Congelada(*nivel.player)) << "held, not yet released";
    input.SetKey(Key::B, false);
    h.RunFrames(1);
    EXPECT_TRUE(Congelada(*nivel.player));
}

TEST(EspejoController, LeavingTheMirrorStopsTheSparkles) {
    Harness h;
    TinyLevel nivel(h);
    Espejo e(h);
    h.RunSeconds(0.5);
    nivel.Llevar(kFrente);
    h.RunFrames(3);
    ASSERT_TRUE(e.destellos->isPlaying());
    nivel.Llevar(kLejos);
    h.RunFrames(3);
    EXPECT_FALSE(e.espejo->estaEnEspejo);
    EXPECT_FALSE(e.destellos->isPlaying());
}

// The two timers are independent: at 3.05 s she can move again but is still at x 8, and at 4.05 s
// the 4 s passage carries her to x 20.
TEST(EspejoController, ASlowPassageMovesTheHeroineAfterHerControlIsBack) {
    Harness h;
    TinyLevel nivel(h);
    Espejo e(h, 4.0f);
    h.RunSeconds(0.5);
    PasarPorElEspejo(h, nivel);

    h.RunSeconds(3.05);
    EXPECT_FALSE(Congelada(*nivel.player));
    EXPECT_NEAR(nivel.playerObject->position().x, kFrente.x, 0.1f);
    h.RunSeconds(1.0);
    EXPECT_NEAR(nivel.playerObject->position().x, kDestino.x, 0.05f);
}

TEST(EspejoController, TheTrailGoesThroughWithHerAndIsGoneAfterItsSparkles) {
    Harness h;
    TinyLevel nivel(h);
    Espejo e(h);
    h.RunSeconds(0.5);
    // The second round shows that the mirror can be used again. Each round ends 3.6 s after its
    // press, past the 3 s at which the box returns, and the next one starts by placing her back in
    // front.
    for (int pasada = 1; pasada <= 2; ++pasada) {
        PasarPorElEspejo(h, nivel);
        h.RunSeconds(1.1);
        const auto colas = Colas(h);
        ASSERT_EQ(colas.size(), 1u) << pasada;
        EXPECT_NEAR(colas[0]->position().x, kDestino.x, 0.1f) << "the trail stayed at the mirror";
        h.RunSeconds(2.5);
        EXPECT_NEAR(nivel.playerObject->position().x, kDestino.x, 0.1f) << pasada;
        EXPECT_TRUE(Colas(h).empty()) << pasada;
    }
}

TEST(EspejoController, WithoutPlayerPadreOrDestinationItSaysSoAndThePassageMovesNobody) {
    Harness h;
    TinyLevel nivel(h);
    // The rename and the cleared puntoB both come before the first frame, so the mirror starts
    // without either and must log both names.
    nivel.playerObject->setName("Heroina");
    Espejo e(h);
    e.espejo->puntoB.reset();
    h.RunSeconds(0.5);
    EXPECT_TRUE(h.log().Contains("Player_Padre"));
    EXPECT_TRUE(h.log().Contains("puntoB"));

    PasarPorElEspejo(h, nivel);
    // The freeze and its 3 s release still run without a destination; only the move is left out,
    // so she is never left stuck.
    EXPECT_TRUE(Congelada(*nivel.player));
    h.RunSeconds(3.1);
    EXPECT_FALSE(Congelada(*nivel.player));
    EXPECT_NEAR(nivel.playerObject->position().x, kFrente.x, 0.1f);
}

TEST(EspejoController, TheSandboxMirrorsCarryTheHeroineToTheirDestinations) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("SandboxEspejos"));
    h.RunSeconds(1.0);
    GameObject* espejoA = h.engine().Find("EspejoA");
    ASSERT_NE(espejoA, nullptr);
    for (const char* nombre : {"EspejoA", "EspejoB", "Aparicion"}) {
        GameObject* o = h.engine().Find(nombre);
        ASSERT_NE(o, nullptr) << nombre;
        auto* espejo = o->GetComponentInChildren<EspejoController>();
        ASSERT_NE(espejo, nullptr) << nombre;
        EXPECT_TRUE(espejo->puntoB) << nombre;
    }
    // This mirror has its destination set but starts switched off in the scene.
    EXPECT_FALSE(h.engine().Find("Aparicion")->GetComponentInChildren<EspejoController>()->enabled());

    PlayerController* player = PlayerController::sharedInstance.get();
    ASSERT_NE(player, nullptr);
    player->gameObject().setPosition(espejoA->position() + Vec3{-0.5f, 0.1f, 0});
    h.RunSeconds(0.3);
    PulsarB(h);
    // The wait ties the scene's data to the test: EspejoA must move her within about 1.1 s of the
    // press.
    h.RunSeconds(1.1);
    const Vec3 destino = espejoA->GetComponent<EspejoController>()->puntoB->position();
    EXPECT_NEAR(player->gameObject().position().x, destino.x, 0.05f);
    EXPECT_NEAR(player->gameObject().position().y, destino.y, 0.1f);
}

}  // namespace
}  // namespace lumbre::test
