// Localized labels: the first translation one frame after wake, keys the tables lack, screens
// without a manager, labels hidden before their first frame, and a label object with no label.

#include <gtest/gtest.h>

#include <ostream>

#include "language/PantallaDeIdiomas.hpp"

namespace lumbre::test {
namespace {

// One row of the table below. `name` becomes the suffix of the generated test's name, so it must
// be unique and hold only characters GoogleTest accepts there; `texto` is the text expected once
// the first frame has run.
struct Caso {
    const char* name;
    const char* clave;
    int guardado;  // the stored language choice
    const char* texto;
};

// GoogleTest finds this overload through the namespace of Caso and prints it for the parameter, so
// it has to stay beside the struct.
void PrintTo(const Caso& c, std::ostream* os) { *os << '"' << c.clave << "\" with stored choice " << c.guardado; }

class LocalizacionDeTextoIdiomaCaso : public ::testing::TestWithParam<Caso> {};

TEST_P(LocalizacionDeTextoIdiomaCaso, ShowsTheCurrentLanguageFromTheSecondFrameOn) {
    const Caso c = GetParam();
    Harness h;
    auto escenas = std::make_unique<EscenasEnCodigo>();
    // The builder keeps a reference to `c`, which is declared before the harness and so outlives
    // it.
    escenas->Add("Pantalla", [&c](engine::Engine& e) {
        // The label comes first: the manager still wakes before it.
        GameObject& etiqueta = Etiqueta(e, "Texto", c.clave, "Texto de autor");
        return std::vector<GameObject*>{&etiqueta, &ObjetoIdiomas(e, Idiomas{})};
    });
    h.engine().setSceneSource(std::move(escenas));
    h.settings().SetInt("idIdioma", c.guardado);
    ASSERT_TRUE(h.LoadScene("Pantalla"));
    // Loading alone must not translate: even a row whose key has a translation still shows the
    // authored text here, and changes only with the frame run next.
    EXPECT_EQ(TextoDe(h, "Texto"), "Texto de autor");
    h.RunFrames(1);
    EXPECT_EQ(TextoDe(h, "Texto"), c.texto);
    // A long second look, so that a text which is right at first and overwritten later also fails.
    h.RunSeconds(3.0);
    EXPECT_EQ(TextoDe(h, "Texto"), c.texto);
}

// With stored choice 0 the manager keeps the default of Idiomas, `esp`, hence JUGAR. "Texto de
// autor" differs from both translations, so the rows with an unknown or empty key prove that the
// label was left alone.
INSTANTIATE_TEST_SUITE_P(
    Casos, LocalizacionDeTextoIdiomaCaso,
    ::testing::Values(Caso{"PlayInEnglish", "UI_JUGAR_BOTON", 2, "PLAY"},
                      Caso{"JugarInSpanish", "UI_JUGAR_BOTON", 1, "JUGAR"},
                      Caso{"JugarWithNoChoiceMade", "UI_JUGAR_BOTON", 0, "JUGAR"},
                      Caso{"UnknownKeyInEnglish", "UI_CLAVE_INEXISTENTE", 2, "Texto de autor"},
                      Caso{"UnknownKeyInSpanish", "UI_CLAVE_INEXISTENTE", 1, "Texto de autor"},
                      Caso{"EmptyKey", "", 2, "Texto de autor"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LocalizacionDeTextoIdioma, WithoutAManagerTheLabelKeepsItsText) {
    Harness h;
    auto escenas = std::make_unique<EscenasEnCodigo>();
    escenas->Add("SinManager", [](engine::Engine& e) {
        GameObject& seleccion = e.NewObject("Seleccion", nullptr);
        seleccion.AddComponent<SeleccionDeIdiomaUI>().sePuedeCambiarIdioma = true;
        return std::vector<GameObject*>{&seleccion, &Etiqueta(e, "Jugar", "UI_JUGAR_BOTON", "Jugar")};
    });
    h.engine().setSceneSource(std::move(escenas));
    h.settings().SetInt("idIdioma", 2);
    ASSERT_TRUE(h.LoadScene("SinManager"));
    h.RunFrames(10);
    // The comparison is case-sensitive: "Jugar" is neither "JUGAR" nor "PLAY", so a translation
    // into either language would fail here.
    EXPECT_EQ(TextoDe(h, "Jugar"), "Jugar");
    EXPECT_TRUE(h.log().Contains("SeleccionDeIdiomaUI: no hay un IdiomaManager"));
}

/// Hides an object at its start, as a level master hides its pause and end-of-level texts.
class Ocultar final : public Component {
public:
    // Must be set before Start runs, which dereferences it without a check.
    Ref<GameObject> objetivo;
    void Start() override { objetivo->SetActive(false); }
};

TEST(LocalizacionDeTextoIdioma, ALabelHiddenBeforeItsFirstFrameIsTranslatedWhenShown) {
    Harness h;
    // Filled in by the builder, so it is null until LoadScene has run.
    GameObject* pausa = nullptr;
    auto escenas = std::make_unique<EscenasEnCodigo>();
    escenas->Add("Nivel", [&pausa](engine::Engine& e) {
        GameObject& idiomas = ObjetoIdiomas(e, Idiomas{});
        GameObject& maestro = e.NewObject("Maestro", nullptr);
        pausa = &Etiqueta(e, "PausaText", "UI_PAUSA", "Pausa");
        maestro.AddComponent<Ocultar>().objetivo.reset(pausa);
        return std::vector<GameObject*>{&idiomas, &maestro, pausa};
    });
    h.engine().setSceneSource(std::move(escenas));
    h.settings().SetInt("idIdioma", 2);
    ASSERT_TRUE(h.LoadScene("Nivel"));
    h.RunSeconds(3.0);
    ASSERT_FALSE(pausa->activeSelf());
    pausa->SetActive(true);
    // No frame runs between showing the label and reading it: the translation has to happen within
    // SetActive itself, or the old text would be seen.
    EXPECT_EQ(TextoDe(h, "PausaText"), "PAUSE");
}

TEST(LocalizacionDeTextoIdioma, ALabelObjectWithoutALabelIsReported) {
    Harness h;
    auto escenas = std::make_unique<EscenasEnCodigo>();
    escenas->Add("Pantalla", [](engine::Engine& e) {
        GameObject& suelto = e.NewObject("Suelto", nullptr);
        // The key is one the tables hold, which leaves the absent Label as the only thing to
        // report.
        suelto.AddComponent<LocalizacionDeTextoIdioma>()._key = "UI_JUGAR_BOTON";
        return std::vector<GameObject*>{&ObjetoIdiomas(e, Idiomas{0, IdiomaManager::Idioma::esp, true}), &suelto};
    });
    h.engine().setSceneSource(std::move(escenas));
    ASSERT_TRUE(h.LoadScene("Pantalla"));
    h.RunFrames(5);
    EXPECT_TRUE(h.log().Contains("LocalizacionDeTextoIdioma: el objeto 'Suelto' no tiene un Label"));
}

}  // namespace
}  // namespace lumbre::test
