// The golden heart hums while the heroine is inside its area and goes quiet when she leaves,
// even when its source is set to play from the start.

#include <gtest/gtest.h>

#include <memory>

#include "core/NivelDePrueba.hpp"
#include "core/TinyLevel.hpp"
#include "level/AudioCorazonDorado.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kCorazon{8, 1, 0};
constexpr Vec3 kLejos{-8, 1, 0};

TEST(AudioCorazonDorado, HumsWhileSheIsNearAndStopsWhenSheLeaves) {
    Harness h;
    TinyLevel nivel(h, kLejos);
    AudioSource* zumbido = nullptr;
    ZonaTrigger(h, "CorazonDorado", "Untagged", kCorazon, {4, 4}, [&](GameObject& o) {
        zumbido = &o.AddComponent<AudioSource>();
        zumbido->clip = std::make_shared<AudioClip>(AudioClip{"sounds/golden_heart.wav", false});
        zumbido->loop = true;
        zumbido->playOnAwake = true;
        o.AddComponent<AudioCorazonDorado>();
    });
    h.RunSeconds(0.3);
    EXPECT_FALSE(zumbido->isPlaying());

    nivel.Llevar(kCorazon);
    h.RunSeconds(0.3);
    EXPECT_TRUE(zumbido->isPlaying());
    h.RunSeconds(3.0);
    EXPECT_TRUE(zumbido->isPlaying());

    nivel.Llevar(kLejos);
    h.RunFrames(3);
    EXPECT_FALSE(zumbido->isPlaying());
}

TEST(AudioCorazonDorado, TheShippedGoldenHeartHumsAsSheWalksUpAndGivesALifeWhenTouched) {
    Harness h;
    NivelDePrueba nivel(h);
    nivel.CrearJugador();
    GameObject& corazon = *h.engine().Instantiate(nivel.Plantilla("prefabs/corazon_dorado.json"), {8, 0.8f});
    AudioSource* zumbido = corazon.children().front()->GetComponent<AudioSource>();
    h.RunSeconds(0.5);
    EXPECT_FALSE(zumbido->isPlaying());
    const int vidas = nivel.registro->numeroDeVIdas;

    nivel.Eje(1);
    ASSERT_TRUE(nivel.CorrerHasta([&] { return zumbido->isPlaying(); }, 3.0));
    EXPECT_LT(nivel.Posicion().x, 5.0f);  // heard from a few steps away
    ASSERT_TRUE(nivel.CorrerHasta([&] { return nivel.registro->numeroDeVIdas > vidas; }, 3.0));
    EXPECT_EQ(nivel.registro->numeroDeVIdas, vidas + 1);
}

}  // namespace
}  // namespace lumbre::test
