#include "persistence/ManagerDeDatosGuardados.hpp"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>
#include <vector>

#include "core/ObjetosNoDestruibles.hpp"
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

// Only entry 0 of each bought-flag list is saved. A list left empty by the level data counts as
// "not bought" rather than being read past its end, and gets its entry 0 back at a load.
bool PrimeraEntrada(const std::vector<bool>& lista) { return !lista.empty() && lista.front(); }
void PonerPrimeraEntrada(std::vector<bool>& lista, bool valor) {
    if (lista.empty())
        lista.push_back(valor);
    else
        lista.front() = valor;
}
}  // namespace

void ManagerDeDatosGuardados::Awake() {
    sharedInstance.reset(this);
    filePath = (world().app().PrivateStorageDirectory() / kNombreArchivo).string();
}

void ManagerDeDatosGuardados::Start() { Cargar(); }

// The new file is written beside the old one and renamed over it, so a failed or interrupted
// save leaves the last good save in place.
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

    std::vector<std::uint8_t> bytes;
    {
        std::ifstream archivo(filePath, std::ios::binary);
        if (!archivo) {
            world().log().Write("No se pudo cargar el archivo " + filePath + ": no se puede abrir");
            return;
        }
        bytes.assign(std::istreambuf_iterator<char>(archivo), std::istreambuf_iterator<char>());
        if (archivo.bad()) {
            world().log().Write("No se pudo cargar el archivo " + filePath + ": error de lectura");
            return;
        }
    }
    DataSave data;
    std::string error;
    if (!ReadDataSave(bytes, data, error)) {
        world().log().Write("No se pudo cargar el archivo " + filePath + ": " + error);
        return;
    }
    ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    if (!registro) {
        world().log().Write("No se pudo cargar el archivo " + filePath + ": no hay ObjetosNoDestruibles");
        return;
    }
    registro->dineroDelJuego = data.dineroDelJuego;
    registro->numeroDeVIdas = data.numeroDeVIdas;
    GestorDeNiveles::nivelesDesbloqueados = data.nivelesDesbloqueados;
    registro->numListaPlayer = data.numeroDeListaPlayers;
    registro->numListaObjetoD = data.numeroDeListaObjetos;
    PonerPrimeraEntrada(registro->personajeCompradoCheck, data.personajeComprado0);
    PonerPrimeraEntrada(registro->objetoDcompradoCheck, data.objetoDComprado0);
    world().log().Write(kLogCargado);
}

void ManagerDeDatosGuardados::Describe(ClassBuilder<ManagerDeDatosGuardados>& c) {
    // Loads before every component that reads the record at its start (the player, the map's buttons).
    c.order(-100)
        .field("filePath", &ManagerDeDatosGuardados::filePath)
        .op("Guardar", &ManagerDeDatosGuardados::Guardar)
        .op("Cargar", &ManagerDeDatosGuardados::Cargar);
}

}  // namespace lumbre
