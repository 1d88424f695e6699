// The falling platform drops `fallDelay` after the player lands on it (dynamic, passing through
// everything) and is back at its place, kinematic, solid and still, `respawnDelay` later. Any
// touch schedules a return; only the player's schedules a drop.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/NivelDePrueba.hpp"
#include "core/TinyLevel.hpp"
#include "level/PlataformaFalling.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre::test {
namespace {

/// Records when each object starts touching the platform it sits on.
class EspiaToques final : public Component {
public:
    struct Toque {
        std::string quien;
        double cuando;
    };
    std::vector<Toque> toques;
    void OnCollisionEnter(Collider& other) override {
        toques.push_back({other.gameObject().name(), world().time().time});
    }
    int De(const std::string& quien) const {
        int n = 0;
        for (const Toque& t : toques) n += t.quien == quien ? 1 : 0;
        return n;
    }
    static void Describe(ClassBuilder<EspiaToques>&) {}
};

constexpr Vec3 kLugar{0, 3, 0};
constexpr float kMitadAlto = 0.25f;  // the platform is 3 × 0.5

struct Escena {
    Escena(Harness& harness, float fallDelay, float respawnDelay) : h(harness) {
        h.engine().mutableRegistry().Add<EspiaToques>("EspiaToques");
        Armar(h, "Suelo", {0, -0.5f, 0}, [](GameObject& o) {
            o.setTag("Ground");
            o.AddComponent<Body>().type = BodyType::Static;
            o.AddComponent<BoxCollider>().size = {100, 1};
        });
        objeto = &Armar(h, "PlataformaQueCae", kLugar, [&](GameObject& o) {
            o.setTag("Plataform");
            body = &o.AddComponent<Body>();
            body->type = BodyType::Kinematic;
            box = &o.AddComponent<BoxCollider>();
            box->size = {3, 2 * kMitadAlto};
            plataforma = &o.AddComponent<PlataformaFalling>();
            plataforma->fallDelay = fallDelay;
            plataforma->respawnDelay = respawnDelay;
            espia = &o.AddComponent<EspiaToques>();
        });
    }

    /// A dynamic box of side 0.8 let go just above the platform at `x` (relative to its centre).
    GameObject& Caja(std::string name, std::string tag, float x) {
        return Armar(h, std::move(name), PuntoDeCaida(x), [&](GameObject& o) {
            o.setTag(tag);
            o.AddComponent<Body>();
            o.AddComponent<BoxCollider>().size = {0.8f, 0.8f};
        });
    }
    static Vec3 PuntoDeCaida(float x) { return {kLugar.x + x, kLugar.y + kMitadAlto + 0.4f + 0.05f, 0}; }

    /// Puts a box back just above the platform, still, to land on it again.
    void Soltar(GameObject& caja, float x) {
        caja.setPosition(PuntoDeCaida(x));
        caja.GetComponent<Body>()->setVelocity({0, 0});
    }

    /// Runs frames until `quien` has touched the platform `veces` times; returns the time of that touch.
    double HastaToque(const std::string& quien, int veces = 1) {
        for (int i = 0; i < 120 && espia->De(quien) < veces; ++i) h.RunFrames(1);
        EXPECT_EQ(espia->De(quien), veces) << quien << " never landed";
        return espia->toques.empty() ? 0.0 : espia->toques.back().cuando;
    }
    double Ahora() const { return h.engine().time().time; }
    void HastaElSegundo(double t) {
        if (t > Ahora()) h.RunSeconds(t - Ahora());
    }

    bool Descansa() const {
        return body->type == BodyType::Kinematic && !box->isTrigger && objeto->position() == kLugar;
    }
    bool Cayendo() const { return body->type == BodyType::Dynamic && box->isTrigger; }

    Harness& h;
    GameObject* objeto = nullptr;
    Body* body = nullptr;
    BoxCollider* box = nullptr;
    PlataformaFalling* plataforma = nullptr;
    EspiaToques* espia = nullptr;
};

struct Retrasos {
    const char* name;
    float fallDelay, respawnDelay;
};

void PrintTo(const Retrasos& r, std::ostream* os) {
    *os << r.name << ": drops " << r.fallDelay << " s after the landing, back " << r.respawnDelay << " s later";
}

class PlataformaFallingCiclo : public ::testing::TestWithParam<Retrasos> {};

TEST_P(PlataformaFallingCiclo, DropsThroughTheGroundAndComesBackStill) {
    const Retrasos r = GetParam();
    Harness h;
    Escena e(h, r.fallDelay, r.respawnDelay);
    GameObject& player = e.Caja("Player", "Player", 0);
    const double aterriza = e.HastaToque("Player");
    EXPECT_EQ(e.plataforma->startPosition, kLugar);
    EXPECT_EQ(e.plataforma->rb2d.get(), e.body);
    EXPECT_EQ(e.plataforma->bc2d.get(), e.box);

    e.HastaElSegundo(aterriza + r.fallDelay - 0.1);
    EXPECT_TRUE(e.Descansa());
    EXPECT_NEAR(player.position().y, kLugar.y + kMitadAlto + 0.4f, 0.05f) << "the player stands on it";

    e.HastaElSegundo(aterriza + r.fallDelay + 0.1);
    EXPECT_TRUE(e.Cayendo());

    e.HastaElSegundo(aterriza + r.fallDelay + r.respawnDelay - 0.1);
    EXPECT_TRUE(e.Cayendo());
    EXPECT_LT(e.objeto->position().y + kMitadAlto, 0.0f) << "it went through the ground";
    EXPECT_NEAR(player.position().y, 0.4f, 0.05f) << "the player fell through it onto the ground";

    e.HastaElSegundo(aterriza + r.fallDelay + r.respawnDelay + 0.05);
    EXPECT_TRUE(e.Descansa());
    EXPECT_EQ(e.body->velocity(), (Vec2{0, 0}));

    h.RunSeconds(1.5);
    EXPECT_TRUE(e.Descansa()) << "a kinematic body left moving would drift away";
    EXPECT_EQ(e.body->velocity(), (Vec2{0, 0}));
}

INSTANTIATE_TEST_SUITE_P(PlataformaFalling, PlataformaFallingCiclo,
                         ::testing::Values(Retrasos{"Defaults", 1.0f, 5.0f}, Retrasos{"Quick", 0.4f, 1.2f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlataformaFalling, OnlyTouchedByOthersItNeverDrops) {
    Harness h;
    Escena e(h, 0.3f, 0.6f);
    e.Caja("Enemigo", "Enemy", -0.8f);
    e.HastaToque("Enemigo");
    for (int i = 0; i < 150; ++i) {  // 2.5 s, well past the return it scheduled
        h.RunFrames(1);
        ASSERT_TRUE(e.Descansa()) << "at " << e.Ahora() << " s";
    }
}

TEST(PlataformaFalling, ReturnScheduledByAnotherTouchCutsThePlayersDropShort) {
    Harness h;
    Escena e(h, 0.5f, 2.0f);
    e.Caja("Enemigo", "Enemy", -1.0f);
    const double enemigo = e.HastaToque("Enemigo");  // its return is due at +2.5 s
    e.HastaElSegundo(enemigo + 1.0);
    EXPECT_TRUE(e.Descansa());

    e.Caja("Player", "Player", 1.0f);
    const double player = e.HastaToque("Player");  // drop at +0.5 s, its own return at +2.5 s
    e.HastaElSegundo(player + 0.6);
    EXPECT_TRUE(e.Cayendo());
    e.HastaElSegundo(enemigo + 2.5 - 0.05);
    EXPECT_TRUE(e.Cayendo());
    e.HastaElSegundo(enemigo + 2.5 + 0.05);
    EXPECT_TRUE(e.Descansa()) << "back early, by the return the other touch scheduled";

    e.HastaElSegundo(player + 2.5 + 0.5);  // the player's own return changes nothing
    EXPECT_TRUE(e.Descansa());
}

TEST(PlataformaFalling, LandingTwiceBeforeTheDropDropsOnceAndReturnsTwice) {
    Harness h;
    Escena e(h, 1.0f, 2.0f);
    GameObject& player = e.Caja("Player", "Player", 0);
    const double primera = e.HastaToque("Player");
    h.RunSeconds(0.3);
    e.Soltar(player, 0.5f);  // jumps off and lands again
    const double segunda = e.HastaToque("Player", 2);
    ASSERT_LT(segunda, primera + 0.9);

    e.HastaElSegundo(primera + 1.0 - 0.05);
    EXPECT_TRUE(e.Descansa());
    e.HastaElSegundo(primera + 1.0 + 0.05);
    EXPECT_TRUE(e.Cayendo()) << "the first landing's drop comes on time";
    e.HastaElSegundo(segunda + 1.0 + 0.05);
    EXPECT_TRUE(e.Cayendo());

    e.HastaElSegundo(primera + 3.0 + 0.05);
    EXPECT_TRUE(e.Descansa());
    while (e.Ahora() < segunda + 3.0 + 1.0) {  // the second return passes without a trace
        h.RunFrames(1);
        ASSERT_TRUE(e.Descansa()) << "at " << e.Ahora() - primera << " s after the first landing";
    }
}

}  // namespace
}  // namespace lumbre::test

namespace lumbre::test {
namespace {

// The shipped heroine stands on her feet sensor's box, a shape of a child object of hers; the
// shipped platform must still see her land and drop.
TEST(PlataformaFalling, TheShippedHeroineWalkingOntoTheShippedPlatformMakesItDrop) {
    Harness h;
    OpcionesNivel opciones;
    opciones.anchoSuelo = 8;  // the ground ends at x = 4, where the platform begins
    NivelDePrueba nivel(h, opciones);
    nivel.CrearJugador();
    GameObject& plataforma = *h.engine().Instantiate(nivel.Plantilla("prefabs/plataforma_falling.json"), {5.5f, -0.25f});
    h.RunSeconds(0.5);
    nivel.Eje(1);
    ASSERT_TRUE(nivel.CorrerHasta([&] { return nivel.Posicion().x > 4.8f; }, 3.0));
    nivel.Eje(0);
    EXPECT_TRUE(nivel.CorrerHasta([&] { return plataforma.position().y < -1.0f; }, 2.0))
        << "the platform never dropped under her";
}

}  // namespace
}  // namespace lumbre::test
