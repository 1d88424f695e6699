// The walker: a touch from above pays its coins, counts a kill, bounces the heroine and removes
// it; any other touch hurts and knocks her back. It paces under physics and turns at once when
// something stops it.

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "enemies/Enemigos.hpp"
#include "support/ParamNames.hpp"

namespace lumbre::test {
namespace {

constexpr int kRecompensa = 7;
constexpr float kDano = 0.25f;
constexpr Vec3 kLugarCaminante{15, 5, 0};  // in the air, far from the heroine and the ground

struct Toque {
    const char* name;
    float altura;  // of the touching object above the walker's feet
    bool pisoton;
};

void PrintTo(const Toque& t, std::ostream* os) {
    *os << t.name << ": " << t.altura << " above the feet, " << (t.pisoton ? "stomp" : "hurt");
}

class CaminanteToque : public ::testing::TestWithParam<Toque> {};

TEST_P(CaminanteToque, StompsOnlyFromStrictlyMoreThanTheThresholdAbove) {
    const Toque t = GetParam();
    Harness h;
    TinyLevel nivel(h);
    EnemyController& walker = CaminanteQuieto(h, kLugarCaminante, kRecompensa, kDano);
    // Tests as false once the object is destroyed, unlike forma below, a plain pointer that may be
    // read only while the walker exists.
    Ref<GameObject> objeto(&walker.gameObject());
    auto* forma = walker.gameObject().GetComponent<PolygonCollider>();
    h.RunSeconds(0.5);
    // A non-zero start tells a reward that is added, 100 + 7, from one that overwrites the
    // balance.
    nivel.record->dineroDelJuego = 100;

    // Tall enough to reach into the touch area from every height of the table.
    EspiaDelPlayer& espia = Tocador(h, kLugarCaminante + Vec3{0.3f, t.altura, 0}, {0.4f, 3.0f});
    h.RunFrames(3);

    if (t.pisoton) {
        EXPECT_EQ(nivel.record->dineroDelJuego, 100 + kRecompensa);
        EXPECT_EQ(nivel.misiones->numeroDeMonedasGanadas, kRecompensa);
        EXPECT_EQ(nivel.misiones->numeroDeEnemigosMuertos, 1);
        EXPECT_EQ(espia.saltos, 1);
        EXPECT_TRUE(espia.golpes.empty());
        EXPECT_FLOAT_EQ(nivel.master->hp, nivel.master->maxHp);
        EXPECT_FALSE(forma->enabled());
        // The flag reads opposite to its name here: true after the stomp, false on a walker that
        // is still alive.
        EXPECT_TRUE(walker.anim->GetBool("IsLive"));
        EXPECT_TRUE(walker.audioEnemigo->isPlaying());
        h.RunSeconds(0.65);  // 0.7 s after the stomp
        EXPECT_TRUE(objeto);
        h.RunSeconds(0.1);
        EXPECT_FALSE(objeto);
    } else {
        EXPECT_FLOAT_EQ(nivel.master->hp, nivel.master->maxHp - kDano);
        ASSERT_EQ(espia.golpes.size(), 1u);
        // The message carries the walker's x, 15, not that of the touching object, which stands at
        // 15.3.
        EXPECT_FLOAT_EQ(espia.golpes[0], kLugarCaminante.x);
        EXPECT_EQ(espia.saltos, 0);
        EXPECT_EQ(nivel.record->dineroDelJuego, 100);
        EXPECT_EQ(nivel.misiones->numeroDeEnemigosMuertos, 0);
        EXPECT_TRUE(forma->enabled());
        EXPECT_FALSE(walker.anim->GetBool("IsLive"));
        EXPECT_FALSE(walker.audioEnemigo->isPlaying());
        h.RunSeconds(1.0);
        EXPECT_TRUE(objeto);
    }
}

INSTANTIATE_TEST_SUITE_P(Altura, CaminanteToque,
                         ::testing::Values(Toque{"WellAbove", 1.2f, true}, Toque{"JustAboveTheThreshold", 0.87f, true},
                                           Toque{"ExactlyAtTheThreshold", 0.86f, false}, Toque{"Level", 0.0f, false},
                                           Toque{"FromBelow", -1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemyController, EveryTriggerEnterIsHandledAgain) {
    Harness h;
    TinyLevel nivel(h);
    // A walker whose touch area is a box: the stomp switches off polygons only, so it stays touchable.
    EnemyController* walker = nullptr;
    Armar(h, "Caminante", kLugarCaminante, [&](GameObject& o) {
        o.AddComponent<Body>().type = BodyType::Kinematic;
        auto& area = o.AddComponent<BoxCollider>();
        area.isTrigger = true;
        area.size = {1, 1.5f};
        area.offset = {0, 0.75f};
        walker = &o.AddComponent<EnemyController>();
        walker->speed = 0;
        walker->cantidadDeRecompensaPorMuerte = kRecompensa;
        walker->puntosDeDano = kDano;
    });
    h.RunSeconds(0.5);
    EspiaDelPlayer& espia = Tocador(h, {40, 1, 0});

    // Moving away for three frames makes the next placement a new entry. Both loops together take
    // 24 frames, 0.4 s, and so end before the first stomp removes the walker, more than 0.7 s
    // after it.
    for (int vez = 0; vez < 2; ++vez) {
        espia.gameObject().setPosition(kLugarCaminante + Vec3{0, 1.2f, 0});
        h.RunFrames(3);
        espia.gameObject().setPosition({40, 1, 0});
        h.RunFrames(3);
    }
    EXPECT_EQ(nivel.record->dineroDelJuego, 2 * kRecompensa);
    EXPECT_EQ(nivel.misiones->numeroDeMonedasGanadas, 2 * kRecompensa);
    EXPECT_EQ(nivel.misiones->numeroDeEnemigosMuertos, 2);
    EXPECT_EQ(espia.saltos, 2);

    for (int vez = 0; vez < 2; ++vez) {
        // Only 0.2 above the feet, under the 0.86 threshold, so the same walker now hurts instead
        // of being stomped.
        espia.gameObject().setPosition(kLugarCaminante + Vec3{0.3f, 0.2f, 0});
        h.RunFrames(3);
        espia.gameObject().setPosition({40, 1, 0});
        h.RunFrames(3);
    }
    EXPECT_FLOAT_EQ(nivel.master->hp, nivel.master->maxHp - 2 * kDano);
    EXPECT_EQ(espia.golpes.size(), 2u);
}

TEST(EnemyController, IgnoresWhatIsNotThePlayer) {
    Harness h;
    TinyLevel nivel(h);
    EnemyController& walker = CaminanteQuieto(h, kLugarCaminante, kRecompensa, kDano);
    h.RunSeconds(0.5);
    EspiaDelPlayer& arriba = Tocador(h, kLugarCaminante + Vec3{0, 1.2f, 0}, {0.4f, 0.4f}, "Untagged");
    h.RunFrames(3);
    arriba.gameObject().setPosition(kLugarCaminante + Vec3{0.3f, 0.2f, 0});
    h.RunFrames(3);
    EXPECT_EQ(arriba.saltos, 0);
    EXPECT_TRUE(arriba.golpes.empty());
    EXPECT_EQ(nivel.record->dineroDelJuego, 0);
    EXPECT_FLOAT_EQ(nivel.master->hp, nivel.master->maxHp);
    EXPECT_TRUE(walker.gameObject().GetComponent<PolygonCollider>()->enabled());
}

// --- pacing ----------------------------------------------------------------------------------

/// Reads the walker's horizontal velocity after the walker's own physics step.
class VelocidadPorPaso final : public Component {
public:
    std::vector<float> vx;
    void FixedUpdate() override { vx.push_back(GetComponent<Body>()->velocity().x); }
};

struct Pista {
    Harness& h;
    explicit Pista(Harness& harness) : h(harness) {
        Armar(h, "Suelo", {0, -0.5f, 0}, [](GameObject& o) {
            o.setTag("Ground");
            o.AddComponent<Body>().type = BodyType::Static;
            o.AddComponent<BoxCollider>().size = {40, 1};
        });
    }
    // The box is 1 wide, so its centre lies 0.5 right of the given face: Pared(3) fills x 3 to 4.
    void Pared(float caraIzquierda) {
        Armar(h, "Pared", {caraIzquierda + 0.5f, 1, 0}, [](GameObject& o) {
            o.AddComponent<Body>().type = BodyType::Static;
            o.AddComponent<BoxCollider>().size = {1, 2};
        });
    }
    EnemyController& Caminante(float x, float speed, bool flipX = false) {
        EnemyController* walker = nullptr;
        Armar(h, "Caminante", {x, 0.02f, 0}, [&](GameObject& o) {
            o.AddComponent<Body>().mass = 0.5f;
            auto& cuerpo = o.AddComponent<BoxCollider>();
            cuerpo.size = {0.85f, 1};
            cuerpo.offset = {0, 0.5f};
            o.AddComponent<SpriteRenderer>().flipX = flipX;
            walker = &o.AddComponent<EnemyController>();
            walker->speed = speed;
            walker->maxSpeed = 1.5f;
            // Added after the walker component, so that each sample shows the velocity that step
            // left behind. velocidades keeps the recorder of the latest walker only.
            velocidades = &o.AddComponent<VelocidadPorPaso>();
        });
        return *walker;
    }
    VelocidadPorPaso* velocidades = nullptr;
};

TEST(EnemyController, TurnsAtAWallAtOnceAndNeverExceedsItsTopSpeed) {
    Harness h;
    Pista pista(h);
    pista.Pared(3);
    // A negative speed turns on the first step, when the body has not moved yet: it sets off right.
    EnemyController& walker = pista.Caminante(0, -1.5f);
    h.RunSeconds(4);

    const std::vector<float>& vx = pista.velocidades->vx;
    ASSERT_GT(vx.size(), 100u);
    int vueltas = 0;
    for (std::size_t i = 0; i < vx.size(); ++i) {
        // Checked on the turning step too: a walker that paused at the wall for even one step
        // would fail here.
        EXPECT_GE(std::abs(vx[i]), 0.0001f) << "stood still at step " << i;
        EXPECT_LE(std::abs(vx[i]), 1.5f) << "step " << i;
        if (i > 0 && vx[i - 1] > 0 && vx[i] < 0) ++vueltas;
    }
    EXPECT_GT(vx.front(), 0);
    EXPECT_EQ(vueltas, 1);
    EXPECT_LT(walker.speed, 0);
    EXPECT_TRUE(walker.spr->flipX);
    // Touching the wall puts its centre at 3 - 0.425 = 2.575; this asks for at least half a unit
    // of way back from there.
    EXPECT_LT(walker.gameObject().position().x, 2.5f - 0.425f);
}

TEST(EnemyController, WithoutSpeedItNeverMovesAndKeepsItsFacing) {
    Harness h;
    Pista pista(h);
    // flipX starts at true, so a facing reset to false would be noticed.
    EnemyController& walker = pista.Caminante(0, 0, true);
    // Lets it drop the 0.02 to the ground before x is taken as the reference.
    h.RunSeconds(0.5);
    const float x = walker.gameObject().position().x;
    h.RunSeconds(1.5);
    EXPECT_NEAR(walker.gameObject().position().x, x, 1e-4f);
    EXPECT_TRUE(walker.spr->flipX);
}

}  // namespace
}  // namespace lumbre::test
