// The hidden spot: the heroine's entry plays the reward sound, her leaving removes the spot, and a
// second visit finds nothing; other objects neither sound it nor use it up.

#include <gtest/gtest.h>

#include <memory>

#include "core/TinyLevel.hpp"
#include "level/SecretosOcultos.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kSecreto{8, 1, 0};
constexpr Vec3 kLejos{-8, 1, 0};

struct ConSecreto {
    ConSecreto(Harness& h, TinyLevel& nivel) {
        recompensa = &h.Create("SonidoRecompensa").AddComponent<AudioSource>();
        recompensa->clip = std::make_shared<AudioClip>(AudioClip{"sounds/reward.wav", false});
        nivel.sonido->audioEfectoRecompensaExtra.reset(recompensa);
        secreto.reset(&ZonaTrigger(h, "Secreto", "Untagged", kSecreto, {2, 2},
                                   [](GameObject& o) { o.AddComponent<SecretosOcultos>(); }));
    }
    AudioSource* recompensa = nullptr;
    Ref<GameObject> secreto;
};

TEST(SecretosOcultos, TheSpotSoundsOnEntryAndIsGoneOnceSheLeaves) {
    Harness h;
    TinyLevel nivel(h, kLejos);
    ConSecreto s(h, nivel);
    h.RunSeconds(0.3);
    EXPECT_FALSE(s.recompensa->isPlaying());

    nivel.Llevar(kSecreto);
    h.RunSeconds(0.1);
    EXPECT_TRUE(s.recompensa->isPlaying());
    h.RunSeconds(1.0);
    EXPECT_TRUE(s.secreto);  // still there while she stands in it

    nivel.Llevar(kLejos);
    h.RunFrames(3);
    EXPECT_FALSE(s.secreto);

    s.recompensa->Stop();
    nivel.Llevar(kSecreto);
    h.RunSeconds(0.3);
    EXPECT_FALSE(s.recompensa->isPlaying());
}

TEST(SecretosOcultos, SomethingElsePassingThroughChangesNothing) {
    Harness h;
    TinyLevel nivel(h, kLejos);
    ConSecreto s(h, nivel);
    GameObject& caja = Armar(h, "Caja", kSecreto, [](GameObject& o) {
        o.AddComponent<Body>().type = BodyType::Kinematic;
        o.AddComponent<BoxCollider>().size = {0.5f, 0.5f};
    });
    h.RunSeconds(0.3);
    caja.setPosition(kLejos + Vec3{-5, 0, 0});
    h.RunSeconds(0.3);
    EXPECT_FALSE(s.recompensa->isPlaying());
    EXPECT_TRUE(s.secreto);
}

}  // namespace
}  // namespace lumbre::test
