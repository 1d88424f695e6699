// The cannon's beat: the shot is heard inside its window, fired inside its range (the two tests
// apart), the ball appears at the muzzle unrotated and goes after its lifetime, and a switched-off
// cannon stays silent for good.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "core/TinyLevel.hpp"
#include "enemies/Canon.hpp"
#include "engine/data/AssetCatalog.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kLugarCanon{2, 1, 0};
constexpr Vec3 kBocaLocal{0.9f, 0.5f, 0};

struct CanonDePrueba {
    GameObject* object = nullptr;
    GameObject* boca = nullptr;
    Canon* canon = nullptr;
    Animator* anim = nullptr;
    AudioSource* audio = nullptr;
};

/// A cannon with its animator on a child, a muzzle child and an empty ball template named "Bola".
/// `ajustar` sets the cannon's fields before it starts.
template <class F>
CanonDePrueba PonerCanon(Harness& h, F&& ajustar) {
    CanonDePrueba c;
    c.object = &Armar(h, "Canon", kLugarCanon, [&](GameObject& o) {
        c.audio = &o.AddComponent<AudioSource>();
        c.anim = &h.Create("Cuerpo", kLugarCanon, &o).AddComponent<Animator>();
        c.anim->controller = ParametrosDeAnimacion({"Disparo"});
        c.boca = &h.Create("Boca", kLugarCanon + kBocaLocal, &o);
        c.canon = &o.AddComponent<Canon>();
        c.canon->bolaDeCanon = PlantillaVacia("Bola");
        c.canon->puntoInicioBola.reset(c.boca);
        c.canon->disparoCanonAudio = std::make_shared<AudioClip>(AudioClip{"sounds/cannon_shot.wav"});
        ajustar(*c.canon);
    });
    return c;
}
CanonDePrueba PonerCanon(Harness& h) {
    return PonerCanon(h, [](Canon&) {});
}

/// The player as the cannon sees it: an object with the controller and no body, so it stays put.
GameObject& PonerJugador(Harness& h, Vec3 at) {
    GameObject& o = h.Create("Player_Padre", at);
    o.setTag("Player");
    o.AddComponent<PlayerController>();
    return o;
}

std::vector<GameObject*> Bolas(Harness& h) {
    std::vector<GameObject*> bolas = h.engine().Roots();
    std::erase_if(bolas, [](GameObject* o) { return o->name() != "Bola"; });
    return bolas;
}

struct Encuentro {
    const char* name;
    Vec3 desdeCanon;  // player minus cannon
    float distanciaPlayer;
    bool seOye, dispara;
};

void PrintTo(const Encuentro& e, std::ostream* os) {
    *os << e.name << ": player at (" << e.desdeCanon.x << ", " << e.desdeCanon.y << ", " << e.desdeCanon.z
        << ") from the cannon, range " << e.distanciaPlayer << (e.seOye ? ", heard" : ", silent")
        << (e.dispara ? ", fires" : ", holds");
}

class CanonEncuentro : public ::testing::TestWithParam<Encuentro> {};

TEST_P(CanonEncuentro, EachBeatTestsTheSoundWindowAndTheRangeApart) {
    const Encuentro e = GetParam();
    Harness h;
    PonerJugador(h, kLugarCanon + e.desdeCanon);
    CanonDePrueba c = PonerCanon(h, [&](Canon& canon) { canon.distanciaPlayer = e.distanciaPlayer; });

    h.RunSeconds(1.4);  // the first beat comes one wait after the start, never at once
    EXPECT_TRUE(Bolas(h).empty());
    EXPECT_FALSE(c.audio->isPlaying());

    for (std::size_t beat = 1; beat <= 2; ++beat) {
        h.RunSeconds(beat == 1 ? 0.15 : 1.5);
        EXPECT_EQ(Bolas(h).size(), e.dispara ? beat : 0u) << "beat " << beat;
        EXPECT_EQ(c.audio->isPlaying(), e.seOye) << "beat " << beat;
        EXPECT_EQ(c.anim->GetBool("Disparo"), e.dispara) << "beat " << beat;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Defaults, CanonEncuentro,
    ::testing::Values(Encuentro{"ThirtyAwayIsShotInSilence", {30, 0, 0}, 50, false, true},
                      Encuentro{"FiveAwayHearsEveryShot", {-5, 0, 0}, 50, true, true},
                      Encuentro{"WindowEdgesAreIncluded", {10, -10, 0}, 50, true, true},
                      Encuentro{"JustAboveTheWindowIsSilent", {0, 10.5f, 0}, 50, false, true},
                      Encuentro{"NegativeRangeCountsAsItsSize", {30, 0, 0}, -50, false, true},
                      Encuentro{"InTheWindowOutOfRangeOnlySounds", {5, 0, 0}, 3, true, false},
                      Encuentro{"DiagonalAtExactlyTheRangeFires", {3, 4, 0}, 5, true, true},
                      Encuentro{"DiagonalJustBeyondTheRangeHolds", {3, 4, 0}, 4.99f, true, false},
                      Encuentro{"DepthCountsInTheRange", {3, 0, 4}, 4.99f, true, false},
                      Encuentro{"FarBeyondEverything", {60, 0, 0}, 50, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Canon, BallAppearsUnrotatedAtTheMuzzleAndGoesAfterItsLifetime) {
    Harness h;
    PonerJugador(h, kLugarCanon + Vec3{-4, 0, 0});
    CanonDePrueba c = PonerCanon(h, [](Canon& canon) { canon.tiempoDeDestruccion = 1; });
    // A mirrored, tilted cannon: the muzzle is wherever its child is, the ball is never turned.
    c.object->setLocalScale({-1, 1, 1});
    c.object->setRotation(30);

    h.RunSeconds(1.55);
    const std::vector<GameObject*> bolas = Bolas(h);
    ASSERT_EQ(bolas.size(), 1u);
    Ref<GameObject> bola(bolas[0]);
    EXPECT_LT(c.boca->position().x, kLugarCanon.x);
    EXPECT_NEAR(bola->position().x, c.boca->position().x, 1e-4f);
    EXPECT_NEAR(bola->position().y, c.boca->position().y, 1e-4f);
    EXPECT_FLOAT_EQ(bola->rotation(), 0.0f);

    h.RunSeconds(0.9);
    EXPECT_TRUE(bola);
    h.RunSeconds(0.2);
    EXPECT_FALSE(bola);
}

TEST(Canon, SwitchedOffInTheDataItNeverFires) {
    Harness h;
    PonerJugador(h, kLugarCanon + Vec3{1, 0, 0});
    CanonDePrueba c = PonerCanon(h, [](Canon& canon) { canon.estaActivo = false; });
    h.RunSeconds(5);
    EXPECT_TRUE(Bolas(h).empty());
    EXPECT_FALSE(c.audio->isPlaying());
    EXPECT_FALSE(c.anim->GetBool("Disparo"));
}

TEST(Canon, SwitchedOffWhileRunningItStopsForGood) {
    Harness h;
    PonerJugador(h, kLugarCanon + Vec3{1, 0, 0});
    CanonDePrueba c = PonerCanon(h, [](Canon& canon) { canon.tiempoDeDestruccion = 100; });
    h.RunSeconds(1.6);
    ASSERT_EQ(Bolas(h).size(), 1u);

    // The flag is tested before each wait: the wait under way still ends in a shot, then the loop ends.
    c.canon->estaActivo = false;
    h.RunSeconds(2);
    EXPECT_EQ(Bolas(h).size(), 2u);
    c.canon->estaActivo = true;  // switching it back on does not restart the ended loop
    h.RunSeconds(5);
    EXPECT_EQ(Bolas(h).size(), 2u);
}

TEST(Canon, WithoutBallOrMuzzleItSaysSoAndOnlyAnimates) {
    Harness h;
    PonerJugador(h, kLugarCanon + Vec3{1, 0, 0});
    CanonDePrueba c = PonerCanon(h, [](Canon& canon) { canon.puntoInicioBola.reset(); });
    h.RunSeconds(1.6);
    EXPECT_TRUE(Bolas(h).empty());
    EXPECT_TRUE(c.anim->GetBool("Disparo"));
    EXPECT_TRUE(c.audio->isPlaying());
    EXPECT_EQ(std::count(h.log().lines().begin(), h.log().lines().end(),
                         "Canon: a 'Canon' le falta bolaDeCanon o puntoInicioBola"),
              1);
}

TEST(Canon, WithoutAPlayerItWaitsQuietly) {
    Harness h;
    CanonDePrueba c = PonerCanon(h);
    h.RunSeconds(3.1);
    EXPECT_TRUE(Bolas(h).empty());
    EXPECT_FALSE(c.audio->isPlaying());

    PonerJugador(h, kLugarCanon + Vec3{1, 0, 0});  // a heroine who arrives later is shot at
    h.RunSeconds(1.5);
    EXPECT_EQ(Bolas(h).size(), 1u);
}

TEST(Canon, ShippedCannonFindsItsOwnPartsAndPlaysItsShot) {
    Harness h;
    TinyLevel nivel(h);
    data::AssetCatalog catalogo(LUMBRE_SOURCE_ASSETS, h.engine().registry());
    std::string error;
    const Prefab plantilla = catalogo.Template("prefabs/canon.json", error);
    ASSERT_TRUE(plantilla) << error;
    GameObject* canon = h.engine().Instantiate(plantilla, {6, 0, 0});
    ASSERT_NE(canon, nullptr);
    h.RunFrames(1);
    const Canon* c = canon->GetComponent<Canon>();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->audioCanon.get(), canon->GetComponent<AudioSource>());
    EXPECT_EQ(c->anim.get(), canon->GetComponent<Animator>());
    ASSERT_TRUE(c->puntoInicioBola);
    EXPECT_EQ(c->puntoInicioBola->parent(), canon);
    EXPECT_TRUE(c->bolaDeCanon);
    h.RunSeconds(1.6);
    EXPECT_TRUE(c->audioCanon->isPlaying());
    EXPECT_EQ(c->anim->currentState(), "fire");
}

}  // namespace
}  // namespace lumbre::test
