// The shipped screens in both languages: the first-run language scene leads into the intro, every
// localized key of every scene is in the tables, and the menu, map and level texts follow the choice.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/data/DataSceneSource.hpp"
#include "language/PantallaDeIdiomas.hpp"

namespace lumbre::test {
namespace {

// The order comes from the game's own assets, so a scene added to it is covered by the key check
// below without touching the test.
std::vector<std::string> OrdenDelJuego() { return data::ReadSceneOrder(data::AssetFiles(LUMBRE_SOURCE_ASSETS)); }

// Depth first, each object before its children.
void Recorrer(GameObject& o, const std::function<void(GameObject&)>& visitar) {
    visitar(o);
    for (GameObject* hijo : o.children()) Recorrer(*hijo, visitar);
}

// A missing object gives a marker text instead of a crash, so the failed comparison prints the
// name that was not found. The object itself must carry a Label.
std::string Texto(Harness& h, const std::string& nombre) {
    GameObject* o = h.FindAnywhere(nombre);
    return o ? o->GetComponent<Label>()->text : "<no object " + nombre + ">";
}

// The assertion leaves only this helper: if the button is missing, the calling test records the
// failure and goes on to its next line.
void Pulsar(Harness& h, const std::string& boton) {
    GameObject* o = h.engine().Find(boton);
    ASSERT_NE(o, nullptr) << boton;
    o->GetComponent<Button>()->Press();
}

TEST(EscenasDelJuego, TheLanguageSceneOpensTheGameAndLeadsIntoIt) {
    const std::vector<std::string> orden = OrdenDelJuego();
    ASSERT_GE(orden.size(), 2u);
    EXPECT_EQ(orden[0], "EscenaIdioma");
    // The second scene depends on whether the intro is part of the order: with it the intro must
    // follow the language scene directly, without it the menu does.
    const bool hayCinematica = std::find(orden.begin(), orden.end(), "CinematicaInicio") != orden.end();
    EXPECT_EQ(orden[1], hayCinematica ? "CinematicaInicio" : "Menu");
}

TEST(EscenasDelJuego, EveryLocalizedKeyIsInTheTablesAndHasAManager) {
    const IdiomaManager::Tabla tabla = IdiomaManager::textosSpanish();
    int total = 0;
    for (const std::string& escena : OrdenDelJuego()) {
        SCOPED_TRACE(escena);
        // A new harness for each scene, so settings and objects of one cannot hide a fault in the
        // next.
        Harness h;
        ASSERT_TRUE(h.LoadScene(escena));
        int etiquetas = 0;
        bool manager = false, seleccion = false;
        for (GameObject* raiz : h.engine().Roots())
            Recorrer(*raiz, [&](GameObject& o) {
                // The manager and the selection may sit on different objects anywhere in the
                // scene, so both flags are gathered over the whole walk and judged after it.
                manager = manager || o.GetComponent<IdiomaManager>();
                seleccion = seleccion || o.GetComponent<SeleccionDeIdiomaUI>();
                auto* l = o.GetComponent<LocalizacionDeTextoIdioma>();
                // This leaves only the visit of one object; the walk goes on to its children.
                if (!l) return;
                ++etiquetas;
                EXPECT_TRUE(tabla.contains(l->_key)) << o.name() << ": " << l->_key;
                EXPECT_NE(o.GetComponent<Label>(), nullptr) << o.name();
            });
        // A scene without localized labels needs no language objects.
        if (etiquetas > 0) {
            EXPECT_TRUE(manager);
            EXPECT_TRUE(seleccion);
        }
        total += etiquetas;
    }
    // Without a lower bound the test would also pass if the walk found no labels at all.
    EXPECT_GE(total, 20);
}

// Each language button names its language in that language, whatever the screen is in: a player
// who cannot read the other one still finds her own.
TEST(EscenasDelJuego, EachLanguageButtonNamesItsLanguageInItself) {
    for (const char* escena : {"EscenaIdioma", "Menu"})
        for (int idIdioma : {1, 2}) {
            // Two scenes in two languages make four runs, each starting from its own stored
            // choice.
            Harness h;
            h.settings().SetInt("idIdioma", idIdioma);
            ASSERT_TRUE(h.LoadScene(escena));
            h.RunFrames(2);
            EXPECT_EQ(Texto(h, "TextoBotonEspanol"), "Español") << escena << " in language " << idIdioma;
            EXPECT_EQ(Texto(h, "TextoBotonIngles"), "English") << escena << " in language " << idIdioma;
            h.RunSeconds(3.0);
            // The button of the other language is pressed, so the screen really changes: starting
            // from 1 it is BotonIngles, from 2 BotonEspanol.
            Pulsar(h, idIdioma == 1 ? "BotonIngles" : "BotonEspanol");  // and after a live switch
            h.RunFrames(2);
            EXPECT_EQ(Texto(h, "TextoBotonEspanol"), "Español") << escena;
            EXPECT_EQ(Texto(h, "TextoBotonIngles"), "English") << escena;
        }
}

// One harness runs the whole way, so the English choice made in the first scene has to carry over
// into the intro and the menu by itself.
TEST(EscenasDelJuego, AFirstRunChoosesEnglishAndTheMenuCanGoBackToSpanish) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("EscenaIdioma"));
    h.RunFrames(2);
    // Nothing is stored yet, and the screen comes up in Spanish.
    EXPECT_EQ(Texto(h, "TituloIdioma"), "IDIOMA");
    h.RunSeconds(3.0);
    Pulsar(h, "BotonIngles");
    h.RunFrames(2);
    EXPECT_EQ(Texto(h, "TituloIdioma"), "LANGUAGE");
    EXPECT_EQ(Texto(h, "TextoBotonConfirmar"), "PLAY");

    Pulsar(h, "BotonConfirmar");
    h.RunFrames(2);
    ASSERT_EQ(h.engine().activeSceneName(), "CinematicaInicio");
    // Long enough for the first caption to be typed to its end; the space it opens with is part of
    // the label's text.
    h.RunSeconds(4.0);
    EXPECT_EQ(Texto(h, "Oracion"), " Long ago, Lumbrevale shone with a thousand lights.");
    EXPECT_EQ(Texto(h, "TextoBotonOmitir"), "Skip");
    Pulsar(h, "BotonOmitir");
    h.RunSeconds(1.1);
    ASSERT_EQ(h.engine().activeSceneName(), "Menu");
    EXPECT_EQ(Texto(h, "TextoBotonJugar"), "PLAY");
    EXPECT_EQ(Texto(h, "TextoIdioma"), "LANGUAGE");

    h.RunSeconds(3.0);
    Pulsar(h, "BotonEspanol");
    h.RunFrames(2);
    EXPECT_EQ(Texto(h, "TextoBotonJugar"), "JUGAR");
    // The fallback is 0, so reading 1 shows that the menu's button stored the choice and did not
    // just change the labels.
    EXPECT_EQ(h.settings().GetInt("idIdioma", 0), 1);
}

TEST(EscenasDelJuego, TheMapAndTheLevelScreensFollowAStoredEnglishChoice) {
    Harness h;
    // Stored before the load, so the screens have to come up in English without any button being
    // pressed.
    h.settings().SetInt("idIdioma", 2);
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    EXPECT_EQ(Texto(h, "TituloMisiones"), "Daily Missions");
    EXPECT_EQ(Texto(h, "DescripcionMision4"), "Open the chest 3 times");
    EXPECT_EQ(Texto(h, "TextoBotonMenu"), "BACK TO MENU");

    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunFrames(2);
    // Hidden by the level master at its start, shown later.
    EXPECT_EQ(Texto(h, "PausaText"), "PAUSE");
    EXPECT_EQ(Texto(h, "NivelCompletadoText"), "Level Complete");
    // Inactive until the last life is lost.
    h.FindAnywhere("GameOverCanvas")->SetActive(true);
    h.RunFrames(2);
    EXPECT_EQ(Texto(h, "GameOverText"), "GAME OVER");
    EXPECT_EQ(Texto(h, "TextoVolverAlMapa"), "BACK TO THE MAP");
}

}  // namespace
}  // namespace lumbre::test
