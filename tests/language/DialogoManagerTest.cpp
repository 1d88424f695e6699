// A conversation: walking in opens the panel and types the first sentence letter by letter with
// a sound; B (any moment) or "B_Button" (a typed sentence) moves on; after the last sentence a
// press closes the panel and switches the conversation off; leaving hides it.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "language/Conversacion.hpp"
#include "language/IdiomaManager.hpp"
#include "language/SeleccionDeIdiomaUI.hpp"
#include "platform/AudioSource.hpp"

namespace lumbre::test {
namespace {

// The first sentence opens with '¿', which takes two bytes in UTF-8, so typing byte by byte would
// show half a letter. The last one has 12 letters, more than the number of sentences, which
// matters for closing.
const std::vector<std::string> kFrases = {"¿Hola?", "Corre con las flechas.", "Salta con A."};
constexpr double kFrame = Harness::kFrameSeconds;

TEST(DialogoManager, WalkingInOpensThePanelAndTypesTheSentenceALetterAtATime) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    EXPECT_FALSE(c.PanelVisible());
    EXPECT_EQ(c.Aviso(), "");
    EXPECT_FALSE(c.manager->myAudio->isPlaying());

    c.Llevar(Conversacion::kDentro);
    ASSERT_TRUE(c.PanelVisible());
    EXPECT_EQ(c.Nombre(), "Anselmo");
    EXPECT_TRUE(c.manager->myAudio->isPlaying());

    // Every state of the label is the sentence up to one more whole letter (never half a '¿').
    std::vector<std::string> vistos;
    // Six letters at six frames each need about 36 frames; the limit of 200 stops the loop if
    // typing hangs.
    for (int i = 0; i < 200 && c.Texto() != kFrases[0]; ++i) {
        // Keeps a state when it differs from the one before, so the list shows each step once
        // however many frames it lasted.
        if (vistos.empty() || vistos.back() != c.Texto()) vistos.push_back(c.Texto());
        h.RunFrames(1);
    }
    // The loop ends as soon as the sentence is whole, so the final state has to be added here.
    vistos.push_back(c.Texto());
    const std::vector<std::string> esperados = {"¿", "¿H", "¿Ho", "¿Hol", "¿Hola", "¿Hola?"};
    EXPECT_EQ(vistos, esperados);
    EXPECT_EQ(c.Aviso(), "");
}

TEST(DialogoManager, ThePromptShowsATypingStepAndAFifthOfASecondAfterTheLastLetter) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    c.Llevar(Conversacion::kDentro);
    c.HastaCompleta();
    double espera = 0;
    // The two-second limit turns a prompt that never comes into a failed check instead of an
    // endless loop.
    while (c.Aviso().empty() && espera < 2) {
        h.RunFrames(1);
        espera += kFrame;
    }
    EXPECT_EQ(c.Aviso(), "Pulsa B");
    // One typing step of 0.1 s plus 0.2 s gives 0.3 s. The margin of one and a half frames covers
    // the rounding of both waits to whole frames.
    EXPECT_NEAR(espera, Conversacion::kLetra + 0.2, 1.5 * kFrame);

    // The next sentence clears it one typing step after its first letter.
    c.Pulsa(Pulsar::Tecla);
    // Right after the press the new sentence has its first letter while the old prompt is still
    // there; the prompt goes one typing step later.
    EXPECT_EQ(c.Texto(), "C");
    EXPECT_EQ(c.Aviso(), "Pulsa B");
    h.RunSeconds(Conversacion::kLetra + 2 * kFrame);
    EXPECT_EQ(c.Aviso(), "");
}

// One press: which input, whether the sentence was complete, and whether the conversation should
// move on.
struct Avance {
    const char* name;
    Pulsar como;
    bool completa;  // the sentence is typed completely before the press
    bool avanza;
};

void PrintTo(const Avance& a, std::ostream* os) { *os << a.name; }

class DialogoManagerAvance : public ::testing::TestWithParam<Avance> {};

TEST_P(DialogoManagerAvance, PressingBMovesOnToTheNextSentence) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    c.Llevar(Conversacion::kDentro);
    if (GetParam().completa) c.HastaCompleta();
    // Read just before the press, so the refused case can show that typing was not started over:
    // the text afterwards is at least as long.
    const std::string antes = c.Texto();

    c.Pulsa(GetParam().como);
    if (GetParam().avanza) {
        EXPECT_EQ(c.Nombre(), "Cartel");
        EXPECT_EQ(c.manager->activeSentence, kFrases[1]);
        EXPECT_EQ(c.Texto(), "C");
    } else {
        EXPECT_EQ(c.Nombre(), "Anselmo");
        EXPECT_EQ(c.manager->activeSentence, kFrases[0]);
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the label is a beginning of the first sentence.
        EXPECT_EQ(kFrases[0].rfind(c.Texto(), 0), 0u) << c.Texto();  // still typing the first
        EXPECT_GE(c.Texto().size(), antes.size());
    }
    EXPECT_TRUE(c.PanelVisible());
    EXPECT_TRUE(c.manager->activoDIalogo);
}

// The two inputs differ in one row: the key cuts a sentence that is still typing, while the
// on-screen button is ignored until the sentence is complete.
INSTANTIATE_TEST_SUITE_P(
    Pulsaciones, DialogoManagerAvance,
    ::testing::Values(Avance{"KeyWhileTyping", Pulsar::Tecla, false, true},
                      Avance{"KeyOnceTyped", Pulsar::Tecla, true, true},
                      Avance{"ButtonWhileTyping", Pulsar::Boton, false, false},
                      Avance{"ButtonOnceTyped", Pulsar::Boton, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct Cierre {
    const char* name;
    Pulsar como;
    bool completa;  // the last sentence is typed completely before the press
};

void PrintTo(const Cierre& c, std::ostream* os) { *os << c.name; }

class DialogoManagerCierre : public ::testing::TestWithParam<Cierre> {};

TEST_P(DialogoManagerCierre, APressAfterTheLastSentenceClosesAndSwitchesTheConversationOff) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    c.Llevar(Conversacion::kDentro);
    // Two presses pass over the first and second sentences without waiting for their letters,
    // leaving the third being typed.
    c.Pulsa(Pulsar::Tecla);
    c.Pulsa(Pulsar::Tecla);
    ASSERT_EQ(c.manager->activeSentence, kFrases[2]);
    if (GetParam().completa) c.HastaCompleta();

    c.Pulsa(GetParam().como);
    EXPECT_FALSE(c.PanelVisible());
    EXPECT_FALSE(c.manager->activoDIalogo);
    EXPECT_EQ(c.Texto(), kFrases[2]);  // the whole sentence at once
    // The flag drops with the press itself, but the area is checked a frame later, when it has
    // been switched off.
    h.RunFrames(1);
    EXPECT_FALSE(c.manager->boxCol->enabled());

    // Standing there, the switched-off conversation does not open again, and the label keeps
    // the sentence (the typewriter stopped when the area went off).
    h.RunSeconds(2);
    EXPECT_FALSE(c.PanelVisible());
    EXPECT_EQ(c.Texto(), kFrases[2]);
}

// There is no row for the button during typing, since that press does not count and closes
// nothing.
INSTANTIATE_TEST_SUITE_P(Pulsaciones, DialogoManagerCierre,
                         ::testing::Values(Cierre{"KeyWhileTheLastSentenceTypes", Pulsar::Tecla, false},
                                           Cierre{"KeyOnceTyped", Pulsar::Tecla, true},
                                           Cierre{"ButtonOnceTyped", Pulsar::Boton, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DialogoManager, ASingleSentenceClosesAtTheFirstPress) {
    Harness h;
    // The only sentence is also the last, so the first press closes instead of moving on. Its
    // letters outnumber the conversation's single sentence, unlike the next test's.
    Conversacion c(h, Charla({"Hola, viajera."}));
    c.Llevar(Conversacion::kDentro);
    c.Pulsa(Pulsar::Tecla);
    EXPECT_FALSE(c.PanelVisible());
    EXPECT_FALSE(c.manager->activoDIalogo);
}

TEST(DialogoManager, ALastSentenceShorterThanTheConversationOnlyHidesWhenTheHeroineLeaves) {
    Harness h;
    Conversacion c(h, Charla({"Uno", "Dos", "Ok"}));  // 2 letters, 3 sentences
    c.Llevar(Conversacion::kDentro);
    c.Pulsa(Pulsar::Tecla);
    c.Pulsa(Pulsar::Tecla);
    c.HastaCompleta();
    // Any one of these presses would close an ordinary conversation. The two frames between them
    // keep the key up, so each counts as a new press.
    for (int i = 0; i < 3; ++i) {
        c.Pulsa(Pulsar::Tecla);
        h.RunFrames(2);
    }
    EXPECT_TRUE(c.PanelVisible());
    EXPECT_TRUE(c.manager->activoDIalogo);
    EXPECT_EQ(c.Texto(), "Ok");

    // Leaving hides the panel but does not finish the conversation: the flag stays on and she can
    // open it again.
    c.Llevar(Conversacion::kLejos);
    EXPECT_FALSE(c.PanelVisible());
    EXPECT_TRUE(c.manager->activoDIalogo);
}

TEST(DialogoManager, LeavingStopsTheTypingAndComingBackStartsFromTheFirstSentence) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    c.Llevar(Conversacion::kDentro);
    c.Pulsa(Pulsar::Tecla);
    // Three typing steps leave the 22-letter second sentence far from complete, so she walks away
    // in the middle of it.
    h.RunSeconds(3 * Conversacion::kLetra);
    ASSERT_EQ(c.Nombre(), "Cartel");

    c.Llevar(Conversacion::kLejos);
    EXPECT_FALSE(c.PanelVisible());
    EXPECT_TRUE(c.manager->activoDIalogo);
    const std::string parado = c.Texto();
    // Ten more letters would fit in this second, so an unchanged label shows that the typewriter
    // really stopped.
    h.RunSeconds(1);
    EXPECT_EQ(c.Texto(), parado);

    c.Llevar(Conversacion::kDentro);
    EXPECT_TRUE(c.PanelVisible());
    EXPECT_EQ(c.Nombre(), "Anselmo");
    EXPECT_EQ(c.manager->activeSentence, kFrases[0]);
    // Two bytes are the whole '¿'. Comparing a single byte would cut the letter in half.
    EXPECT_EQ(c.Texto().substr(0, 2), "¿");
}

TEST(DialogoManager, AZeroTypingStepTypesOneLetterPerFrame) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    c.manager->typingSpeed = 0;
    // Moves her through the level directly, because the conversation's own helper runs three
    // frames and would use up letters at this speed. Opening shows one letter and four frames
    // follow, which stays within the six of the first sentence.
    c.nivel.Llevar(Conversacion::kDentro);
    for (int i = 0; i < 3 && !c.PanelVisible(); ++i) h.RunFrames(1);
    ASSERT_TRUE(c.PanelVisible());
    std::size_t letras = Letras(c.Texto());
    for (int i = 0; i < 4; ++i) {
        h.RunFrames(1);
        // Counts letters and not bytes, and raises the expected number first: each frame must add
        // exactly one.
        EXPECT_EQ(Letras(c.Texto()), ++letras);
    }
}

TEST(DialogoManager, EachPressOfTheKeyMovesOnOneSentenceWhicheverFrameItFallsOn) {
    // Seven frames apart, the presses fall on frames with and without a physics step.
    const std::vector<std::string> frases = {"Una", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete", "Ocho", "Nueve"};
    Harness h;
    Conversacion c(h, Charla(frases));
    c.Llevar(Conversacion::kDentro);
    // One frame for the press and six after it make the seven-frame spacing.
    for (std::size_t i = 1; i < 7; ++i) {
        c.Pulsa(Pulsar::Tecla);
        EXPECT_EQ(c.manager->activeSentence, frases[i]) << "press " << i;
        h.RunFrames(6);
    }
    // A long frame runs several physics steps; its press still counts once.
    h.engine().mutableInput().SetKey(Key::B, true);
    // At 0.02 s per physics step, 0.05 s covers at least two. Counting the press in each would
    // reach the ninth sentence or beyond instead of the eighth.
    h.RunFrames(1, 0.05);
    h.engine().mutableInput().SetKey(Key::B, false);
    EXPECT_EQ(c.manager->activeSentence, frases[7]);
}

TEST(DialogoManager, WhileTheGameIsPausedBMovesNothingOn) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    c.Llevar(Conversacion::kDentro);
    // The sentence must be complete, or the button would be ignored for that reason and prove
    // nothing about the pause.
    c.HastaCompleta();
    h.engine().setTimeScale(0);
    c.Pulsa(Pulsar::Tecla);
    c.Pulsa(Pulsar::Boton);
    EXPECT_EQ(c.manager->activeSentence, kFrases[0]);

    h.engine().setTimeScale(1);
    // One press after the pause moves on by exactly one, so the two made during it were not saved
    // up.
    c.Pulsa(Pulsar::Tecla);
    EXPECT_EQ(c.manager->activeSentence, kFrases[1]);
}

TEST(DialogoManager, ASentenceWithoutASpeakerIsLoggedAtStartAndNotShown) {
    Harness h;
    // Built by hand because the shared template brings a complete conversation, and this one needs
    // gaps: two sentences with one speaker, and no label for the prompt.
    TinyLevel nivel(h);
    DialogoManager* manager = nullptr;
    Label* texto = nullptr;
    Label* nombre = nullptr;
    GameObject& panel = h.Create("Panel");
    texto = &h.Create("Texto", {}, &panel).AddComponent<Label>();
    nombre = &h.Create("Nombre", {}, &panel).AddComponent<Label>();
    // The callback wires the component up before any frame has run, so the checks made at its
    // start already see these fields.
    ZonaTrigger(h, "Charla", "Untagged", Conversacion::kLugar + Vec3{0, 1, 0}, {2, 2}, [&](GameObject& o) {
        manager = &o.AddComponent<DialogoManager>();
        manager->dialogo.sentenceList = {"Hola", "Adiós"};
        manager->dialogo.participantesDelDialogo = {"Anselmo"};
        manager->dialogoPanel.reset(&panel);
        manager->displayText.reset(texto);
        manager->nombreParticipante.reset(nombre);
    });
    h.RunSeconds(0.3);
    const auto& lines = h.log().lines();
    const auto dice = [&](const std::string& parte) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            // A position of 0 ties the line to this component and object; the second search then
            // finds the complaint anywhere in it.
            return l.find("DialogoManager Charla: ") == 0 && l.find(parte) != std::string::npos;
        });
    };
    EXPECT_TRUE(dice("tiene 2 frases y solo 1 participantes"));
    EXPECT_TRUE(dice("falta el texto displayTextSiguiente"));
    EXPECT_FALSE(dice("falta el panel"));

    nivel.Llevar(Conversacion::kDentro);
    h.RunSeconds(1);
    ASSERT_EQ(texto->text, "Hola");
    // The next sentence has no speaker, so the press must leave both the text and the name as they
    // are.
    h.engine().mutableInput().SetKey(Key::B, true);
    h.RunFrames(1);
    EXPECT_EQ(texto->text, "Hola");
    EXPECT_EQ(nombre->text, "Anselmo");
}

// A test case, not the manager's own language type: the language code and the three texts expected
// on screen.
struct Idioma {
    const char* name;
    int idIdioma;
    const char* nombre;
    const char* frase;
    const char* aviso;
};

void PrintTo(const Idioma& c, std::ostream* os) { *os << c.name; }

class DialogoManagerIdioma : public ::testing::TestWithParam<Idioma> {};

// Level data writes text keys; the speaker, the sentence and the prompt show in the chosen
// language, and a plain sentence shows as written.
TEST_P(DialogoManagerIdioma, KeysShowInTheChosenLanguage) {
    const Idioma& caso = GetParam();
    Harness h;
    GameObject& idiomas = h.Create("Idiomas");
    idiomas.AddComponent<IdiomaManager>().idIdioma = caso.idIdioma;
    idiomas.AddComponent<SeleccionDeIdiomaUI>();
    // The manager and the selection get their frames before the conversation exists, so the table
    // is in the chosen language when the first text is looked up.
    h.RunFrames(3);
    Dialogo d;
    // The second speaker and sentence are plain words without an entry in the table, which makes
    // them show unchanged in either language.
    d.participantesDelDialogo = {"DLG_SANDBOX_CARTEL", "Anselmo"};
    d.sentenceList = {"DLG_SANDBOX_CARTEL_1", "Hola"};
    d.dialogoSiguiente = "DLG_SIGUIENTE";
    Conversacion c(h, d);
    c.Llevar(Conversacion::kDentro);
    EXPECT_EQ(c.Nombre(), caso.nombre);
    c.HastaCompleta();
    EXPECT_EQ(c.Texto(), caso.frase);
    // Waits 0.4 s where the prompt needs about 0.3 s after the last letter.
    h.RunSeconds(Conversacion::kLetra + 0.3);
    EXPECT_EQ(c.Aviso(), caso.aviso);

    c.Pulsa(Pulsar::Tecla);
    c.HastaCompleta();
    EXPECT_EQ(c.Nombre(), "Anselmo");
    EXPECT_EQ(c.Texto(), "Hola");
}

// These repeat the wording of the game's text table, so a changed translation has to be changed
// here as well.
INSTANTIATE_TEST_SUITE_P(
    Idiomas, DialogoManagerIdioma,
    ::testing::Values(Idioma{"English", 2, "Road sign", "Gather the five hearts of the level: they open the heart door.",
                             "Press B to go on"},
                      Idioma{"Spanish", 1, "Cartel del camino",
                             "Reúne los cinco corazones del nivel: abren la puerta del corazón.", "Pulsa B para seguir"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DialogoManager, TheFirstLiveManagerIsTheSharedOne) {
    Harness h;
    GameObject& primero = h.Create("Primero");
    DialogoManager& a = primero.AddComponent<DialogoManager>();
    h.Create("Segundo").AddComponent<DialogoManager>();
    h.RunFrames(1);
    EXPECT_EQ(DialogoManager::sharedInstance.get(), &a);

    h.engine().Destroy(primero);
    h.RunFrames(1);
    // "Segundo" existed all along, yet the shared place goes to the one created after the first
    // was removed. A manager claims the place as it wakes and does not try again later.
    DialogoManager& c = h.Create("Tercero").AddComponent<DialogoManager>();
    h.RunFrames(1);
    EXPECT_EQ(DialogoManager::sharedInstance.get(), &c);
}

}  // namespace
}  // namespace lumbre::test
