// The shipped "continue" prompts (the level-complete screen, the chest's reward frame) name what
// this player presses, in the chosen language: a tap on a touch screen, Enter or a click at the
// keyboard, A on a gamepad, from the first frame they are up, following a change of device. The
// prompt of a conversation names the action control of her device.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/GameMaster.hpp"
#include "engine/presentation/UiInput.hpp"
#include "language/IdiomaManager.hpp"
#include "language/TextoSegunDispositivo.hpp"
#include "platform/GameObject.hpp"
#include "platform/Input.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

struct Caso {
    const char* name;
    int idIdioma;
    InputDevice device;
    const char* texto;
};

void PrintTo(const Caso& c, std::ostream* os) { *os << c.name; }

const Caso kCasos[] = {
    {"TouchSpanish", 1, InputDevice::Touch, "Presiona en la pantalla para seguir con la aventura"},
    {"TouchEnglish", 2, InputDevice::Touch, "Press on the screen to continue the adventure"},
    {"KeyboardSpanish", 1, InputDevice::Keyboard, "Pulsa Intro o haz clic para seguir con la aventura"},
    {"KeyboardEnglish", 2, InputDevice::Keyboard, "Press Enter or click to continue the adventure"},
    {"GamepadSpanish", 1, InputDevice::Gamepad, "Pulsa A para seguir con la aventura"},
    {"GamepadEnglish", 2, InputDevice::Gamepad, "Press A to continue the adventure"},
};

std::string Texto(Harness& h, const char* nombre) {
    const GameObject* o = h.FindAnywhere(nombre);
    return o && o->activeInHierarchy() ? o->GetComponent<Label>()->text : "<not shown>";
}

class AvisoParaSeguir : public ::testing::TestWithParam<Caso> {};

/// Nivel1 in that language, played with that device, with its exit door just opened.
void AbrirElFinalDeNivel1(Harness& h, int idIdioma, InputDevice device) {
    h.settings().SetInt("idIdioma", idIdioma);
    h.engine().mutableInput().ReportDevice(device);
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(1);
    GameMaster::sharedInstance->FinalDeNivel();
}

TEST_P(AvisoParaSeguir, TheLevelCompleteScreenNamesWhatThisPlayerPresses) {
    Harness h;
    AbrirElFinalDeNivel1(h, GetParam().idIdioma, GetParam().device);
    h.RunSeconds(12.5);  // the prompt comes up 12 s after the door
    EXPECT_EQ(Texto(h, "PresioneText"), GetParam().texto);
}

TEST_P(AvisoParaSeguir, TheChestsRewardFrameNamesWhatThisPlayerPresses) {
    Harness h;
    h.settings().SetInt("idIdioma", GetParam().idIdioma);
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    const auto cofre = engine::ButtonCentre(h.engine(), "Cofre");
    ASSERT_TRUE(cofre && engine::ClickAt(h.engine(), *cofre));
    h.engine().mutableInput().ReportDevice(GetParam().device);  // after the click: the device used last
    h.RunFrames(2);
    EXPECT_EQ(Texto(h, "TextoContinuar"), GetParam().texto);
}

INSTANTIATE_TEST_SUITE_P(Dispositivos, AvisoParaSeguir, ::testing::ValuesIn(kCasos),
                         [](const auto& info) { return std::string(info.param.name); });

// The prompt comes up from a timed routine, after the frame's updates: it already reads right in
// the first frame it is drawn, and follows a change of device while it is up.
TEST(AvisoParaSeguir, ReadsRightFromTheFrameItComesUpAndFollowsTheDevice) {
    Harness h;
    AbrirElFinalDeNivel1(h, 2, InputDevice::Keyboard);
    const GameObject* aviso = h.FindAnywhere("PresioneText");
    ASSERT_NE(aviso, nullptr);
    for (int frame = 0; frame < 20 * 60 && !aviso->activeInHierarchy(); ++frame) h.RunFrames(1);
    ASSERT_TRUE(aviso->activeInHierarchy());
    EXPECT_EQ(Texto(h, "PresioneText"), "Press Enter or click to continue the adventure");
    h.engine().mutableInput().ReportDevice(InputDevice::Gamepad);
    h.RunFrames(1);
    EXPECT_EQ(Texto(h, "PresioneText"), "Press A to continue the adventure");
}

TEST(AvisoParaSeguir, EveryKeyOfTheShippedPromptsIsInBothTables) {
    Harness h;
    const IdiomaManager::Tabla espanol = IdiomaManager::textosSpanish();
    const IdiomaManager::Tabla ingles = IdiomaManager::textosEnglish();
    for (const char* escena : {"Nivel1", "MapaDeEcsenarios"}) {
        ASSERT_TRUE(h.LoadScene(escena));
        int avisos = 0;
        for (const char* nombre : {"PresioneText", "TextoContinuar"}) {
            const GameObject* o = h.FindAnywhere(nombre);
            const TextoSegunDispositivo* aviso = o ? o->GetComponent<TextoSegunDispositivo>() : nullptr;
            if (!aviso) continue;
            ++avisos;
            for (const std::string& clave : {aviso->claveTactil, aviso->claveTeclado, aviso->claveMando})
                EXPECT_TRUE(espanol.contains(clave) && ingles.contains(clave)) << escena << ": " << clave;
        }
        EXPECT_EQ(avisos, 1) << escena;
    }
}

struct Dialogo {
    const char* name;
    InputDevice device;
    const char* aviso;
};

void PrintTo(const Dialogo& d, std::ostream* os) { *os << d.name; }

class AvisoDelDialogo : public ::testing::TestWithParam<Dialogo> {};

// Nivel1's guide greets her at the start: his prompt names the action control of her device.
TEST_P(AvisoDelDialogo, NivelUnosGreetingNamesTheActionControlOfHerDevice) {
    Harness h;
    h.settings().SetInt("idIdioma", 2);
    h.engine().mutableInput().ReportDevice(GetParam().device);
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(4);
    EXPECT_EQ(Texto(h, "SiguienteText"), GetParam().aviso);
}

INSTANTIATE_TEST_SUITE_P(Dispositivos, AvisoDelDialogo,
                         ::testing::Values(Dialogo{"Keyboard", InputDevice::Keyboard, "Press B to go on"},
                                           Dialogo{"Gamepad", InputDevice::Gamepad, "Press X to go on"},
                                           Dialogo{"Touch", InputDevice::Touch, "Press B to go on"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre::test
