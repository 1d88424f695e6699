// The shuttling platform runs for ever between where it starts and where its marker starts, at
// `speed`, turning at each end in the step it arrives; the heroine standing on it rides along.

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/CheckGround.hpp"
#include "core/NivelDePrueba.hpp"
#include "core/TinyLevel.hpp"
#include "level/PlataformaMovil.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre::test {
namespace {

/// Records, every physics step after the platform's own, where the platform and its marker are.
class Rastro final : public Component {
public:
    // Both must be set before the first physics step, since FixedUpdate uses them without a check.
    GameObject* plataforma = nullptr;
    GameObject* marcador = nullptr;
    std::vector<Vec3> posiciones, marcas;
    // Adds one entry to each list per step, so the same index in both lists means the same moment.
    void FixedUpdate() override {
        posiciones.push_back(plataforma->position());
        marcas.push_back(marcador->position());
    }
    static void Describe(ClassBuilder<Rastro>&) {}
};

// Leaves target unset; the caller assigns it before running the first frame, in which the platform
// takes note of its two ends.
GameObject& Plataforma(Harness& h, Vec3 at, bool tagged = true) {
    return Armar(h, "PlataformaMovil", at, [&](GameObject& o) {
        if (tagged) o.setTag("Plataform");
        o.AddComponent<Body>().type = BodyType::Kinematic;
        o.AddComponent<BoxCollider>().size = {3, 0.5f};
        o.AddComponent<PlataformaMovil>();
    });
}

float Distancia(Vec3 a, Vec3 b) { return (a - b).length(); }

struct Recorrido {
    const char* name;
    Vec3 desde, hasta;
    float speed;
    bool marcadorHijo;  // the marker placed as a child of the platform, as in a template
};

// GoogleTest finds this by argument-dependent lookup and uses it to show the parameter when a case
// fails. z is left out, being 0 in all the cases.
void PrintTo(const Recorrido& r, std::ostream* os) {
    *os << r.name << ": (" << r.desde.x << ", " << r.desde.y << ") to (" << r.hasta.x << ", " << r.hasta.y
        << ") at " << r.speed << (r.marcadorHijo ? ", marker inside the platform" : "");
}

class PlataformaMovilIdaYVuelta : public ::testing::TestWithParam<Recorrido> {};

TEST_P(PlataformaMovilIdaYVuelta, ShuttlesBetweenBothEndsWithoutPause) {
    const Recorrido r = GetParam();
    Harness h;
    h.engine().mutableRegistry().Add<Rastro>("Rastro");
    GameObject& plataforma = Plataforma(h, r.desde);
    GameObject& marcador = h.Create("Destino", r.hasta, r.marcadorHijo ? &plataforma : nullptr);
    auto& movil = *plataforma.GetComponent<PlataformaMovil>();
    movil.target.reset(&marcador);
    movil.speed = r.speed;
    // Created after the platform, in keeping with recording each step once the platform has made
    // its own.
    auto& rastro = h.Create("Rastro").AddComponent<Rastro>();
    rastro.plataforma = &plataforma;
    rastro.marcador = &marcador;

    const float tramo = Distancia(r.desde, r.hasta);
    // Seconds for one trip from end to end: "Sideways" covers 3 units at 1.5, so 2 s.
    const double ida = tramo / r.speed;
    // One frame is enough for the platform to store both ends and detach the marker, whether or
    // not it was created as a child.
    h.RunFrames(1);
    EXPECT_EQ(marcador.parent(), nullptr);
    EXPECT_EQ(movil.start, r.desde);
    EXPECT_EQ(movil.end, r.hasta);

    // Along the run, end to end: positions at the half and whole trips, a step or two of slack.
    const float holgura = 2.5f * r.speed * h.engine().time().fixedDeltaTime;
    const Vec3 medio = r.desde + (r.hasta - r.desde) * 0.5f;
    const struct {
        double vueltas;
        Vec3 donde;
    } puntos[] = {{0.5, medio}, {1.0, r.hasta}, {1.5, medio}, {2.0, r.desde}, {2.5, medio}, {3.0, r.hasta}};
    for (const auto& p : puntos) {
        // Runs up to an absolute time, so rounding to whole frames does not add up from one point
        // to the next.
        h.RunSeconds(p.vueltas * ida - h.engine().time().time);
        EXPECT_LE(Distancia(plataforma.position(), p.donde), holgura) << "after " << p.vueltas << " trips";
    }
    h.RunSeconds(4 * ida);

    // Step by step: always on the segment, moving every step by at most speed × step, and turning
    // only at the ends, where the marker has already gone to the other end.
    const float paso = r.speed * h.engine().time().fixedDeltaTime;
    // Unit vector along the route. avance projects a point on it and gives the signed distance
    // from the start: 0 there, tramo at the far end.
    const Vec3 eje = (r.hasta - r.desde) * (1.0f / tramo);
    auto avance = [&](Vec3 p) {
        const Vec3 d = p - r.desde;
        return d.x * eje.x + d.y * eje.y + d.z * eje.z;
    };
    int llegadasAlFinal = 0, llegadasAlInicio = 0;
    // The first trip goes towards the far end, and antes begins at the start, so the very first
    // recorded step must already have moved.
    float sentido = 1;
    Vec3 antes = r.desde;
    for (std::size_t i = 0; i < rastro.posiciones.size(); ++i) {
        const Vec3 p = rastro.posiciones[i];
        const float s = avance(p);
        // Compares the point with its own projection, which catches any sideways drift that the
        // distance along the route would hide.
        ASSERT_LE(Distancia(p, r.desde + eje * s), 1e-4f) << "off the line at step " << i;
        ASSERT_GE(s, -1e-4f) << "past the start at step " << i;
        ASSERT_LE(s, tramo + 1e-4f) << "past the end at step " << i;
        const float movido = Distancia(p, antes);
        // Holds at the turns too: the step after an arrival must already lead away from the end.
        ASSERT_GT(movido, 0.0f) << "paused at step " << i;
        // An upper bound only, since the step that reaches an end may be shorter.
        ASSERT_LE(movido, paso + 1e-4f) << "too fast at step " << i;
        const float ahora = s > avance(antes) ? 1.0f : -1.0f;
        if (ahora != sentido) {
            // A change of direction shows one step late, so it is the previous position that must
            // be an end: the far one if it was going out, the start if it was coming back.
            ASSERT_LT(std::fabs(avance(antes) - (sentido > 0 ? tramo : 0.0f)), 1e-4f)
                << "turned away from the ends at step " << i;
            sentido = ahora;
        }
        if (Distancia(p, r.hasta) < 1e-4f) {
            ++llegadasAlFinal;
            // The marker swaps ends in the same step as the arrival, so it already stands where
            // the platform goes next.
            ASSERT_EQ(rastro.marcas[i], r.desde) << "the marker waits at the far end at step " << i;
        }
        if (Distancia(p, r.desde) < 1e-4f) {
            ++llegadasAlInicio;
            ASSERT_EQ(rastro.marcas[i], r.hasta) << "the marker waits at the start at step " << i;
        }
        antes = p;
    }
    // Total trips made. With 2 s a trip and about 14 s run this gives 7: 4 arrivals at the far end
    // and 3 back at the start, as the initial position is not counted. The tolerance of 1 covers
    // an arrival falling just outside the run.
    const double vueltas = static_cast<double>(rastro.posiciones.size()) * h.engine().time().fixedDeltaTime / ida;
    EXPECT_NEAR(llegadasAlFinal, std::ceil(vueltas / 2), 1);
    EXPECT_NEAR(llegadasAlInicio, std::floor(vueltas / 2), 1);
}

// Length over speed is 2 s in each case (3/1.5, 1.8/0.9, 5/2.5, 4/2), so the runs take equally
// long while direction, speed and the marker's parent differ.
INSTANTIATE_TEST_SUITE_P(
    PlataformaMovil, PlataformaMovilIdaYVuelta,
    ::testing::Values(Recorrido{"Sideways", {0, 2, 0}, {3, 2, 0}, 1.5f, false},
                      Recorrido{"UpAtTheDefaultSpeed", {4, 1, 0}, {4, 2.8f, 0}, 0.9f, false},
                      Recorrido{"SlantedWithTheMarkerInside", {-2, 1, 0}, {1, 5, 0}, 2.5f, true},
                      Recorrido{"Backwards", {5, 3, 0}, {1, 3, 0}, 2.0f, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With both ends in one place the route has no length and no direction. Exact equality on every
// frame would catch a division by that zero length as well as a slight tremble.
TEST(PlataformaMovil, MarkerAtItsOwnPlaceKeepsItStill) {
    Harness h;
    GameObject& plataforma = Plataforma(h, {2, 2, 0});
    GameObject& marcador = h.Create("Destino", {2, 2, 0});
    plataforma.GetComponent<PlataformaMovil>()->target.reset(&marcador);
    for (int i = 0; i < 120; ++i) {
        h.RunFrames(1);
        ASSERT_EQ(plataforma.position(), (Vec3{2, 2, 0})) << "frame " << i;
        ASSERT_EQ(marcador.position(), (Vec3{2, 2, 0})) << "frame " << i;
    }
}

TEST(PlataformaMovil, WithoutMarkerItStaysPut) {
    Harness h;
    GameObject& plataforma = Plataforma(h, {2, 2, 0});
    h.RunSeconds(2);
    EXPECT_EQ(plataforma.position(), (Vec3{2, 2, 0}));
    EXPECT_TRUE(h.log().lines().empty());
}

TEST(PlataformaMovil, CarriesTheHeroineStandingOnIt) {
    Harness h;
    constexpr Vec3 kDesde{10, 2.5f, 0};
    constexpr Vec3 kHasta{14, 2.5f, 0};
    // Her centre starts 0.05 above where it rests on the platform (0.25 to the surface, 0.7 from
    // feet to centre). No frame runs before the platform exists, so she does not fall past it.
    TinyLevel nivel(h, {kDesde.x, kDesde.y + 0.25f + 0.7f + 0.05f, 0});
    nivel.AgregarSensorDePies();

    GameObject& plataforma = Plataforma(h, kDesde);
    GameObject& marcador = h.Create("Destino", kHasta);
    auto& movil = *plataforma.GetComponent<PlataformaMovil>();
    movil.target.reset(&marcador);
    movil.speed = 1.0f;

    h.RunSeconds(0.3);
    ASSERT_EQ(nivel.playerObject->parent(), &plataforma) << "she landed on it";
    EXPECT_TRUE(nivel.player->grounded);
    // Her offset once landed; keeping it at every later point shows that she neither slides nor is
    // left behind.
    const float encima = nivel.playerObject->position().x - plataforma.position().x;

    // Out, back after the far turn, still back, out again after the near turn.
    const struct {
        double t;
        float x;
    } puntos[] = {{2.0, 12}, {4.5, 13.5f}, {7.0, 11}, {8.5, 10.5f}};
    // At speed 1 a trip of 4 units takes 4 s: x = 12 at 2 s, 14 - 0.5 = 13.5 at 4.5 s, 14 - 3 = 11
    // at 7 s and 10 + 0.5 = 10.5 at 8.5 s. Times count from the start of the run, not from her
    // landing.
    for (const auto& [t, x] : puntos) {
        h.RunSeconds(t - h.engine().time().time);
        EXPECT_NEAR(plataforma.position().x, x, 0.1f) << "at " << t << " s";
        EXPECT_EQ(nivel.playerObject->parent(), &plataforma) << "at " << t << " s";
        EXPECT_NEAR(nivel.playerObject->position().x - plataforma.position().x, encima, 0.05f) << "at " << t << " s";
        EXPECT_NEAR(nivel.playerObject->position().y, plataforma.position().y + 0.25f + 0.7f, 0.05f)
            << "at " << t << " s";
    }
}

// The shipped heroine rides the shipped platform; when the platform is removed under her she
// stays in the level where she was and falls to the ground.
TEST(PlataformaMovil, RemovingThePlatformSheRidesLetsHerGo) {
    Harness h;
    NivelDePrueba nivel(h, {.inicio = {0, 2.5f}});
    GameObject* plataforma = h.engine().Instantiate(nivel.Plantilla("prefabs/plataforma_movil.json"), {0, 1.5f, 0});
    ASSERT_NE(plataforma, nullptr);
    nivel.CrearJugador();
    ASSERT_TRUE(nivel.CorrerHasta([&] { return nivel.player->gameObject().parent() == plataforma; }, 2.0))
        << "she lands on it";
    h.RunSeconds(0.3);
    // A Ref instead of a plain pointer, so the test can ask afterwards whether she still exists.
    const Ref<GameObject> heroina(&nivel.player->gameObject());
    const Vec3 antes = heroina->position();

    h.engine().Destroy(*plataforma);
    // Gives the destruction a frame to take effect before looking at her.
    h.RunFrames(1);
    ASSERT_TRUE(heroina) << "she went with the platform";
    EXPECT_EQ(heroina->parent(), nullptr);
    EXPECT_NEAR(heroina->position().x, antes.x, 0.05f);
    EXPECT_EQ(PlayerController::sharedInstance.get(), nivel.player);
    // Her y near 0 and the ground check together show a real landing, not just a moment of
    // falling.
    EXPECT_TRUE(nivel.CorrerHasta([&] { return heroina->position().y < 0.1f && nivel.EnElSuelo(); }, 3.0));
}

}  // namespace
}  // namespace lumbre::test
