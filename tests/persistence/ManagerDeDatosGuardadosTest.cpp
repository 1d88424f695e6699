// The save manager: save.dat in the private folder, load at start before the player's start,
// a bad file changes nothing, a failed save keeps the last good file.

#include "persistence/ManagerDeDatosGuardados.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <utility>

#include <gtest/gtest.h>

#include "core/EscenasEnCodigo.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "core/PersonajesManager.hpp"
#include "core/PlayerController.hpp"
#include "engine/ObjectDesc.hpp"
#include "engine/data/DataSceneSource.hpp"
#include "persistence/DataSave.hpp"
#include "progression/GestorDeNiveles.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

using test::Harness;

// Both texts are matched letter by letter against the log, odd spelling included; changing them
// here alone would turn the expected counts into 0.
constexpr const char* kGuardado = "Se guardo el archivooooooooooooo";
constexpr const char* kCargado = "Se está cargando el archivo que s eguardo antes";

// A file that can't be opened gives an empty vector, the same as an empty file, so callers that
// care check the size or the contents.
std::vector<std::uint8_t> Leer(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
// Replaces the whole file. The stream closes on return, so the bytes are written out before the
// manager is asked to load them.
void Escribir(const std::filesystem::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream f(p, std::ios::binary);
    f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Sets up a progress record and a save manager in an otherwise bare harness, with helpers that
// move the seven saved values in and out of the game state as one DataSave.
class Guardado : public ::testing::Test {
protected:
    void SetUp() override {
        // This counter is static and outlives each test, so without the reset a level count loaded
        // by one test would leak into the next.
        GestorDeNiveles::nivelesDesbloqueados = 0;
        GameObject& o = h.Create("Progreso");
        // The object stays inactive until its bought lists are filled, so they are in place by the
        // time it is activated. Both lists need at least one entry, since the helpers below index
        // entry 0 unchecked.
        o.SetActive(false);
        registro = &o.AddComponent<ObjetosNoDestruibles>();
        registro->personajeCompradoCheck = {false, true};
        registro->objetoDcompradoCheck = {false, false, true};
        o.SetActive(true);
        manager = &h.Create("Guardado").AddComponent<ManagerDeDatosGuardados>();
    }
    std::filesystem::path Archivo() const { return h.dataDir() / "save.dat"; }
    // Counts the lines that begin with the prefix: rfind from position 0 can match only there. The
    // log isn't cleared between steps, so counts add up over a whole test.
    int Lineas(const std::string& prefijo) {
        int n = 0;
        for (const auto& l : h.log().lines()) n += l.rfind(prefijo, 0) == 0;
        return n;
    }
    // Gathers the seven values from the record and the static level counter. Only entry 0 of each
    // bought list is included, so tests that care about later entries compare the lists directly.
    DataSave Registro() const {
        return {registro->dineroDelJuego, registro->numeroDeVIdas, GestorDeNiveles::nivelesDesbloqueados,
                registro->numListaPlayer, registro->numListaObjetoD, registro->personajeCompradoCheck[0],
                registro->objetoDcompradoCheck[0]};
    }
    // The inverse of Registro: it writes entry 0 of each bought list and leaves the other entries
    // and the list sizes alone.
    void Poner(const DataSave& d) {
        registro->dineroDelJuego = d.dineroDelJuego;
        registro->numeroDeVIdas = d.numeroDeVIdas;
        GestorDeNiveles::nivelesDesbloqueados = d.nivelesDesbloqueados;
        registro->numListaPlayer = d.numeroDeListaPlayers;
        registro->numListaObjetoD = d.numeroDeListaObjetos;
        registro->personajeCompradoCheck[0] = d.personajeComprado0;
        registro->objetoDcompradoCheck[0] = d.objetoDComprado0;
    }

    Harness h;
    ObjetosNoDestruibles* registro = nullptr;
    ManagerDeDatosGuardados* manager = nullptr;
};

// With no save.dat the frame leaves the starting values of 0 coins and 3 lives, logs no load and
// doesn't create the file either.
TEST_F(Guardado, AFirstRunWithoutAFileKeepsTheNewPlayersDefaults) {
    h.RunFrames(1);
    EXPECT_EQ(manager->filePath, Archivo().string());
    EXPECT_EQ(ManagerDeDatosGuardados::sharedInstance.get(), manager);
    EXPECT_EQ(Registro(), (DataSave{0, 3, 0, 0, 0, false, false}));
    EXPECT_EQ(Lineas(kCargado), 0);
    EXPECT_FALSE(std::filesystem::exists(Archivo()));
}

TEST_F(Guardado, SaveThenLoadGivesBackAllSevenValues) {
    // No PersonajesManager exists here, so there are no lists to limit the two list indexes, and
    // values such as 2 and 3 are expected back unchanged.
    const DataSave casos[] = {{250, 2, 4, 1, 2, true, false}, {7, 0, 11, 2, 3, false, true}};
    for (const DataSave& valores : casos) {
        Poner(valores);
        manager->Guardar();
        // The pointer difference is the index of the case, so the running total of save lines is 1
        // and then 2. It needs the loop variable to be a reference into casos, not a copy.
        EXPECT_EQ(Lineas(kGuardado), 1 + static_cast<int>(&valores - casos));
        // Overwrites the state between save and load, so that the values compared below can only
        // have come from the file.
        Poner({1, 1, 1, 0, 0, false, false});
        manager->Cargar();
        EXPECT_EQ(Registro(), valores);
    }
    EXPECT_EQ(Lineas(kCargado), 2);
    // The second flags are still those from SetUp: the helpers never touch them, and saving and
    // loading must not lose them.
    EXPECT_EQ(registro->personajeCompradoCheck, (std::vector<bool>{false, true}));
    // A successful save leaves no temporary file behind next to save.dat.
    EXPECT_FALSE(std::filesystem::exists(Archivo().string() + ".tmp"));
}

TEST_F(Guardado, TheFileHoldsTheCoinsAndLivesAtTheirOffsets) {
    registro->dineroDelJuego = 250;
    registro->numeroDeVIdas = 2;
    manager->Guardar();
    const auto bytes = Leer(Archivo());
    // The class record begins after 22 bytes, the length byte and the library name. Coins sit 164
    // bytes into it and lives 168, each as four bytes with the lowest first, hence FA 00 00 00 for
    // 250.
    const std::size_t c = 22 + 1 + std::string(kDataSaveLibrary).size();
    ASSERT_EQ(bytes.size(), c + 187);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + c + 164, bytes.begin() + c + 172),
              (std::vector<std::uint8_t>{0xFA, 0, 0, 0, 2, 0, 0, 0}));
}

TEST_F(Guardado, ABadFileChangesNothingAndSaysWhatWasWrongOnce) {
    // Its numbers all differ from the ones put in memory below, so even a partly applied bad file
    // would show up in the comparison.
    const auto bueno = WriteDataSave({900, 9, 9, 1, 1, true, true});
    auto alterado = bueno;
    alterado[17] = 5;
    // Three kinds of damage: an empty file, one missing only its last byte, and one of full length
    // with a wrong record type at byte 17.
    const std::vector<std::vector<std::uint8_t>> malos = {
        {}, std::vector<std::uint8_t>(bueno.begin(), bueno.end() - 1), alterado};
    Poner({5, 2, 1, 0, 0, false, true});
    int fallos = 0;
    for (const auto& malo : malos) {
        Escribir(Archivo(), malo);
        manager->Cargar();
        EXPECT_EQ(Registro(), (DataSave{5, 2, 1, 0, 0, false, true}));
        // The count grows by exactly one per file, 1, 2, 3, so a load that logged its failure
        // twice or not at all would fail here.
        EXPECT_EQ(Lineas("No se pudo cargar el archivo " + Archivo().string() + ": "), ++fallos);
    }
    EXPECT_EQ(Lineas(kCargado), 0);
}

TEST_F(Guardado, AFailedSaveKeepsTheLastGoodFileAndLogsTheFailure) {
    registro->dineroDelJuego = 30;
    manager->Guardar();
    const auto anterior = Leer(Archivo());
    std::filesystem::create_directory(Archivo().string() + ".tmp");  // the new file cannot be written

    // The coins change from 30 to 80 so that the second save would produce different bytes; equal
    // files below then prove that the old one wasn't replaced.
    registro->dineroDelJuego = 80;
    manager->Guardar();
    EXPECT_EQ(Leer(Archivo()), anterior);
    EXPECT_EQ(Lineas("No se pudo guardar el archivo: "), 1);
    // The one success line belongs to the first save; the failed one must not report success as
    // well.
    EXPECT_EQ(Lineas(kGuardado), 1);
}

// --- the bought lists beside save.dat ----------------------------------------------------------

std::filesystem::path Comprados(const Harness& h) { return h.dataDir() / "comprados.dat"; }

// save.dat has room for only the first flag of each list, so the whole lists go to comprados.dat.
// With save.dat alone, the characters would come back as true, false, false instead of true,
// false, true.
TEST_F(Guardado, EveryBoughtFlagIsKeptBesideAnUnchangedSaveFile) {
    registro->personajeCompradoCheck = {true, false, true};
    registro->objetoDcompradoCheck = {false, true, true};
    registro->dineroDelJuego = 50;
    manager->Guardar();
    EXPECT_EQ(Leer(Archivo()), WriteDataSave({50, 3, 0, 0, 0, true, false})) << "save.dat keeps its seven members";

    registro->personajeCompradoCheck = {false, false, false};
    registro->objetoDcompradoCheck = {false, false, false};
    manager->Cargar();
    EXPECT_EQ(registro->personajeCompradoCheck, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(registro->objetoDcompradoCheck, (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(std::filesystem::exists(Comprados(h).string() + ".tmp"));
}

// A missing companion isn't an error: only entry 0 of each list comes from save.dat, turning
// {false, false, true} into {true, false, true}, and no failure is logged.
TEST_F(Guardado, ASaveFileWithoutItsCompanionLoadsAsBefore) {
    Escribir(Archivo(), WriteDataSave({40, 2, 1, 0, 0, true, true}));
    registro->objetoDcompradoCheck = {false, false, true};
    manager->Cargar();
    EXPECT_EQ(Registro(), (DataSave{40, 2, 1, 0, 0, true, true}));
    EXPECT_EQ(registro->objetoDcompradoCheck, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(Lineas("No se pudo cargar"), 0);
}

TEST_F(Guardado, ABrokenCompanionKeepsThePurchasesInMemoryAndSaysWhatIsWrong) {
    // Each text breaks one rule of the format: both lists must be present, flags are 0 or 1, list
    // names must be known, and no list may appear twice. The second string is the start of the
    // reason logged after the path.
    const std::pair<const char*, const char*> malos[] = {
        {"personajeCompradoCheck 1 1\n", "missing the list objetoDcompradoCheck"},
        {"personajeCompradoCheck 1 2\nobjetoDcompradoCheck 1\n", "line 1: personajeCompradoCheck holds a value"},
        {"personajeCompradoCheck 1\nmonedas 9\n", "line 2: unknown list 'monedas'"},
        {"personajeCompradoCheck 1\npersonajeCompradoCheck 1\n", "line 2: personajeCompradoCheck appears twice"},
    };
    Escribir(Archivo(), WriteDataSave({40, 2, 1, 0, 0, true, true}));
    for (const auto& [texto, motivo] : malos) {
        SCOPED_TRACE(texto);
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Cargar reads it.
        std::ofstream(Comprados(h)) << texto;
        registro->personajeCompradoCheck = {false, true};
        manager->Cargar();
        // Entry 0 becomes true from save.dat, while entry 1 keeps its value in memory because the
        // broken companion is refused.
        EXPECT_EQ(registro->personajeCompradoCheck, (std::vector<bool>{true, true}));
        EXPECT_EQ(Lineas("No se pudo cargar el archivo " + Comprados(h).string() + ": " + motivo), 1);
    }
    EXPECT_EQ(registro->dineroDelJuego, 40) << "save.dat itself still loads";
}

// --- values out of range -------------------------------------------------------------------------

struct FueraDeRango {
    // Also becomes the test's name suffix, so it may hold only letters and digits and must be
    // unique.
    const char* name;
    DataSave guardado;
    // The state expected after loading: the same as guardado except for the one value that was
    // brought into range.
    DataSave cargado;
    const char* linea;
};

void PrintTo(const FueraDeRango& c, std::ostream* os) { *os << c.name; }

// Uses WithParamInterface because Guardado already derives from ::testing::Test; TestWithParam
// would bring in a second Test base.
class GuardadoFueraDeRango : public Guardado, public ::testing::WithParamInterface<FueraDeRango> {};

TEST_P(GuardadoFueraDeRango, IsBroughtToTheNearestValueTheGameCanReachAndLogged) {
    const FueraDeRango& caso = GetParam();
    GameObject& personajes = h.Create("Personajes");
    auto& listas = personajes.AddComponent<PersonajesManager>();
    // Three characters and two objects make 2 and 1 the highest valid indexes, which is why a
    // saved character 7 is expected back as 2.
    listas.listaPersonajes = {Prefab{}, Prefab{}, Prefab{}};
    listas.listaObjetos = {Prefab{}, Prefab{}};
    // The frame runs before the file exists, so the manager's own load at start finds nothing;
    // otherwise the correction could be logged twice and the count of 1 below would fail.
    h.RunFrames(1);
    Escribir(Archivo(), WriteDataSave(caso.guardado));
    manager->Cargar();
    EXPECT_EQ(Registro(), caso.cargado);
    EXPECT_EQ(Lineas(std::string("Valor fuera de rango en ") + Archivo().string() + ": " + caso.linea), 1);
}

// Each case has a single value out of range, so exactly one line is expected. Negative values go
// to 0, and an index past its list goes to the last entry.
INSTANTIATE_TEST_SUITE_P(
    Valores, GuardadoFueraDeRango,
    ::testing::Values(
        FueraDeRango{"NegativeLevels", {5, 2, -1, 0, 0, true, true}, {5, 2, 0, 0, 0, true, true},
                     "nivelesDesbloqueados -1 pasa a 0"},
        FueraDeRango{"NegativeLives", {5, -1, 1, 0, 0, true, true}, {5, 0, 1, 0, 0, true, true},
                     "numeroDeVIdas -1 pasa a 0"},
        FueraDeRango{"NegativeCoins", {-30, 2, 1, 0, 0, true, true}, {0, 2, 1, 0, 0, true, true},
                     "dineroDelJuego -30 pasa a 0"},
        FueraDeRango{"CharacterPastTheList", {5, 2, 1, 7, 0, true, true}, {5, 2, 1, 2, 0, true, true},
                     "numeroDeListaPlayers 7 pasa a 2"},
        FueraDeRango{"ObjectBelowTheList", {5, 2, 1, 0, -4, true, true}, {5, 2, 1, 0, 0, true, true},
                     "numeroDeListaObjetos -4 pasa a 0"}),
    [](const auto& info) { return std::string(info.param.name); });

// A well-formed save with a negative level count once disabled every level button for good.
TEST(GuardadoFueraDeRangoEnElMapa, TheFirstLevelButtonStaysOpen) {
    Harness h;
    GestorDeNiveles::nivelesDesbloqueados = 0;
    // The file has to be in place before the scene loads, because this test never calls Cargar
    // itself.
    Escribir(h.dataDir() / "save.dat", WriteDataSave({0, 3, -1, 0, 0, true, true}));
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(2);
    // The saved -1 has been raised to 0, the same count as for a new player, and with that the
    // first button must be usable.
    EXPECT_EQ(GestorDeNiveles::nivelesDesbloqueados, 0);
    GameObject* boton = h.engine().Find("BotonNivel1");
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(boton->GetComponent<Button>()->interactable);
}

// In a scene load the save manager loads before the player reads the record at her start, even
// when the player comes first in the scene.
TEST(GuardadoAlCargarEscena, TheLoadRunsBeforeThePlayerChoosesHerCharacter) {
    Harness h;
    GestorDeNiveles::nivelesDesbloqueados = 0;
    // Character 1 and level count 2 both differ from the defaults of 0, so the checks at the end
    // can tell a loaded record from an untouched one.
    Escribir(h.dataDir() / "save.dat", WriteDataSave({0, 3, 2, 1, 0, true, true}));

    // Makes a template that has nothing but a name, which is enough to tell which character was
    // created.
    auto plantilla = [](const char* nombre) {
        auto desc = std::make_shared<ObjectDesc>();
        desc->name = nombre;
        return Prefab{nombre, desc};
    };
    auto escenas = std::make_unique<test::EscenasEnCodigo>(
        std::make_unique<data::DataSceneSource>(LUMBRE_SOURCE_ASSETS, h.engine().registry()));
    // The player is created first and the save manager last, so creation order alone would let her
    // start before the load. The lambda refers to the local plantilla, so the scene can be built
    // only while this test body runs.
    escenas->Add("Nivel1", [&](engine::Engine& e) {
        GameObject& jugador = e.NewObject("Player_Padre", nullptr);
        jugador.AddComponent<PlayerController>();
        e.NewObject("PuntoInicio", nullptr).setLocalPosition({2, 1});
        e.NewObject("CheckPoint", nullptr);
        GameObject& personajes = e.NewObject("Personajes", nullptr);
        personajes.AddComponent<PersonajesManager>().listaPersonajes = {plantilla("Personaje0"),
                                                                         plantilla("Personaje1")};
        GameObject& progreso = e.NewObject("Progreso", nullptr);
        auto& registro = progreso.AddComponent<ObjetosNoDestruibles>();
        // One entry per list is needed, as entry 0 is where the flags from save.dat go.
        registro.personajeCompradoCheck = {false};
        registro.objetoDcompradoCheck = {false};
        GameObject& guardado = e.NewObject("Guardado", nullptr);
        guardado.AddComponent<ManagerDeDatosGuardados>();
        return e.Roots();
    });
    // Must come before LoadScene, which would otherwise not find the Nivel1 built above.
    h.engine().setSceneSource(std::move(escenas));
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunFrames(1);

    GameObject* jugador = h.engine().Find("Player_Padre");
    ASSERT_NE(jugador, nullptr);
    // Exactly one character hangs under the player, and the assert also protects the access to
    // entry 0 on the next line.
    ASSERT_EQ(jugador->children().size(), 1u);
    // Index 1 came from save.dat; had she read the record before the load, the default 0 would
    // have given Personaje0.
    EXPECT_EQ(jugador->children()[0]->name(), "Personaje1");
    EXPECT_EQ(jugador->position(), (Vec3{2, 1, 0}));
    EXPECT_EQ(GestorDeNiveles::nivelesDesbloqueados, 2);
}

}  // namespace
}  // namespace lumbre
