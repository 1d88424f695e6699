// The shipped Nivel2 holds every piece the forest teaches, enough walkers to win "defeat 5
// enemies" in one visit, and an ambush before the exit whose puffs come and go before its three
// walkers arrive, all taken away again when she dies.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/GameMaster.hpp"
#include "core/PlayerController.hpp"
#include "engine/ObjectDesc.hpp"
#include "enemies/DesafioFInalDeNivel.hpp"
#include "persistence/DataSave.hpp"
#include "platform/Body.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// Prepares a saved game, loads the shipped scene and keeps the heroine at hand for tests that
// check the level's content as well as its behaviour. Helpers walk the whole object tree to
// collect component class names or count objects by name, while template checks look at a prefab's
// description without creating it. The content tests only inspect the loaded scene; the ambush
// test places her on the ambush and follows it through game time.
class Nivel2 : public ::testing::Test {
protected:
    void SetUp() override {
        DataSave partida;
        partida.numeroDeVIdas = 5;
        partida.nivelesDesbloqueados = 1;
        partida.personajeComprado0 = true;
        const std::vector<std::uint8_t> bytes = WriteDataSave(partida);
        // The stream is a temporary that closes at the end of this statement, so the save is fully
        // written to disk before the scene is loaded below.
        std::ofstream(h.dataDir() / "save.dat", std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(h.LoadScene("Nivel2"));
        h.RunSeconds(0.5);
        player = PlayerController::sharedInstance.get();
        // A fatal failure in SetUp keeps GoogleTest from running the test body, so the tests can
        // use player without checking it again.
        ASSERT_NE(player, nullptr);
    }

    /// Every object of the scene, shown or hidden, children included.
    std::vector<GameObject*> Todos() {
        std::vector<GameObject*> todos;
        std::function<void(GameObject*)> visitar = [&](GameObject* o) {
            todos.push_back(o);
            for (GameObject* hijo : o->children()) visitar(hijo);
        };
        for (GameObject* o : h.engine().Roots()) visitar(o);
        return todos;
    }
    std::set<std::string> ClasesEnEscena() {
        std::set<std::string> clases;
        for (GameObject* o : Todos())
            for (const auto& c : o->components())
                if (c->classInfo()) clases.insert(c->classInfo()->name);
        return clases;
    }
    int Llamados(const std::string& nombre) {
        int n = 0;
        // Each comparison adds 0 or 1. Objects marked as removed are left out, so one that is
        // still listed in the tree does not count as present.
        for (GameObject* o : Todos()) n += o->name() == nombre && !o->removed();
        return n;
    }
    // An empty template gives false before its description is touched. Only the components of the
    // template's top object are compared, not those of its children.
    static bool TemplateTiene(const Prefab& plantilla, const std::string& clase) {
        if (!plantilla) return false;
        for (const auto& c : plantilla.desc->components)
            if (c.type == clase) return true;
        return false;
    }

    Harness h;
    PlayerController* player = nullptr;
};

TEST_F(Nivel2, HoldsEveryPieceTheForestTeaches) {
    const std::set<std::string> clases = ClasesEnEscena();
    // These strings must match the registered class names letter for letter, including their
    // unusual capitals.
    for (const char* clase : {"EnemyController", "BichoEnemigo", "ObjetoPersiguiendoPlayer", "DialogoManager",
                              "ActivarDialogoPar", "EspejoController", "Aparicion", "PlataformaFalling",
                              "PlataformaMovil", "Resplandor", "ActivarParticula", "SecretosOcultos",
                              "AudioCorazonDorado", "CamaraVirtualTrigger", "EscenLine", "DesafioFInalDeNivel",
                              "CheckPoint", "PuertaCorazonOpen", "PuertaFinalDeNivel", "PasandoAlPortalDeSalida"})
        EXPECT_TRUE(clases.count(clase)) << clase << " is not placed in Nivel2";
}

TEST_F(Nivel2, HasMoreWalkersToStompThanTheDailyMissionAsks) {
    int caminantes = 0;
    for (GameObject* o : Todos())
        for (const auto& c : o->components()) caminantes += c->classInfo() && c->classInfo()->name == "EnemyController";
    const DesafioFInalDeNivel* emboscada = nullptr;
    for (GameObject* o : Todos())
        if (auto* d = o->GetComponent<DesafioFInalDeNivel>()) emboscada = d;
    ASSERT_NE(emboscada, nullptr);
    ASSERT_TRUE(TemplateTiene(emboscada->enemigo, "EnemyController"));
    // The two limits differ: three placed walkers would satisfy this one with 3 + 3 = 6, but the
    // next still asks for five without the ambush.
    EXPECT_GE(caminantes + 3, 6) << caminantes << " walkers placed, three more from the ambush";
    EXPECT_GE(caminantes, 5) << "the mission can be won before the ambush";
}

TEST_F(Nivel2, TheAmbushAnnouncesThreeWalkersWithPuffsAndADeathTakesThemAway) {
    const DesafioFInalDeNivel* emboscada = nullptr;
    for (GameObject* o : Todos())
        if (auto* d = o->GetComponent<DesafioFInalDeNivel>()) emboscada = d;
    ASSERT_NE(emboscada, nullptr);
    ASSERT_TRUE(TemplateTiene(emboscada->particulasEnemigo, "DestruccionParticulas"))
        << "the puffs remove themselves";
    // The name is taken from the template, so the count keeps working if the puff is renamed in
    // the data.
    const std::string humo = emboscada->particulasEnemigo.desc->name;
    GameObject& heroina = player->gameObject();
    heroina.setPosition(emboscada->gameObject().position() + Vec3{0, 0.1f, 0});
    // Clearing her speed keeps her from being carried off the ambush by movement she had before
    // she was placed there.
    heroina.GetComponent<Body>()->setVelocity({0, 0});

    // The first look, at 4.2 s, must find the three puffs alone; the second, at 6.2 s, the three
    // walkers alone. Changing the ambush's delays or the puffs' lifetime can move either moment
    // out of its window.
    h.RunSeconds(4.2);
    EXPECT_EQ(Llamados(humo), 3);
    EXPECT_EQ(Llamados("ene"), 0);
    h.RunSeconds(2.0);
    EXPECT_EQ(Llamados(humo), 0);
    EXPECT_EQ(Llamados("ene"), 3);

    // The damage has to be enough to kill her, since it is her death that clears the walkers, and
    // half a second is allowed for them to go.
    GameMaster::sharedInstance->ObtenerDano(10);
    h.RunSeconds(0.5);
    EXPECT_EQ(Llamados("ene"), 0);
}

}  // namespace
}  // namespace lumbre::test
