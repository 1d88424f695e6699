// The exit door: fades the second song while the heroine waits at it; B or "B_Button" there opens
// it once (vanishing, end-of-level sequence, save).

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "core/TinyLevel.hpp"
#include "level/PuertaFinalDeNivel.hpp"

namespace lumbre::test {
namespace {

constexpr Vec3 kPuerta{12, 1, 0};

struct Salida {
    // Builds the door as a trigger zone whose animator has the "Abierto" parameter that opening
    // sets. The canvas is only created here; a test that needs it hands it to the level's master.
    explicit Salida(Harness& h) {
        finalCanvas = &h.Create("FinalDeNivel");
        GameObject& o = ZonaTrigger(h, "PuertaSalida", "Untagged", kPuerta, {1.5f, 2});
        o.AddComponent<Animator>().controller = ParametrosDeAnimacion({"Abierto"});
        puerta = &o.AddComponent<PuertaFinalDeNivel>();
    }
    GameObject* finalCanvas = nullptr;
    PuertaFinalDeNivel* puerta = nullptr;
};

// One way of pressing: pulsar puts the button in the held or released state, and name becomes the
// suffix of the test's name.
struct Boton {
    const char* name;
    const char* nombre;
    std::function<void(Input&, bool)> pulsar;
};

void PrintTo(const Boton& b, std::ostream* os) { *os << b.name << " " << b.nombre; }

class PuertaFinalDeNivelBoton : public ::testing::TestWithParam<Boton> {};

TEST_P(PuertaFinalDeNivelBoton, OpensOnceAtTheDoor) {
    Harness h;
    TinyLevel nivel(h);
    Salida s(h);
    nivel.master->finalDeNivelCanvas.reset(s.finalCanvas);
    Input& input = h.engine().mutableInput();
    // Held for one frame and released for the next, so each call counts as a new press.
    const auto pulsar = [&] {
        GetParam().pulsar(input, true);
        h.RunFrames(1);
        GetParam().pulsar(input, false);
        h.RunFrames(1);
    };
    h.RunSeconds(0.5);

    pulsar();  // away from the door: nothing
    EXPECT_FALSE(s.puerta->abrio);

    nivel.Llevar(kPuerta);
    // Leaves the physics a few frames to report her inside the door's trigger.
    h.RunFrames(3);
    EXPECT_TRUE(s.puerta->estaEnPuerta);
    const auto save = h.dataDir() / "save.dat";
    // No save may exist yet, or finding one after the press would prove nothing.
    ASSERT_FALSE(std::filesystem::exists(save));
    pulsar();
    EXPECT_TRUE(s.puerta->abrio);
    EXPECT_TRUE(s.puerta->anim->GetBool("Abierto"));
    EXPECT_FALSE(nivel.player->movement);
    EXPECT_TRUE(std::filesystem::exists(save));

    // With the file gone, a second press that saved again would create it anew.
    std::filesystem::remove(save);
    pulsar();
    EXPECT_FALSE(std::filesystem::exists(save));
    h.RunSeconds(6.1);  // one end-of-level sequence shows its screen
    EXPECT_TRUE(s.finalCanvas->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Buttons, PuertaFinalDeNivelBoton,
                         ::testing::Values(Boton{"Key", "B", [](Input& in, bool held) { in.SetKey(Key::B, held); }},
                                           Boton{"Virtual", "B_Button",
                                                 [](Input& in, bool held) { in.SetButton("B_Button", "test", held); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PuertaFinalDeNivel, HoldingTheButtonDownOpensNothingAfterTheFrameItWentDown) {
    Harness h;
    TinyLevel nivel(h);
    Salida s(h);
    h.RunSeconds(0.5);
    h.engine().mutableInput().SetKey(Key::B, true);
    // The press is used up here, away from the door, so at the door the key is merely held.
    h.RunFrames(2);
    nivel.Llevar(kPuerta);
    h.RunFrames(10);
    EXPECT_TRUE(s.puerta->estaEnPuerta);
    EXPECT_FALSE(s.puerta->abrio);
}

TEST(PuertaFinalDeNivel, SecondSongFadesOnlyWhileTheHeroineWaitsAtTheClosedDoor) {
    Harness h;
    TinyLevel nivel(h);
    Salida s(h);
    h.RunSeconds(0.5);
    AudioSource& cancion = *nivel.sonido->audioGeneralExtra;
    // Starts from full volume, so any drop comes from the door.
    cancion.setVolume(1);

    nivel.Llevar(kPuerta);
    h.RunSeconds(0.5);
    const float alLlegar = cancion.volume();
    EXPECT_LT(alLlegar, 1.0f);

    nivel.Llevar({3, 0.7f, 0});
    h.RunFrames(3);
    EXPECT_FALSE(s.puerta->estaEnPuerta);
    // Read only once the exit has registered, since the song may still fade during those frames.
    const float fuera = cancion.volume();
    h.RunSeconds(0.5);
    EXPECT_FLOAT_EQ(cancion.volume(), fuera);

    nivel.Llevar(kPuerta);
    h.RunSeconds(0.5);
    // Below the level she left it at, so the fade has gone on after her return.
    EXPECT_LT(cancion.volume(), fuera);
}

}  // namespace
}  // namespace lumbre::test
