// The running order of the cinematics: shots one at a time with their illustrations, each for its
// caption's typing plus the reading pause, then the end actions; and the two shipped cinematics.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/DataSceneSource.hpp"
#include "language/DialogosCinematicas.hpp"
#include "language/SecuenciaCinematica.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

/// Counts the end actions that reach it.
class Final final : public Component {
public:
    std::vector<int> llamadas;
    void Terminar(int n) { llamadas.push_back(n); }
    static void Describe(ClassBuilder<Final>& c) { c.op("Terminar", &Final::Terminar); }
};

/// Three shots: A and C with a caption of ten letters (0.5 s to type), B without one; A and B share
/// the illustration I1, C has I2. A reading pause of 1 s and a first wait of 0.5 s.
struct Guion {
    Guion() {
        h.engine().mutableRegistry().Add<Final>("Final");
        final = &h.Create("Final").AddComponent<Final>();
        for (const char* nombre : {"I1", "I2", "A", "B", "C"}) objetos.push_back(&h.Create(nombre));
        for (GameObject* toma : {objetos[2], objetos[4]}) {
            auto& dialogo = toma->AddComponent<DialogosCinematicas>();
            dialogo.oracionActivaDelDialogo = "0123456789";
            dialogo.oracionTexto.reset(&h.Create("Oracion", {}, toma).AddComponent<Label>());
        }
        GameObject& o = h.Create("Secuencia");
        o.SetActive(false);
        secuencia = &o.AddComponent<SecuenciaCinematica>();
        secuencia->tomas = {Ref<GameObject>(objetos[2]), Ref<GameObject>(objetos[3]), Ref<GameObject>(objetos[4])};
        secuencia->ilustraciones = {Ref<GameObject>(objetos[0]), Ref<GameObject>(objetos[0]), Ref<GameObject>(objetos[1])};
        secuencia->segundosDeLectura = 1.0f;
        secuencia->alTerminar = {ButtonAction{Ref<GameObject>(&final->gameObject()), "Terminar", Arg{7}}};
        o.SetActive(true);
    }
    /// The names of the shown shots and illustrations.
    std::string Mostrados() const {
        std::string out;
        for (const GameObject* o : objetos)
            if (o->activeSelf()) out += o->name() + " ";
        return out;
    }

    Harness h;
    std::vector<GameObject*> objetos;
    Final* final = nullptr;
    SecuenciaCinematica* secuencia = nullptr;
};

TEST(SecuenciaCinematica, ShowsTheShotsOneAtATimeWithTheirIllustrationsThenRunsTheEndOnce) {
    Guion g;
    g.h.RunSeconds(0.3);
    EXPECT_EQ(g.Mostrados(), "");  // every shot and illustration waits hidden
    g.h.RunSeconds(0.9);           // 1.2 s: A types, then is read until about 2.0 s
    EXPECT_EQ(g.Mostrados(), "I1 A ");
    g.h.RunSeconds(1.3);  // 2.5 s: B has no caption, it stays the reading pause
    EXPECT_EQ(g.Mostrados(), "I1 B ");
    g.h.RunSeconds(1.0);  // 3.5 s
    EXPECT_EQ(g.Mostrados(), "I2 C ");
    EXPECT_TRUE(g.final->llamadas.empty());
    g.h.RunSeconds(1.5);  // 5.0 s
    EXPECT_EQ(g.final->llamadas, std::vector<int>{7});
    EXPECT_EQ(g.Mostrados(), "I2 C ");  // the last shot stays while the end plays
    g.h.RunSeconds(5.0);
    EXPECT_EQ(g.final->llamadas, std::vector<int>{7});
}

TEST(SecuenciaCinematica, ThePausedGameHoldsTheShot) {
    Guion g;
    g.h.RunSeconds(1.2);
    g.h.engine().setTimeScale(0);
    g.h.RunSeconds(5.0);
    EXPECT_EQ(g.Mostrados(), "I1 A ");
}

TEST(SecuenciaCinematica, WithoutShotsItIsReportedAndEndsAfterItsFirstWait) {
    Harness h;
    h.engine().mutableRegistry().Add<Final>("Final");
    auto& final = h.Create("Final").AddComponent<Final>();
    GameObject& o = h.Create("Vacia");
    o.SetActive(false);
    o.AddComponent<SecuenciaCinematica>().alTerminar = {
        ButtonAction{Ref<GameObject>(&final.gameObject()), "Terminar", Arg{1}}};
    o.SetActive(true);
    h.RunSeconds(1.0);
    EXPECT_TRUE(h.log().Contains("SecuenciaCinematica: 'Vacia' no tiene tomas"));
    EXPECT_EQ(final.llamadas, std::vector<int>{1});
}

// --- the shipped cinematics ------------------------------------------------------------------------

std::vector<std::string> Orden() { return data::ReadSceneOrder(data::AssetFiles(LUMBRE_SOURCE_ASSETS)); }

/// The scene that follows `escena` in the order (what CargarSIguienteNivel loads from it).
std::string Siguiente(const std::string& escena) {
    const std::vector<std::string> orden = Orden();
    for (std::size_t i = 0; i + 1 < orden.size(); ++i)
        if (orden[i] == escena) return orden[i + 1];
    return "<none after " + escena + ">";
}

TEST(SecuenciaCinematica, EachCinematicIsFollowedInTheOrderByWhatComesAfterIt) {
    EXPECT_EQ(Siguiente("EscenaIdioma"), "CinematicaInicio");
    EXPECT_EQ(Siguiente("CinematicaInicio"), "Menu");
    EXPECT_EQ(Siguiente("CinematicaFinal"), "Creditos");
}

/// Every caption of the scene, in the order of its running order.
std::vector<DialogosCinematicas*> Subtitulos(Harness& h) {
    std::vector<DialogosCinematicas*> out;
    GameObject* secuencia = h.engine().Find("Secuencia");
    if (!secuencia) return out;
    for (const Ref<GameObject>& toma : secuencia->GetComponent<SecuenciaCinematica>()->tomas)
        if (GameObject* o = toma.get()) out.push_back(o->GetComponentInChildren<DialogosCinematicas>(true));
    return out;
}

struct Cinematica {
    const char* escena;
    int idIdioma;
    int subtitulos;
    const char* primera;  // the first caption once typed
    const char* ultima;   // the last one
    const char* clave;    // the settings key its end sets to 1
    const char* despues;  // the scene it leads to
};

void PrintTo(const Cinematica& c, std::ostream* os) { *os << c.escena << " with idIdioma " << c.idIdioma; }

class SecuenciaCinematicaDelJuego : public ::testing::TestWithParam<Cinematica> {};

TEST_P(SecuenciaCinematicaDelJuego, PlaysEveryCaptionInTheChosenLanguageThenMovesOn) {
    const Cinematica& c = GetParam();
    Harness h;
    h.settings().SetInt("idIdioma", c.idIdioma);
    ASSERT_TRUE(h.LoadScene(c.escena));
    const std::vector<DialogosCinematicas*> subtitulos = Subtitulos(h);
    ASSERT_EQ(static_cast<int>(subtitulos.size()), c.subtitulos);
    for (const DialogosCinematicas* s : subtitulos) ASSERT_NE(s, nullptr);

    h.RunSeconds(5.0);
    EXPECT_EQ(subtitulos.front()->oracionTexto->text, std::string(" ") + c.primera);
    // Captions stay typed on their hidden shots: at some second before the scene ends, all are.
    bool todosEscritos = false;
    for (int segundo = 0; segundo < 200 && h.engine().activeSceneName() == c.escena; ++segundo) {
        int escritos = 0;
        for (const DialogosCinematicas* s : subtitulos)
            if (s->oracionTexto->text == " " + s->oracionActivaDelDialogo) ++escritos;
        if (escritos == c.subtitulos && !todosEscritos) {
            todosEscritos = true;
            EXPECT_EQ(subtitulos.back()->oracionTexto->text, std::string(" ") + c.ultima);
        }
        h.RunSeconds(1.0);
    }
    EXPECT_TRUE(todosEscritos);
    EXPECT_EQ(h.engine().activeSceneName(), c.despues);
    EXPECT_EQ(h.settings().GetInt(c.clave, 0), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Escenas, SecuenciaCinematicaDelJuego,
    ::testing::Values(Cinematica{"CinematicaInicio", 2, 12, "Long ago, Lumbrevale shone with a thousand lights.",
                                 "Then go, Lumi! The whole valley is counting on you.", "Inicio", "Menu"},
                      Cinematica{"CinematicaFinal", 1, 14,
                                 "El Rostro de la Pesadilla cayó\ny sus manos de piedra se quebraron.",
                                 "Gracias por jugar", "cinematicaFinal", "Creditos"}),
    [](const auto& info) { return std::string(info.param.escena); });

TEST(SecuenciaCinematica, TheSkipButtonLeavesTheIntroThroughTheClosingFade) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("CinematicaInicio"));
    h.RunSeconds(3.0);
    h.engine().Find("BotonOmitir")->GetComponent<Button>()->Press();
    h.RunSeconds(0.5);
    EXPECT_EQ(h.engine().activeSceneName(), "CinematicaInicio");
    ASSERT_NE(h.engine().Find("Cortina"), nullptr);  // the curtain is shown again, closing
    EXPECT_EQ(h.settings().GetInt("Inicio", 0), 1);
    h.RunSeconds(0.6);
    EXPECT_EQ(h.engine().activeSceneName(), "Menu");
}

// A skip before the first shot: the screen only closes, no shot comes up on the way out.
class SaltoTemprano : public ::testing::TestWithParam<const char*> {};

TEST_P(SaltoTemprano, NoShotComesUpAfterAnEarlySkip) {
    Harness h;
    ASSERT_TRUE(h.LoadScene(GetParam()));
    h.RunSeconds(0.3);
    h.engine().Find("BotonOmitir")->GetComponent<Button>()->Press();
    const auto* secuencia = h.FindAnywhere("Secuencia")->GetComponent<SecuenciaCinematica>();
    for (int frame = 0; frame < 180 && h.engine().activeSceneName() == GetParam(); ++frame) {
        for (const Ref<GameObject>& toma : secuencia->tomas)
            ASSERT_FALSE(toma->activeSelf()) << toma->name() << " came up at frame " << frame;
        h.RunFrames(1);
    }
    EXPECT_NE(h.engine().activeSceneName(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Cinematicas, SaltoTemprano, ::testing::Values("CinematicaInicio", "CinematicaFinal"),
                         [](const auto& info) { return std::string(info.param); });

TEST(SecuenciaCinematica, TheClosingCurtainHidesTheSkipButtonsFocusFrame) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("CinematicaInicio"));
    h.RunSeconds(3.0);
    Button* omitir = h.engine().Find("BotonOmitir")->GetComponent<Button>();
    EXPECT_TRUE(omitir->focusedLook);  // the keyboard's way out while the captions run
    omitir->Press();
    h.RunFrames(2);
    EXPECT_FALSE(omitir->focusedLook);  // no frame floats over the black
}

}  // namespace
}  // namespace lumbre::test
