// The progress record: one survivor across scene loads, later copies removed, never below zero.

#include "core/ObjetosNoDestruibles.hpp"

#include <gtest/gtest.h>

#include "core/EscenasEnCodigo.hpp"
#include "core/NumerosPlayerObjetos.hpp"
#include "core/PersonajesManager.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

using test::EscenasEnCodigo;

/// A scene holding one record copy, named `nombre`, with designer-filled flags.
EscenasEnCodigo::Builder EscenaConRegistro(std::string nombre, std::vector<bool> comprados) {
    // Captured by value: the builder runs later, when the scene is loaded, and by then the
    // arguments are gone.
    return [nombre, comprados](engine::Engine& e) {
        GameObject& o = e.NewObject(nombre, nullptr);
        auto& r = o.AddComponent<ObjetosNoDestruibles>();
        r.personajeCompradoCheck = comprados;
        r.objetoDcompradoCheck = comprados;
        return std::vector<GameObject*>{&o};
    };
}

// Counts objects rather than components, and skips those marked as removed that the engine may
// still list.
int RegistrosVivos(engine::Engine& e) {
    int n = 0;
    for (GameObject* o : e.AllObjects())
        if (!o->removed() && o->GetComponent<ObjetosNoDestruibles>()) ++n;
    return n;
}

class RegistroEntreEscenas : public ::testing::Test {
protected:
    // The two records differ in their flags, in content and in length, so a test can tell which
    // one survived. The engine takes ownership of the scene source, which must be in place before
    // the first load.
    void SetUp() override {
        auto escenas = std::make_unique<EscenasEnCodigo>();
        escenas->Add("Menu", EscenaConRegistro("RegistroMenu", {true, false}))
            .Add("Tienda", EscenaConRegistro("RegistroTienda", {false, true, true}))
            .Add("Vacia", [](engine::Engine&) { return std::vector<GameObject*>{}; });
        h.engine().setSceneSource(std::move(escenas));
    }
    test::Harness h;
};

TEST_F(RegistroEntreEscenas, TheFirstRecordSurvivesAndTheCopyOfTheNextSceneRemovesItself) {
    ASSERT_TRUE(h.LoadScene("Menu"));
    ObjetosNoDestruibles* primero = ObjetosNoDestruibles::sharedInstance.get();
    ASSERT_NE(primero, nullptr);
    EXPECT_EQ(primero->gameObject().name(), "RegistroMenu");
    EXPECT_TRUE(primero->gameObject().persistent());
    // Neither number is one the scenes set, so a reset or swapped record would show up after the
    // next load.
    primero->numeroDeVIdas = 5;
    primero->dineroDelJuego = 120;

    ASSERT_TRUE(h.LoadScene("Tienda"));
    // One frame is run before looking for the copy, so that its removal has gone through.
    h.RunFrames(1);
    EXPECT_EQ(ObjetosNoDestruibles::sharedInstance.get(), primero);
    EXPECT_EQ(primero->numeroDeVIdas, 5);
    EXPECT_EQ(primero->dineroDelJuego, 120);
    EXPECT_EQ(primero->personajeCompradoCheck, (std::vector<bool>{true, false}));
    EXPECT_EQ(h.engine().Find("RegistroTienda"), nullptr);
    EXPECT_EQ(RegistrosVivos(h.engine()), 1);
}

TEST_F(RegistroEntreEscenas, ARemovedRecordIsReplacedByTheNextLiveCopy) {
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.engine().Destroy(ObjetosNoDestruibles::sharedInstance->gameObject());
    h.RunFrames(1);
    // The shared handle turns empty by itself once its object is destroyed; that leaves the place
    // free for the copy in the next scene.
    EXPECT_FALSE(ObjetosNoDestruibles::sharedInstance);

    ASSERT_TRUE(h.LoadScene("Tienda"));
    ASSERT_TRUE(ObjetosNoDestruibles::sharedInstance);
    EXPECT_EQ(ObjetosNoDestruibles::sharedInstance->gameObject().name(), "RegistroTienda");
    // The scene builder sets only the flags, so the 3 lives come from the record itself.
    EXPECT_EQ(ObjetosNoDestruibles::sharedInstance->numeroDeVIdas, 3);
}

TEST_F(RegistroEntreEscenas, LivesAndCoinsBelowZeroShowZeroFromTheNextFrame) {
    ASSERT_TRUE(h.LoadScene("Menu"));
    ObjetosNoDestruibles& r = *ObjetosNoDestruibles::sharedInstance;
    // Both counters are tried below zero, at the border and above it: -1 lives and -30 coins
    // become 0 and 0, while 2 and 45 stay as they are.
    const struct { int vidas, dinero, vidasLuego, dineroLuego; } casos[] = {
        {-1, -30, 0, 0}, {0, 0, 0, 0}, {2, 45, 2, 45}};
    for (const auto& c : casos) {
        r.numeroDeVIdas = c.vidas;
        r.dineroDelJuego = c.dinero;
        // The fields are written directly, so a wrong value stands until a frame runs and the
        // record corrects it.
        h.RunFrames(1);
        EXPECT_EQ(r.numeroDeVIdas, c.vidasLuego);
        EXPECT_EQ(r.dineroDelJuego, c.dineroLuego);
    }
}

TEST_F(RegistroEntreEscenas, SelectionButtonsWriteTheChosenIndices) {
    ASSERT_TRUE(h.LoadScene("Menu"));
    GameObject& botones = h.Create("Botones");
    botones.AddComponent<NumerosPlayerObjetos>();
    // No frame is run after the messages, so the handlers must act at once. The indices differ,
    // which would expose a mix-up of the two fields, and 2 lies past the two flags of this record:
    // the choice is written without regard to what is bought.
    h.engine().SendMessage(botones, "EligiendoPlayer", Arg{2});
    h.engine().SendMessage(botones, "EligiendoObjeto", Arg{1});
    EXPECT_EQ(ObjetosNoDestruibles::sharedInstance->numListaPlayer, 2);
    EXPECT_EQ(ObjetosNoDestruibles::sharedInstance->numListaObjetoD, 1);
}

TEST(PersonajesManager, ALaterRegistryDoesNotReplaceTheLiveOne) {
    test::Harness h;
    auto& primero = h.Create("Personajes").AddComponent<PersonajesManager>();
    GameObject& otro = h.Create("OtrosPersonajes");
    otro.AddComponent<PersonajesManager>();
    // The second registry is refused while the first one lives.
    EXPECT_EQ(PersonajesManager::sharedInstance.get(), &primero);

    h.engine().Destroy(primero.gameObject());
    h.RunFrames(1);
    // The free place goes to the next registry created, not to the one refused earlier, although
    // the test never destroys that one.
    auto& tercero = h.Create("MasPersonajes").AddComponent<PersonajesManager>();
    EXPECT_EQ(PersonajesManager::sharedInstance.get(), &tercero);
}

}  // namespace
}  // namespace lumbre
