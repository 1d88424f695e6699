// The action switch: B (key or "B_Button") in its area either creates one more copy of its
// template or swaps its two block groups; every press sounds, shakes the camera and flips the
// switch's colour from green (group A next) to pink (group B next) and back.

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "audio/ToneFile.hpp"
#include "core/TinyLevel.hpp"
#include "level/BotonAccion.hpp"
#include "platform/CameraImpulseSource.hpp"
#include "platform/SpriteRenderer.hpp"

namespace lumbre::test {
namespace {

// Presses B at a switch and checks what changes: the flag tipoObjetoBool, the picture's colour,
// the blocks or copies, the sound and the camera shake. Boton builds the switch and Grupos fills
// its two block lists, so Boton must come first. A typical test runs half a second for start-up,
// brings the heroine over with IrAlBoton, presses with Pulsacion and then lets
// EsperarSonidoYTemblor wait until sound and shake are over, which makes the next press measurable
// on its own.
constexpr Vec3 kBoton{6, 0.5f, 0};
constexpr Vec3 kEnElBoton{6, 0.7f, 0};
constexpr Vec3 kLejos{2, 0.7f, 0};
constexpr Vec3 kAparicion{9, 4, 0};
constexpr Color kVerde{0.34f, 1, 0, 1};
constexpr Color kRosa{1, 0, 0.71f, 1};
constexpr Color kClaro{1, 1, 1, 1};
constexpr Color kOscuro{0.25f, 0.25f, 0.25f, 1};

// Order 1 is the value Grupos::Esperar expects of a solid block, so a block not yet touched by the
// switch already passes as solid.
GameObject& Bloque(Harness& h, std::string name, Vec3 at) {
    return Armar(h, std::move(name), at, [](GameObject& o) {
        o.AddComponent<Body>().type = BodyType::Static;
        o.AddComponent<BoxCollider>();
        o.AddComponent<SpriteRenderer>().sortingOrder = 1;  // placed solid, as the level's blocks
    });
}

// The pointers are filled inside the set-up callback and refer to components that live on the
// switch's object. The variant and the sound are set there too, before the tests run their first
// frame.
struct Boton {
    Boton(Harness& h, VarianteDeLaAccion variante) {
        objeto = &ZonaTrigger(h, "Boton", "Untagged", kBoton, {1.6f, 1.6f}, [&](GameObject& o) {
            sprite = &o.AddComponent<SpriteRenderer>();
            audio = &o.AddComponent<AudioSource>();
            o.AddComponent<CameraImpulseSource>();
            boton = &o.AddComponent<BotonAccion>();
            boton->elegirAccion = variante;
            // The tone lasts 0.3 s, well under the one second that EsperarSonidoYTemblor waits
            // before it expects silence.
            boton->audioSuitch = WriteTone(h.dataDir() / "switch.wav", {.seconds = 0.3});
        });
    }
    GameObject* objeto = nullptr;
    SpriteRenderer* sprite = nullptr;
    AudioSource* audio = nullptr;
    BotonAccion* boton = nullptr;
};

// Two blocks per group, A at x = 12 and 13, B at x = 16 and 17, all away from the heroine's path.
// The tests build this before the first frame, so the switch has its lists when it starts.
struct Grupos {
    explicit Grupos(Harness& h, BotonAccion& boton) {
        for (int i = 0; i < 2; ++i) {
            a.push_back(&Bloque(h, "A" + std::to_string(i), {12.0f + i, 3, 0}));
            b.push_back(&Bloque(h, "B" + std::to_string(i), {16.0f + i, 3, 0}));
            boton.objetosTipoA.emplace_back(a.back());
            boton.objetosTipoB.emplace_back(b.back());
        }
    }
    // A block has two states, and all three properties must change together: solid means collider
    // on, full colour and order 1; otherwise the collider is off, the colour is dark and the order
    // is -7, which draws it behind.
    static void Esperar(const std::vector<GameObject*>& grupo, bool solido) {
        for (GameObject* o : grupo) {
            SCOPED_TRACE(o->name());
            EXPECT_EQ(o->GetComponent<BoxCollider>()->enabled(), solido);
            EXPECT_EQ(o->GetComponent<SpriteRenderer>()->color, solido ? kClaro : kOscuro);
            EXPECT_EQ(o->GetComponent<SpriteRenderer>()->sortingOrder, solido ? 1 : -7);
        }
    }
    std::vector<GameObject*> a, b;
};

/// One press of B that lasts two frames.
using Pulsar = std::function<void(Input&, bool)>;
// The release gets a frame of its own, so the switch sees the button up and the next call counts
// as a new press.
void Pulsacion(Harness& h, const Pulsar& pulsar) {
    Input& input = h.engine().mutableInput();
    pulsar(input, true);
    h.RunFrames(2);
    pulsar(input, false);
    h.RunFrames(1);
}
void PulsarTecla(Input& in, bool held) { in.SetKey(Key::B, held); }

// The frames after the move let the trigger area report her; a press made before that would find
// elPlayerEstaEnLaZona still false.
void IrAlBoton(Harness& h, TinyLevel& nivel) {
    nivel.Llevar(kEnElBoton);
    h.RunFrames(3);
}

/// A press at the switch sounds and shakes the camera; the shake dies away before the next one.
void EsperarSonidoYTemblor(Harness& h, const Boton& b) {
    EXPECT_TRUE(b.audio->isPlaying());
    EXPECT_GT(h.engine().cameraShake().length(), 0.0f);
    // Besides checking that both effects end, this wait clears them, so a second call after
    // another press cannot pass on what was left of the first.
    h.RunSeconds(1.0);
    EXPECT_FALSE(b.audio->isPlaying());
    EXPECT_EQ(h.engine().cameraShake().length(), 0.0f);
}

// The same scenario runs once with the B key and once with the virtual button; pulsar hides which
// of the two it is.
struct Tecla {
    const char* name;
    Pulsar pulsar;
};

void PrintTo(const Tecla& t, std::ostream* os) { *os << t.name; }

class BotonAccionTecla : public ::testing::TestWithParam<Tecla> {};

TEST_P(BotonAccionTecla, TwoPressesSwapTheGroupsAndBack) {
    Harness h;
    TinyLevel nivel(h);
    Boton b(h, VarianteDeLaAccion::aparicionBloques);
    Grupos g(h, *b.boton);
    h.RunSeconds(0.5);
    // The fixture leaves spriteButton unset, so the switch must have picked up the renderer on its
    // own object.
    EXPECT_EQ(b.boton->spriteButton.get(), b.sprite);
    EXPECT_EQ(b.sprite->color, kVerde);
    // Start-up sets the colour but leaves the blocks alone: until the first press both groups are
    // solid, whatever the flag says.
    Grupos::Esperar(g.a, true);  // as placed: both solid
    Grupos::Esperar(g.b, true);

    IrAlBoton(h, nivel);
    ASSERT_TRUE(b.boton->elPlayerEstaEnLaZona);
    Pulsacion(h, GetParam().pulsar);
    // The flag tells which group comes next. It starts true, so this press makes A solid and B
    // dark, then turns the flag false and the colour pink; the second press does the reverse.
    EXPECT_FALSE(b.boton->tipoObjetoBool);
    EXPECT_EQ(b.sprite->color, kRosa);
    Grupos::Esperar(g.a, true);
    Grupos::Esperar(g.b, false);
    EsperarSonidoYTemblor(h, b);

    Pulsacion(h, GetParam().pulsar);
    EXPECT_TRUE(b.boton->tipoObjetoBool);
    EXPECT_EQ(b.sprite->color, kVerde);
    Grupos::Esperar(g.a, false);
    Grupos::Esperar(g.b, true);
    EsperarSonidoYTemblor(h, b);
}

INSTANTIATE_TEST_SUITE_P(Buttons, BotonAccionTecla,
                         ::testing::Values(Tecla{"Key", PulsarTecla},
                                           Tecla{"Virtual",
                                                 [](Input& in, bool held) { in.SetButton("B_Button", "test", held); }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BotonAccion, PressesAwayFromTheSwitchOrAfterLeavingItDoNothing) {
    Harness h;
    TinyLevel nivel(h);
    Boton b(h, VarianteDeLaAccion::aparicionBloques);
    Grupos g(h, *b.boton);
    h.RunSeconds(0.5);
    // The first press is made before she has been to the switch, the second after she has entered
    // and left. Both must leave the flag as it started.
    Pulsacion(h, PulsarTecla);

    IrAlBoton(h, nivel);
    nivel.Llevar(kLejos);
    h.RunFrames(3);
    EXPECT_FALSE(b.boton->elPlayerEstaEnLaZona);
    Pulsacion(h, PulsarTecla);

    EXPECT_TRUE(b.boton->tipoObjetoBool);
    EXPECT_EQ(b.sprite->color, kVerde);
    Grupos::Esperar(g.b, true);
    EXPECT_FALSE(b.audio->isPlaying());
    EXPECT_EQ(h.engine().cameraShake().length(), 0.0f);
}

TEST(BotonAccion, HoldingBDownCountsAsOnePress) {
    Harness h;
    TinyLevel nivel(h);
    Boton b(h, VarianteDeLaAccion::aparicionBloques);
    h.RunSeconds(0.5);
    IrAlBoton(h, nivel);
    h.engine().mutableInput().SetKey(Key::B, true);
    // A switch that reacted to the held key in each frame would flip many times in this second;
    // false means that the flag went over once and stayed.
    h.RunSeconds(1.0);
    EXPECT_FALSE(b.boton->tipoObjetoBool);
}

TEST(BotonAccion, EveryPressOfACopyingSwitchCreatesOneMoreCopyAtItsSpawnPoint) {
    Harness h;
    TinyLevel nivel(h);
    Boton b(h, VarianteDeLaAccion::instanciaObjeto);
    b.boton->aparicionObjeto = PlantillaVacia("Copia");
    // The spawn point is an object at root level too, so the loop below tells copies from it by
    // name.
    b.boton->puntoInstancia.reset(&h.Create("Aparicion", kAparicion));
    h.RunSeconds(0.5);
    IrAlBoton(h, nivel);

    for (int pulsacion = 1; pulsacion <= 3; ++pulsacion) {
        Pulsacion(h, PulsarTecla);
        int copias = 0;
        for (GameObject* o : h.engine().Roots())
            if (o->name() == "Copia") {
                ++copias;
                // The template is empty, with no body to make it fall, so each copy must still be
                // exactly at the spawn point, earlier copies included.
                EXPECT_EQ(o->position(), kAparicion);
                EXPECT_FLOAT_EQ(o->rotation(), 0.0f);
            }
        EXPECT_EQ(copias, pulsacion);
        // The colour flips in this variant as well: pink after presses 1 and 3, green after press
        // 2.
        EXPECT_EQ(b.sprite->color, pulsacion % 2 ? kRosa : kVerde);
        EsperarSonidoYTemblor(h, b);
    }
}

struct SinNada {
    const char* name;
    VarianteDeLaAccion variante;
    const char* aviso;  // the log line at start, or empty
};

// The enum value serves as an index, so the names must be listed in the order of the enum's
// values.
void PrintTo(const SinNada& c, std::ostream* os) {
    *os << EnumNames<VarianteDeLaAccion>::names[static_cast<std::size_t>(c.variante)] << " with nothing to act on";
}

class BotonAccionSinNada : public ::testing::TestWithParam<SinNada> {};

TEST_P(BotonAccionSinNada, APressOnlySoundsShakesAndFlips) {
    const SinNada c = GetParam();
    Harness h;
    TinyLevel nivel(h);
    Boton b(h, c.variante);
    h.RunSeconds(0.5);
    // Tests the first character: an empty aviso means that no log line is expected of that row,
    // and the check is skipped.
    if (*c.aviso) {
        EXPECT_TRUE(h.log().Contains(c.aviso));
    }
    // Counted just before the press, so that an object created by it would show up as a
    // difference.
    const std::size_t objetos = h.engine().Roots().size();
    IrAlBoton(h, nivel);
    Pulsacion(h, PulsarTecla);
    EXPECT_EQ(h.engine().Roots().size(), objetos);
    EXPECT_EQ(b.sprite->color, kRosa);
    EsperarSonidoYTemblor(h, b);
}

INSTANTIATE_TEST_SUITE_P(
    Variants, BotonAccionSinNada,
    ::testing::Values(SinNada{"EmptyBlockGroups", VarianteDeLaAccion::aparicionBloques, ""},
                      SinNada{"CopyingWithoutTemplate", VarianteDeLaAccion::instanciaObjeto,
                              "BotonAccion: a 'Boton' le falta aparicionObjeto o puntoInstancia"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BotonAccion, ABlockWithoutItsShapeIsNamedAndTheOthersStillSwap) {
    Harness h;
    TinyLevel nivel(h);
    Boton b(h, VarianteDeLaAccion::aparicionBloques);
    Grupos g(h, *b.boton);
    GameObject& suelto = h.Create("BloqueSinForma", {20, 3, 0});
    b.boton->objetosTipoB.emplace_back(&suelto);
    // Group B now holds two whole blocks, one with neither collider nor renderer, and one empty
    // reference. The press must get through this list without stopping at the last two.
    b.boton->objetosTipoB.emplace_back();  // a removed block
    h.RunSeconds(0.5);
    EXPECT_TRUE(h.log().Contains("BotonAccion: a 'Boton' el bloque 'BloqueSinForma' no tiene BoxCollider y SpriteRenderer"));
    IrAlBoton(h, nivel);
    Pulsacion(h, PulsarTecla);
    Grupos::Esperar(g.b, false);
}

TEST(BotonAccion, TheSwitchPictureMayBeOnAChild) {
    Harness h;
    SpriteRenderer* dibujo = nullptr;
    GameObject& boton = Armar(h, "Boton", kBoton, [&](GameObject& o) {
        dibujo = &h.Create("Dibujo", kBoton, &o).AddComponent<SpriteRenderer>();
        // Starting with the flag false means that group B is next, so the picture must be pink
        // before any press: the first colour comes from the flag and is not a fixed green.
        o.AddComponent<BotonAccion>().tipoObjetoBool = false;
    });
    h.RunFrames(2);
    EXPECT_EQ(boton.GetComponent<BotonAccion>()->spriteButton.get(), dibujo);
    EXPECT_EQ(dibujo->color, kRosa);
}

}  // namespace
}  // namespace lumbre::test
