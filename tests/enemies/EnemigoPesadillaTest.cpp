// The nightmare: the heroine's entry into its trigger area starts the chase with its attack
// animation and its sound; her exit ends it and it drifts back home, facing as it last faced.

#include <gtest/gtest.h>

#include <ostream>

#include "enemies/EnemigoPesadilla.hpp"
#include "enemies/Enemigos.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kCasa{0, 3, 0};
constexpr Vec3 kLejos{30, 0, 0};
constexpr float kVelocidad = 1.5f;

struct Acecho {
    Harness h;
    EspiaDelPlayer* heroina = nullptr;
    EnemigoPesadilla* pesadilla = nullptr;

    explicit Acecho(bool conHeroina = true) {
        // Created before the nightmare, which looks for its player as it starts; one that arrives
        // later is not chased.
        if (conHeroina) heroina = &Tocador(h, kLejos);
        Armar(h, "Pesadilla", kCasa, [&](GameObject& o) {
            o.setLocalScale({2, 2, 1});
            o.AddComponent<Body>().type = BodyType::Kinematic;
            auto& vista = o.AddComponent<CircleCollider>();
            vista.isTrigger = true;
            vista.radius = 2;  // 4 units at its scale
            o.AddComponent<Animator>().controller = ParametrosDeAnimacion({"PrepAtaque", "Ataque", "TerAtaque"});
            o.AddComponent<AudioSource>().clip = Sonido("sounds/nightmare.wav");
            pesadilla = &o.AddComponent<EnemigoPesadilla>();
            pesadilla->velocidad = kVelocidad;
        });
        h.RunFrames(2);
    }
    GameObject& Objeto() const { return pesadilla->gameObject(); }
    // Needs the heroine, so it must not be called on an Acecho(false), where heroina is null.
    void Llevar(Vec3 to) {
        heroina->gameObject().setPosition(to);
        h.RunFrames(3);
    }
    bool Param(const char* name) const { return pesadilla->anim->GetBool(name); }
};

TEST(EnemigoPesadilla, ChasesWhileTheHeroineIsInRangeAndDriftsHomeAfter) {
    Acecho a;
    EXPECT_EQ(a.pesadilla->posicionInicial, kCasa);
    EXPECT_EQ(a.pesadilla->player.get(), &a.heroina->gameObject());
    a.h.RunSeconds(0.5);
    EXPECT_EQ(a.Objeto().position(), kCasa);
    EXPECT_FALSE(a.pesadilla->estaEnRango);

    a.Llevar({2, 1, 0});
    EXPECT_TRUE(a.pesadilla->estaEnRango);
    EXPECT_TRUE(a.Param("PrepAtaque"));
    EXPECT_TRUE(a.Param("Ataque"));
    EXPECT_TRUE(a.pesadilla->audioEnemigo->isPlaying());
    EXPECT_EQ(a.Objeto().localScale(), (Vec3{2, 2, 1}));

    // Still, the heroine is reached exactly, never passed.
    Vec3 antes = a.Objeto().position();
    // The heroine is about 2.83 units from kCasa, some 1.9 s at 1.5 units a second; 150 frames
    // give 2.5 s, so the last part checks that it stops on her. Each frame may cover at most 1.5 /
    // 60 = 0.025.
    for (int frame = 0; frame < 150; ++frame) {
        a.h.RunFrames(1);
        EXPECT_LE((a.Objeto().position() - antes).length(), kVelocidad / 60.0f + 1e-4f);
        antes = a.Objeto().position();
    }
    EXPECT_TRUE(SamePlace(a.Objeto().position(), {2, 1, 0}));

    // She runs off to the left, past it: it turns, follows, then loses her.
    a.Llevar({-1, 1, 0});
    // Only the sign of x changes, so the size of 2 survives the turn.
    EXPECT_EQ(a.Objeto().localScale(), (Vec3{-2, 2, 1}));
    a.Llevar(kLejos);
    EXPECT_FALSE(a.pesadilla->estaEnRango);
    EXPECT_FALSE(a.Param("Ataque"));
    EXPECT_TRUE(a.Param("TerAtaque"));
    // Home is about 2.8 units away by now, and 3 s at 1.5 units a second would cover 4.5.
    a.h.RunSeconds(3);
    EXPECT_TRUE(SamePlace(a.Objeto().position(), kCasa));
    EXPECT_EQ(a.Objeto().localScale(), (Vec3{-2, 2, 1})) << "it came home facing left, as it last faced";
}

struct Encaro {
    const char* name;
    float dx;  // of the heroine from the nightmare
    Vec3 escalaAntes, escala;
};

void PrintTo(const Encaro& e, std::ostream* os) { *os << e.name << ": heroine " << e.dx << " across, faces " << e.escala.x; }

class PesadillaEncaro : public ::testing::TestWithParam<Encaro> {};

TEST_P(PesadillaEncaro, FacesTheHeroineWhileChasing) {
    const Encaro e = GetParam();
    Acecho a;
    a.Objeto().setLocalScale(e.escalaAntes);
    // Two units below and 1.5 across is 2.5 away, inside the 4-unit range. In the half second that
    // follows it can cover 0.75, so it has not reached her and her side is still clear.
    a.Llevar(kCasa + Vec3{e.dx, -2, 0});
    ASSERT_TRUE(a.pesadilla->estaEnRango);
    a.h.RunSeconds(0.5);
    EXPECT_EQ(a.Objeto().localScale(), e.escala);
}

// The sideways cases start facing the wrong way, so a turn must happen; the level ones start from
// both facings, so neither side can pass as a default.
INSTANTIATE_TEST_SUITE_P(Escala, PesadillaEncaro,
                         ::testing::Values(Encaro{"ToTheRight", 1.5f, {-2, 2, 1}, {2, 2, 1}},
                                           Encaro{"ToTheLeft", -1.5f, {2, 2, 1}, {-2, 2, 1}},
                                           Encaro{"LevelInXKeepsRight", 0, {2, 2, 1}, {2, 2, 1}},
                                           Encaro{"LevelInXKeepsLeft", 0, {-2, 2, 1}, {-2, 2, 1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EnemigoPesadilla, WithoutAPlayerItStaysHomeAndSaysWhy) {
    Acecho a(false);
    EXPECT_TRUE(a.h.log().Contains("EnemigoPesadilla: 'Pesadilla' no encuentra al Player"));
    // Someone tagged "Player" who came later is seen by the trigger area, not chased.
    EspiaDelPlayer& tarde = Tocador(a.h, kLejos);
    tarde.gameObject().setPosition({2, 1, 0});
    a.h.RunSeconds(1);
    EXPECT_TRUE(a.pesadilla->estaEnRango);
    EXPECT_EQ(a.Objeto().position(), kCasa);
}

TEST(EnemigoPesadilla, IgnoresWhatIsNotThePlayer) {
    Acecho a;
    Tocador(a.h, {1, 2, 0}, {0.4f, 0.4f}, "Untagged");
    a.h.RunSeconds(1);
    EXPECT_FALSE(a.pesadilla->estaEnRango);
    EXPECT_FALSE(a.Param("Ataque"));
    EXPECT_EQ(a.Objeto().position(), kCasa);
}

}  // namespace
}  // namespace lumbre::test
