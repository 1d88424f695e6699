// The Spanish and English text tables: the same 72 keys in both, the exact texts of the rows the
// screens and operations depend on, and the lookup with its fallback.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "language/IdiomaManager.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// Checks IdiomaManager's two static text tables and its live lookup. ClavesEsperadas rebuilds the
// list of interface keys by hand, and the first test searches for each of them in the Spanish
// keys, once these have been compared with the English ones. Two parameterised suites run one body
// over many rows: Fila compares a text in both tables directly, while Consulta needs a Harness and
// a running manager, because ObteniendoTextosDic answers from the language that manager holds.
std::vector<std::string> ClavesEsperadas() {
    std::vector<std::string> claves = {
        "UI_JUGAR_BOTON", "UI_TIENDA_BOTON", "UI_CREDITOS_BOTON", "UI_IDIOMA_BOTON",
        "UI_POLITICA_DE_PRIVACIDAD_BOTON", "UI_PREGUNTA_ABANDONAR_PARTIDA", "UI_RESPUESTA_SI_BOTON",
        "UI_RESPUESTA_NO_BOTON", "UI_VIDEO_RECOMPENSA_BOTON", "UI_PERSONAJES_BOTON", "UI_COMPRAR_BOTON",
        "UI_VIDA_EXTRA", "UI_VIDA_PAQUETE", "UI_SIN_OBJETOS", "UI_COMPRA_APROBADA", "UI_COMPRA_RECHAZADA",
        "UI_PAUSA", "UI_VOLVER_MENU", "UI_CONTINUAR_VIDEO_RECOMPENSADO", "UI_REGRESAR_MENU",
        "UI_MISIONES_DIARIAS", "UI_MISION_UNO", "UI_MISION_DOS", "UI_MISION_TRES", "UI_MISION_CUATRO",
        "UI_MISION_CINCO", "UI_RECOMPENSA_GANADA_FELICITACIONES", "UI_RECOMPENSA_GANADA", "UI_NIVEL_COMPLETADO",
        "UI_PRESIONE_PARA_CONTINUAR", "UI_GAME_OVER", "UI_VIDEOS_BOTON", "UI_VIDEOS_INTRO_BOTON",
        "UI_VIDEOS_FINAL_BOTON", "UI_RECOMPENSA_MAPA_ESCENAS", "UI_RECOMPENSA_TIEMPO_FALTA",
        "UI_RECOMPENSA_TIEMPO_LISTO", "UI_TUTORIAL"};
    // Dialogue numbers start at 1 and carry no leading zero. The openings stop at 12 and the
    // endings in the next loop at 13, so with the 38 names above and the 9 below the list holds 38
    // + 12 + 13 + 9 = 72 keys.
    for (int i = 1; i <= 12; ++i) claves.push_back("UI_DIALOGO" + std::to_string(i) + "_INICIO");
    for (int i = 1; i <= 13; ++i) claves.push_back("UI_DIALOGO" + std::to_string(i) + "_FINAL");
    for (const char* c : {"UI_GRACIAS_FINAL", "UI_SKIP_BOTON", "UI_SPANISH_BOTON", "UI_ENGLISH_BOTON",
                          "UI_CREDITOS_ESCENA", "UI_CREADO_POR", "UI_MUSICA_POR", "UI_NARRATIVO_POR",
                          "UI_TRADUCCION_POR2"})
        claves.push_back(c);
    return claves;
}

// Keeps the table's own iteration order. The test below depends on it twice: it compares two such
// lists element by element, and it runs a binary search that needs the keys in ascending order.
std::vector<std::string> Claves(const IdiomaManager::Tabla& tabla) {
    std::vector<std::string> out;
    for (const auto& [clave, texto] : tabla) out.push_back(clave);
    return out;
}

// The game's own rows come after the seventy-two interface keys; both tables keep the same keys.
TEST(TablasDeTextos, BothTablesHoldTheSeventyTwoKeysAndTheSameOthers) {
    const std::vector<std::string> esperadas = ClavesEsperadas();
    // Checks the handwritten list before it is used: a key dropped from it by mistake would
    // otherwise just go untested. ASSERT ends the test here, so the loop below does not run on a
    // wrong list.
    ASSERT_EQ(esperadas.size(), 72u);
    const std::vector<std::string> espanol = Claves(IdiomaManager::textosSpanish());
    // Vector equality covers number, spelling and order of the keys at once. That is why the loop
    // below searches the Spanish list alone.
    EXPECT_EQ(espanol, Claves(IdiomaManager::textosEnglish()));
    // The search goes one way only, from the expected keys to the table, so further rows in the
    // tables do not fail it.
    for (const std::string& clave : esperadas)
        EXPECT_TRUE(std::binary_search(espanol.begin(), espanol.end(), clave)) << clave;
}

TEST(TablasDeTextos, EveryRowHasATextInBothLanguages) {
    const IdiomaManager::Tabla es = IdiomaManager::textosSpanish();
    const IdiomaManager::Tabla en = IdiomaManager::textosEnglish();
    for (const auto& [clave, texto] : es) {
        // The trace adds the key to a failure message; the two checks below would otherwise not
        // say which row was empty.
        SCOPED_TRACE(clave);
        EXPECT_FALSE(texto.empty());
        // The loop walks the Spanish rows, so the English text is fetched by key. A key absent
        // there makes at() throw, which also fails the test.
        EXPECT_FALSE(en.at(clave).empty());
    }
    // The story lines are told in both languages, not copied.
    for (const std::string& clave : {std::string("UI_DIALOGO1_INICIO"), std::string("UI_DIALOGO13_FINAL")})
        EXPECT_NE(es.at(clave), en.at(clave)) << clave;
}

struct Fila {
    const char* name;
    const char* clave;
    const char* espanol;
    const char* ingles;
};

// GoogleTest finds this overload by the argument's type and uses it to show the parameter in its
// messages; without it the struct would be printed as raw bytes.
void PrintTo(const Fila& f, std::ostream* os) { *os << f.clave; }

class TablasDeTextosFila : public ::testing::TestWithParam<Fila> {};

TEST_P(TablasDeTextosFila, HoldsTheExactTexts) {
    const Fila f = GetParam();
    // Compares characters, not pointers, so each blank and line break counts: the Spanish reward
    // text ends in a blank after "extras" and the English one does not.
    EXPECT_EQ(IdiomaManager::textosSpanish().at(f.clave), f.espanol);
    EXPECT_EQ(IdiomaManager::textosEnglish().at(f.clave), f.ingles);
}

// Rows whose exact form is easy to get wrong: blanks, line breaks, signs, and the texts that the
// shop and the reward chest ask for by name.
INSTANTIATE_TEST_SUITE_P(
    Filas, TablasDeTextosFila,
    ::testing::Values(
        Fila{"Pausa", "UI_PAUSA", "PAUSA", "PAUSE"},
        Fila{"RecompensaGanada", "UI_RECOMPENSA_GANADA", "Recibiste: \n 10 monedas de oro \n 3 vidas extras ",
             "You got: \n 10 gold coins \n 3 extra lives"},
        Fila{"Privacidad", "UI_POLITICA_DE_PRIVACIDAD_BOTON", "Podrá ver la política de privacidad \n ®Lumbrevale 2019",
             "You can see the privacy policy \n ®Lumbrevale 2019"},
        Fila{"CompraAprobada", "UI_COMPRA_APROBADA", "Compra con éxito", "Purchase successful"},
        Fila{"CompraRechazada", "UI_COMPRA_RECHAZADA", "Lo siento. No tiene suficientes monedas de oro",
             "Sorry. You don't have enough Gold Coins"},
        Fila{"TiempoFalta", "UI_RECOMPENSA_TIEMPO_FALTA", "Siguiente Recompensa: \n", "Next reward: \n"},
        Fila{"TiempoListo", "UI_RECOMPENSA_TIEMPO_LISTO", "¡Recompensa Lista!", "Reward ready!"},
        Fila{"RecompensaMapa", "UI_RECOMPENSA_MAPA_ESCENAS", "Recibiste 10 monedas y 3 vidas. \n\n Vuelve en 3 horas.",
             "You got 10 gold coins and 3 lives. \n\n Come back in 3 hours."},
        Fila{"Ingles", "UI_ENGLISH_BOTON", "Inglés", "English"},
        Fila{"Regresar", "UI_REGRESAR_MENU", "¿Desea volver al menú principal?", "Do you want to go to the main menu?"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TablasDeTextos, CreditRowsStartWithTheirTitleLine) {
    const IdiomaManager::Tabla es = IdiomaManager::textosSpanish();
    const IdiomaManager::Tabla en = IdiomaManager::textosEnglish();
    // Each entry holds the key, the Spanish title and the English title, in the order in which the
    // loop's structured binding unpacks them.
    const std::vector<std::array<const char*, 3>> titulos = {
        {"UI_CREDITOS_ESCENA", "Créditos:\n", "Credits:\n"},     {"UI_CREADO_POR", "Creado por:\n", "Created by:\n"},
        {"UI_MUSICA_POR", "Música:\n", "Music:\n"},              {"UI_NARRATIVO_POR", "Diseño Narrativo:\n", "Narrative design:\n"},
        {"UI_TRADUCCION_POR2", "Traducción:\n", "Translation:\n"}};
    for (const auto& [clave, titulo, title] : titulos) {
        // rfind with start position 0 can match only at the very beginning: it gives 0 if the text
        // starts with the title and npos otherwise. The title includes its line break, so it must
        // fill the first line alone, while the names below it may change freely.
        EXPECT_EQ(es.at(clave).rfind(titulo, 0), 0u) << clave;
        EXPECT_EQ(en.at(clave).rfind(title, 0), 0u) << clave;
    }
}

// One question to the manager. In the rows with a known key the fallback differs from the expected
// text, so a lookup that wrongly handed the fallback back would be noticed; in the rows with an
// unknown key the two are equal.
struct Consulta {
    const char* name;
    IdiomaManager::Idioma idioma;
    const char* clave;
    const char* fallback;
    const char* resultado;
};

void PrintTo(const Consulta& c, std::ostream* os) { *os << c.clave << " with fallback \"" << c.fallback << '"'; }

class TablasDeTextosConsulta : public ::testing::TestWithParam<Consulta> {};

TEST_P(TablasDeTextosConsulta, AnswersFromTheCurrentTableOrGivesTheFallbackBack) {
    const Consulta c = GetParam();
    Harness h;
    GameObject& o = h.Create("Idiomas");
    // The object is off while the component is added and given its language, so idiomaActual is
    // already set by the time the object is switched on.
    o.SetActive(false);
    auto& manager = o.AddComponent<IdiomaManager>();
    manager.idiomaActual = c.idioma;
    o.SetActive(true);
    EXPECT_EQ(manager.ObteniendoTextosDic(c.clave, c.fallback), c.resultado);
}

INSTANTIATE_TEST_SUITE_P(
    Consultas, TablasDeTextosConsulta,
    ::testing::Values(Consulta{"SpanishPauseWhateverTheFallback", IdiomaManager::Idioma::esp, "UI_PAUSA", "Pause", "PAUSA"},
                      Consulta{"EnglishPauseWhateverTheFallback", IdiomaManager::Idioma::eng, "UI_PAUSA", "PAUSA", "PAUSE"},
                      Consulta{"UnknownKeyInSpanish", IdiomaManager::Idioma::esp, "UI_NO_EXISTE", "Salir", "Salir"},
                      Consulta{"UnknownKeyInEnglish", IdiomaManager::Idioma::eng, "UI_NO_EXISTE", "Salir", "Salir"},
                      Consulta{"EmptyKey", IdiomaManager::Idioma::eng, "", "Texto propio", "Texto propio"},
                      Consulta{"KeysAreCaseSensitive", IdiomaManager::Idioma::eng, "ui_pausa", "Pausa", "Pausa"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre::test
