// The shipped heroine (player template: a capsule tagged "Player" and her feet on an untagged
// child) against the shipped platform, item and hazard templates: every one of them sees her.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "core/NivelDePrueba.hpp"
#include "level/PlataformaFalling.hpp"
#include "platform/Body.hpp"
#include "platform/GameObject.hpp"
#include "platform/Light2D.hpp"

namespace lumbre::test {
namespace {

struct Encuentro {
    const char* name;
    const char* plantilla;
    Vec3 lugar;     // where the template is put
    Vec3 inicio;    // where she starts; she runs right
    float eje;
    std::function<bool(NivelDePrueba&, GameObject&)> notado;
};

void PrintTo(const Encuentro& e, std::ostream* os) { *os << e.name << " (" << e.plantilla << ")"; }

class HeroinaDeLaPlantilla : public ::testing::TestWithParam<Encuentro> {};

TEST_P(HeroinaDeLaPlantilla, IsSeenByTheShippedTemplate) {
    const Encuentro& e = GetParam();
    Harness h;
    NivelDePrueba nivel(h, {.inicio = e.inicio});
    GameObject* objeto = h.engine().Instantiate(nivel.Plantilla(e.plantilla), e.lugar);
    ASSERT_NE(objeto, nullptr);
    const Ref<GameObject> ref(objeto);
    nivel.CrearJugador();
    h.RunFrames(1);
    nivel.Eje(e.eje);
    EXPECT_TRUE(nivel.CorrerHasta([&] { return e.notado(nivel, *objeto); }, 4.0))
        << "coins " << nivel.registro->dineroDelJuego << ", lives " << nivel.registro->numeroDeVIdas;
}

INSTANTIATE_TEST_SUITE_P(
    Plantillas, HeroinaDeLaPlantilla,
    ::testing::Values(
        Encuentro{"FallingPlatformFallsUnderHer", "prefabs/plataforma_falling.json", {0, 1.5f, 0}, {0, 3, 0}, 0,
                  [](NivelDePrueba&, GameObject& o) { return o.GetComponent<Body>()->type == BodyType::Dynamic; }},
        Encuentro{"CoinPaysHer", "prefabs/coin.json", {2, 0.5f, 0}, {0, 0.05f, 0}, 1,
                  [](NivelDePrueba& n, GameObject&) { return n.registro->dineroDelJuego == 10; }},
        // A picked-up heart or life takes its glow away with its picture.
        Encuentro{"HeartCountsAndItsGlowGoes", "prefabs/heart.json", {2, 0.5f, 0}, {0, 0.05f, 0}, 1,
                  [](NivelDePrueba& n, GameObject& o) {
                      return n.player->numeroDeCorazones == 1 && !o.GetComponent<Light2D>()->enabled();
                  }},
        Encuentro{"LifeAddsOneAndItsGlowGoes", "prefabs/life.json", {2, 0.5f, 0}, {0, 0.05f, 0}, 1,
                  [](NivelDePrueba& n, GameObject& o) {
                      return n.registro->numeroDeVIdas == 4 && !o.GetComponent<Light2D>()->enabled();
                  }},
        Encuentro{"SpikesHurt", "prefabs/spikes.json", {2, 0.45f, 0}, {0, 0.05f, 0}, 1,
                  [](NivelDePrueba& n, GameObject&) { return n.master->hp < n.master->maxHp; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre::test
