// The apparition and its hidden mirror: invisible and switched off at start; a heroine still
// missing hearts who meets the apparition sees the mirror switched on 3 s later and fading in to
// alpha 0.95; with five hearts it stays (or is put back) off.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "core/TinyLevel.hpp"
#include "level/Aparicion.hpp"
#include "level/EspejoController.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/SpriteRenderer.hpp"
#include "support/ParamNames.hpp"

namespace lumbre::test {
namespace {

// Places the heroine in and out of an apparition's area and follows the hidden mirror through its
// delay, its fade and its use. ConEspejoOculto builds the pair; IrYVolver makes two meetings one
// second apart. The waits are chosen around the 3 s delay, which runs from each meeting and goes
// on when she leaves. The heart count is changed between or during meetings, so that the tests can
// tell what is decided on entry from what is decided later.
constexpr Vec3 kAparicion{12, 0, 0};
constexpr Vec3 kEnElArea{12, 0.7f, 0};
constexpr Vec3 kLejos{3, 0.7f, 0};
constexpr Vec3 kDestino{30, 0.7f, 0};
constexpr Color kColorEspejo{0.5f, 0.6f, 0.7f, 1};
constexpr float kAlfaFinal = 0.95f;
constexpr float kDesfaseLejano = 5;  // the mirror stands apart from the apparition's area

/// The apparition's trigger area (a circle) with the hidden mirror as its child, `desfase` to the right.
struct ConEspejoOculto {
    explicit ConEspejoOculto(Harness& h, float desfase = kDesfaseLejano) {
        // With the default offset of 5 she stands at x = 17, in front of the mirror's box (16.1 to
        // 17.9) and clear of the apparition's circle (10.8 to 13.2). With 0.8 the box covers 11.9
        // to 13.7, so kEnElArea at x = 12 lies in both.
        frenteAlEspejo = kEnElArea + Vec3{desfase, 0, 0};
        GameObject& destino = h.Create("PuntoB", kDestino);
        Armar(h, "Aparicion", kAparicion, [&](GameObject& o) {
            o.AddComponent<Body>().type = BodyType::Static;
            auto& area = o.AddComponent<CircleCollider>();
            area.isTrigger = true;
            area.radius = 1.2f;
            area.offset = {0, 1};

            // The mirror is a child of the apparition, and neither is told about the other here:
            // Aparicion has to find the mirror's parts itself. It is added last, when the child is
            // complete.
            GameObject& m = h.Create("Espejo", kAparicion + Vec3{desfase, 0, 0}, &o);
            auto& caja = m.AddComponent<BoxCollider>();
            caja.isTrigger = true;
            caja.size = {1.8f, 2.2f};
            caja.offset = {0, 1.1f};
            m.AddComponent<SpriteRenderer>().materialColor = kColorEspejo;
            m.AddComponent<Animator>().controller = ParametrosDeAnimacion({"IsEspejo"});
            m.AddComponent<AudioSource>();
            destellos = &h.Create("Destellos", m.position(), &m).AddComponent<ParticleEmitter>();
            destellos->playOnStart = false;
            espejo = &m.AddComponent<EspejoController>();
            espejo->puntoB.reset(&destino);
            aparicion = &o.AddComponent<Aparicion>();
        });
    }
    float alfa() const { return aparicion->spriteEspejo->materialColor.a; }
    // Component and collider must agree. If just one of them were on, both encendido() and
    // apagado() would be false, so a half-switched mirror fails whichever of the two a test
    // expects.
    bool encendido() const { return espejo->enabled() && aparicion->bx->enabled(); }
    bool apagado() const { return !espejo->enabled() && !aparicion->bx->enabled(); }

    Vec3 frenteAlEspejo;
    ParticleEmitter* destellos = nullptr;
    EspejoController* espejo = nullptr;
    Aparicion* aparicion = nullptr;
};

/// The heroine meets the apparition, leaves after half a second and comes back half a second
/// later holding `corazonesAlVolver` hearts.
void IrYVolver(Harness& h, TinyLevel& nivel, int corazonesAlVolver) {
    nivel.Llevar(kEnElArea);
    h.RunSeconds(0.5);
    nivel.Llevar(kLejos);
    h.RunSeconds(0.5);
    // Changed while she is outside, so the first meeting sees the old count and the second one the
    // new.
    nivel.player->numeroDeCorazones = corazonesAlVolver;
    nivel.Llevar(kEnElArea);
}

TEST(Aparicion, TheHiddenMirrorStartsInvisibleKeepsItsColourAndCannotBeUsed) {
    Harness h;
    TinyLevel nivel(h);
    ConEspejoOculto a(h);
    h.RunSeconds(0.5);
    // The fixture never sets ec; this shows that the apparition found the mirror on its child.
    ASSERT_EQ(a.aparicion->ec.get(), a.espejo);
    EXPECT_TRUE(a.apagado());
    const Color c = a.aparicion->spriteEspejo->materialColor;
    // Only alpha goes to 0. The tint is kept, because the fade later brings back the same colour.
    EXPECT_EQ(c, (Color{kColorEspejo.r, kColorEspejo.g, kColorEspejo.b, 0}));

    nivel.Llevar(a.frenteAlEspejo);
    h.RunFrames(3);
    h.engine().mutableInput().SetButton("B_Button", "test", true);
    h.RunFrames(1);
    // She stands in the mirror's box and presses the action button, yet the mirror does not notice
    // her, and movement staying true shows that no journey has begun.
    EXPECT_FALSE(a.espejo->estaEnEspejo);
    EXPECT_TRUE(nivel.player->movement);
}

// The rows 4 and 5 sit on either side of the limit; 0 and 6 show that nothing changes further out.
struct Corazones {
    int corazones;
    bool aparece;
};

void PrintTo(const Corazones& c, std::ostream* os) { *os << c.corazones << " hearts"; }

class AparicionCorazones : public ::testing::TestWithParam<Corazones> {};

TEST_P(AparicionCorazones, MissingHeartsRevealTheMirrorThreeSecondsAfterTheMeeting) {
    Harness h;
    TinyLevel nivel(h);
    ConEspejoOculto a(h);
    h.RunSeconds(0.5);
    nivel.player->numeroDeCorazones = GetParam().corazones;
    nivel.Llevar(kEnElArea);

    // 2.9 s is just short of the delay and the next 0.2 s brings the time to 3.1 s, so the reveal
    // is pinned between these two checks.
    h.RunSeconds(2.9);
    EXPECT_TRUE(a.apagado());
    EXPECT_EQ(a.alfa(), 0.0f);
    h.RunSeconds(0.2);
    if (!GetParam().aparece) {
        // With enough hearts the watch goes on to 6.1 s, to rule out a mirror that merely comes
        // late.
        h.RunSeconds(3);
        EXPECT_TRUE(a.apagado());
        EXPECT_EQ(a.alfa(), 0.0f);
        return;
    }
    EXPECT_TRUE(a.encendido());
    EXPECT_GT(a.alfa(), 0.0f);
    // Only about 0.1 s of the fade has passed, so a low alpha shows that it rises gradually.
    EXPECT_LT(a.alfa(), 0.5f);
    h.RunSeconds(1.2);
    EXPECT_NEAR(a.alfa(), kAlfaFinal, 1e-5f) << "the fade stops one step short of opaque";
    h.RunSeconds(2);
    EXPECT_NEAR(a.alfa(), kAlfaFinal, 1e-5f);
    EXPECT_TRUE(a.encendido());
    EXPECT_EQ(a.aparicion->spriteEspejo->materialColor.r, kColorEspejo.r);
}

INSTANTIATE_TEST_SUITE_P(Hearts, AparicionCorazones,
                         ::testing::Values(Corazones{0, true}, Corazones{4, true}, Corazones{5, false},
                                           Corazones{6, false}),
                         [](const auto& info) { return NumberName(info.param.corazones) + "Hearts"; });

TEST(Aparicion, TwoMeetingsStartTwoOverlappingFadesThatBothEndAtTheSameAlpha) {
    Harness h;
    TinyLevel nivel(h);
    ConEspejoOculto a(h);
    h.RunSeconds(0.5);
    IrYVolver(h, nivel, 0);  // the second meeting one second after the first

    // Counted from the first meeting, the time is now 1 + 2.6 = 3.6 s: the first fade began at 3 s
    // and the second will begin at 4 s.
    h.RunSeconds(2.6);  // the first fade is half a second in
    const float primera = a.alfa();
    EXPECT_GT(primera, 0.3f);
    h.RunSeconds(0.55);  // the second fade has begun again from the bottom
    // At 4.15 s the second fade is 0.15 s old and has written its own low alpha, so the mirror is
    // paler than it was half a second before.
    EXPECT_LT(a.alfa(), primera);
    h.RunSeconds(1.5);
    EXPECT_NEAR(a.alfa(), kAlfaFinal, 1e-5f);
}

TEST(Aparicion, TheFifthHeartBeforeTheMirrorAppearsKeepsItHiddenForGood) {
    Harness h;
    TinyLevel nivel(h);
    ConEspejoOculto a(h);
    h.RunSeconds(0.5);
    IrYVolver(h, nivel, 5);
    // Six seconds after the first meeting, both the 3 s and the 4 s marks are past, so neither
    // meeting has revealed the mirror.
    h.RunSeconds(5);
    EXPECT_TRUE(a.apagado());
    EXPECT_EQ(a.alfa(), 0.0f);
}

TEST(Aparicion, FiveHeartsInTheAreaSwitchTheMirrorOffButLetARunningFadeEnd) {
    Harness h;
    TinyLevel nivel(h);
    ConEspejoOculto a(h, 0.8f);  // the heroine in the area also stands in front of the mirror
    h.RunSeconds(0.5);
    nivel.Llevar(kEnElArea);
    // 0.3 s after the reveal the fade is still running, which the end of this test depends on.
    h.RunSeconds(3.3);
    ASSERT_TRUE(a.encendido());
    ASSERT_TRUE(a.espejo->estaEnEspejo) << "the mirror switched on sees the heroine in front of it";
    EXPECT_TRUE(a.destellos->isPlaying());

    nivel.player->numeroDeCorazones = 5;
    h.RunFrames(3);
    EXPECT_TRUE(a.apagado());
    EXPECT_FALSE(a.espejo->estaEnEspejo);
    EXPECT_FALSE(a.destellos->isPlaying());
    h.RunSeconds(1.5);
    // Alpha still climbs to its end value although collider and component are off: the fade does
    // not depend on either, and finishing it does not switch them back on.
    EXPECT_NEAR(a.alfa(), kAlfaFinal, 1e-5f);
    EXPECT_TRUE(a.apagado());
}

TEST(Aparicion, TheRevealedMirrorCarriesTheHeroine) {
    Harness h;
    TinyLevel nivel(h);
    ConEspejoOculto a(h);
    h.RunSeconds(0.5);
    nivel.Llevar(kEnElArea);
    h.RunFrames(3);
    // She leaves the area after three frames and waits at the mirror. The reveal still comes, and
    // the mirror must notice a heroine who was already standing there when it was switched on.
    nivel.Llevar(a.frenteAlEspejo);
    h.RunSeconds(3.2);
    ASSERT_TRUE(a.espejo->estaEnEspejo);
    h.engine().mutableInput().SetButton("B_Button", "test", true);
    h.RunFrames(1);
    EXPECT_FALSE(nivel.player->movement);
    h.RunSeconds(1.1);
    EXPECT_NEAR(nivel.playerObject->position().x, kDestino.x, 0.05f);
}

TEST(Aparicion, WithoutAMirrorItSaysSoAndMeetingItBreaksNothing) {
    Harness h;
    TinyLevel nivel(h);
    Armar(h, "AparicionSola", kAparicion, [](GameObject& o) {
        auto& area = o.AddComponent<CircleCollider>();
        area.isTrigger = true;
        area.radius = 1.2f;
        o.AddComponent<Aparicion>();
    });
    h.RunSeconds(0.5);
    // The log has to name the object, so that a level with several apparitions shows which one
    // lacks its mirror.
    EXPECT_TRUE(h.log().Contains("AparicionSola"));
    nivel.Llevar(kEnElArea);
    // Waits beyond the 3 s delay, so that a reveal with no mirror to act on would have had its
    // chance to fail.
    h.RunSeconds(5);
    EXPECT_FALSE(nivel.player->muerto);
}

}  // namespace
}  // namespace lumbre::test
