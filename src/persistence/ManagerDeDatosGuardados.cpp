#include "persistence/ManagerDeDatosGuardados.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ObjetosNoDestruibles.hpp"
#include "core/PersonajesManager.hpp"
#include "persistence/BoughtLists.hpp"
#include "persistence/DataSave.hpp"
#include "platform/AtomicFile.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"
#include "progression/GestorDeNiveles.hpp"

namespace lumbre {

Ref<ManagerDeDatosGuardados> ManagerDeDatosGuardados::sharedInstance;

namespace {
constexpr const char* kNombreArchivo = "save.dat";
constexpr const char* kLogGuardado = "Se guardo el archivooooooooooooo";
constexpr const char* kLogCargado = "Se está cargando el archivo que s eguardo antes";

// Only entry 0 of each bought-flag list is saved in save.dat. A list left empty by the level data
// counts as "not bought" rather than being read past its end, and gets its entry 0 back at a load.
bool PrimeraEntrada(const std::vector<bool>& lista) { return !lista.empty() && lista.front(); }
void PonerPrimeraEntrada(std::vector<bool>& lista, bool valor) {
    if (lista.empty())
        lista.push_back(valor);
    else
        lista.front() = valor;
}

// The companion's entries after the first, as far as the record's list reaches; entry 0 stays
// the one save.dat holds.
void PonerRestoDeEntradas(std::vector<bool>& lista, const std::vector<bool>& guardadas) {
    for (std::size_t i = 1; i < lista.size() && i < guardadas.size(); ++i) lista[i] = guardadas[i];
}

std::optional<std::string> LeerArchivo(const std::filesystem::path& ruta, std::string& error) {
    std::ifstream archivo(ruta, std::ios::binary);
    if (!archivo) {
        error = "no se puede abrir";
        return std::nullopt;
    }
    std::string contenido(std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>{});
    if (archivo.bad()) {
        error = "error de lectura";
        return std::nullopt;
    }
    return contenido;
}

/// The highest index of a template list, or nothing when the list is not known here.
std::optional<std::int32_t> UltimoIndice(const std::vector<Prefab> PersonajesManager::*lista) {
    const PersonajesManager* personajes = PersonajesManager::sharedInstance.get();
    if (!personajes || (personajes->*lista).empty()) return std::nullopt;
    return static_cast<std::int32_t>((personajes->*lista).size()) - 1;
}
}  // namespace

void ManagerDeDatosGuardados::Awake() {
    sharedInstance.reset(this);
    filePath = (world().app().PrivateStorageDirectory() / kNombreArchivo).string();
}

void ManagerDeDatosGuardados::Start() { Cargar(); }

// Each new file is written beside the old one and renamed over it, so a failed or interrupted
// save leaves the last good save in place. The bought lists go first: a save cut short between
// the two files can keep a purchase whose coins are not yet taken, never take coins for nothing.
void ManagerDeDatosGuardados::Guardar() {
    const ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    if (!registro) {
        world().log().Write("No se pudo guardar el archivo: no hay ObjetosNoDestruibles");
        return;
    }
    DataSave data;
    data.dineroDelJuego = registro->dineroDelJuego;
    data.numeroDeVIdas = registro->numeroDeVIdas;
    data.nivelesDesbloqueados = GestorDeNiveles::nivelesDesbloqueados;
    data.numeroDeListaPlayers = registro->numListaPlayer;
    data.numeroDeListaObjetos = registro->numListaObjetoD;
    data.personajeComprado0 = PrimeraEntrada(registro->personajeCompradoCheck);
    data.objetoDComprado0 = PrimeraEntrada(registro->objetoDcompradoCheck);

    const std::vector<std::uint8_t> bytes = WriteDataSave(data);
    std::string error;
    const std::string compras =
        WriteBoughtLists({registro->personajeCompradoCheck, registro->objetoDcompradoCheck});
    if (!WriteFileAtomically(RutaDeComprados(), compras, error)) {
        world().log().Write("No se pudo guardar el archivo: " + error);
        return;
    }
    const std::string_view contenido(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!WriteFileAtomically(filePath, contenido, error)) {
        world().log().Write("No se pudo guardar el archivo: " + error);
        return;
    }
    world().log().Write(kLogGuardado);
}

void ManagerDeDatosGuardados::Cargar() {
    std::error_code ec;
    if (!std::filesystem::exists(filePath, ec)) return;

    std::string error;
    const std::optional<std::string> contenido = LeerArchivo(filePath, error);
    if (!contenido) {
        world().log().Write("No se pudo cargar el archivo " + filePath + ": " + error);
        return;
    }
    DataSave data;
    if (!ReadDataSave(std::vector<std::uint8_t>(contenido->begin(), contenido->end()), data, error)) {
        world().log().Write("No se pudo cargar el archivo " + filePath + ": " + error);
        return;
    }
    ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    if (!registro) {
        world().log().Write("No se pudo cargar el archivo " + filePath + ": no hay ObjetosNoDestruibles");
        return;
    }
    Acotar(data);
    registro->dineroDelJuego = data.dineroDelJuego;
    registro->numeroDeVIdas = data.numeroDeVIdas;
    GestorDeNiveles::nivelesDesbloqueados = data.nivelesDesbloqueados;
    registro->numListaPlayer = data.numeroDeListaPlayers;
    registro->numListaObjetoD = data.numeroDeListaObjetos;
    PonerPrimeraEntrada(registro->personajeCompradoCheck, data.personajeComprado0);
    PonerPrimeraEntrada(registro->objetoDcompradoCheck, data.objetoDComprado0);
    CargarComprados(*registro);
    world().log().Write(kLogCargado);
}

// A save.dat from before the companion existed loads as it always did.
void ManagerDeDatosGuardados::CargarComprados(ObjetosNoDestruibles& registro) {
    const std::string ruta = RutaDeComprados();
    std::error_code ec;
    if (!std::filesystem::exists(ruta, ec)) return;
    std::string error;
    BoughtLists comprados;
    const std::optional<std::string> contenido = LeerArchivo(ruta, error);
    if (!contenido || !ReadBoughtLists(*contenido, comprados, error)) {
        world().log().Write("No se pudo cargar el archivo " + ruta + ": " + error + "; las compras quedan como estaban");
        return;
    }
    PonerRestoDeEntradas(registro.personajeCompradoCheck, comprados.personajeCompradoCheck);
    PonerRestoDeEntradas(registro.objetoDcompradoCheck, comprados.objetoDcompradoCheck);
}

// Keeps a well-formed file from putting the game where it can never be: no negative lives,
// coins or levels, and chosen indices inside the template lists.
void ManagerDeDatosGuardados::Acotar(DataSave& data) {
    const auto acotar = [this](const char* nombre, std::int32_t& valor, std::int32_t minimo,
                               std::optional<std::int32_t> maximo) {
        const std::int32_t antes = valor;
        if (valor < minimo) valor = minimo;
        if (maximo && valor > *maximo) valor = *maximo;
        if (valor != antes)
            world().log().Write("Valor fuera de rango en " + filePath + ": " + nombre + " " + std::to_string(antes) +
                                " pasa a " + std::to_string(valor));
    };
    acotar("dineroDelJuego", data.dineroDelJuego, 0, std::nullopt);
    acotar("numeroDeVIdas", data.numeroDeVIdas, 0, std::nullopt);
    acotar("nivelesDesbloqueados", data.nivelesDesbloqueados, 0, std::nullopt);
    acotar("numeroDeListaPlayers", data.numeroDeListaPlayers, 0, UltimoIndice(&PersonajesManager::listaPersonajes));
    acotar("numeroDeListaObjetos", data.numeroDeListaObjetos, 0, UltimoIndice(&PersonajesManager::listaObjetos));
}

std::string ManagerDeDatosGuardados::RutaDeComprados() const {
    return (std::filesystem::path(filePath).parent_path() / kBoughtListsFile).string();
}

void ManagerDeDatosGuardados::Describe(ClassBuilder<ManagerDeDatosGuardados>& c) {
    // Loads before every component that reads the record at its start (the player, the map's buttons).
    c.order(-100)
        .field("filePath", &ManagerDeDatosGuardados::filePath)
        .op("Guardar", &ManagerDeDatosGuardados::Guardar)
        .op("Cargar", &ManagerDeDatosGuardados::Cargar);
}

}  // namespace lumbre
