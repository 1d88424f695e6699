/*
 * Sells against the shared ObjetosNoDestruibles record, which holds the coins, lives and purchase
 * lists; this component keeps the chosen index and the outcome of the last consumable purchase. A
 * consumable takes two calls in order: ReduccionPorCompra charges and sets alcanzaElDinero, then
 * CantidadDeVidasObtenidas adds the lives if it is true. A lasting item takes EleccionNumeroLista
 * first, then one of the two CompraDeItemsNoConsumibles calls, which share CompraNoConsumible.
 * Each tick copies the totals to the labels and enables the buttons of the items bought.
 */
#include "progression/TiendaManager.hpp"

#include <cstddef>
#include <string>

#include "core/ObjetosNoDestruibles.hpp"
#include "language/IdiomaManager.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<TiendaManager> TiendaManager::sharedInstance;

namespace {

constexpr const char* kClaveAprobada = "UI_COMPRA_APROBADA";
constexpr const char* kTextoAprobada = "Compra con éxito";
constexpr const char* kClaveRechazada = "UI_COMPRA_RECHAZADA";
constexpr const char* kTextoRechazada = "Lo siento. No tiene suficientes monedas de oro";

constexpr const char* kLogRechazada = "No tiene dinero suficiente para comprar este elemento";
constexpr const char* kLogConsumible = "Haz comprado este Elemento con Exito!";
constexpr const char* kLogNoConsumible = "Haz comprado con Exito!";

// The sign is tested first, since -1 converted to size_t would become a huge index.
bool EnRango(std::size_t tamano, int indice) { return indice >= 0 && static_cast<std::size_t>(indice) < tamano; }

// The purchase and button lists may differ in length, and a button entry may be empty; such an
// index is passed over.
void HacerInteractuable(const std::vector<Ref<Button>>& botones, int indice) {
    if (!EnRango(botones.size(), indice)) return;
    if (Button* boton = botones[static_cast<std::size_t>(indice)].get()) boton->interactable = true;
}

// Only switches buttons on. With {true, false, true}, buttons 0 and 2 become interactable and
// button 1 keeps the state it had.
void RestaurarComprados(const std::vector<bool>& comprados, const std::vector<Ref<Button>>& botones) {
    for (std::size_t i = 0; i < comprados.size(); ++i)
        if (comprados[i]) HacerInteractuable(botones, static_cast<int>(i));
}

}  // namespace

void TiendaManager::Awake() {
    const TiendaManager* vivo = sharedInstance.get();
    // A published manager whose object is already removed no longer counts, so the one waking now
    // takes its place.
    if (!vivo || vivo->gameObject().removed()) sharedInstance.reset(this);
}

void TiendaManager::Start() {
    // Missing pieces are only reported, with the object's name to tell which shop lacks them; the
    // component runs on, since each of these is checked again where it is used.
    auto faltaSi = [this](bool falta, const char* que) {
        if (falta) world().log().Write("TiendaManager " + gameObject().name() + ": falta " + que);
    };
    faltaSi(!ObjetosNoDestruibles::sharedInstance, "el registro ObjetosNoDestruibles");
    faltaSi(!avisoUsuarioConfirmacionText, "avisoUsuarioConfirmacionText");
    faltaSi(!imagenAprobada, "imagenAprobada");
    faltaSi(!imagenRechazada, "imagenRechazada");
    faltaSi(!avisoCompraActual, "avisoCompraActual");
}

void TiendaManager::Update() {
    const ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    if (!registro) return;
    if (dineroDelJuegoEnMenu) dineroDelJuegoEnMenu->text = std::to_string(registro->dineroDelJuego);
    if (numeroDeVidasText) numeroDeVidasText->text = std::to_string(registro->numeroDeVIdas);
    // Repeated every tick, so purchases that enter the record after Start also enable their
    // buttons.
    EjecucionDeGuardadoObjetosComprados();
}

void TiendaManager::ReduccionPorCompra(int cantidadDeDineroAPagar) {
    ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    if (!registro) return;
    // A price equal to the coins is accepted. With 50 coins, a price of 30 leaves 20 and sets the
    // flag; a price of 60 leaves 50 and clears it, so the lives call that follows adds nothing.
    if (registro->dineroDelJuego < cantidadDeDineroAPagar) {
        alcanzaElDinero = false;
        MostrarResultado(false);
        world().log().Write(kLogRechazada);
        return;
    }
    alcanzaElDinero = true;
    registro->dineroDelJuego -= cantidadDeDineroAPagar;
    MostrarResultado(true);
    world().log().Write(kLogConsumible);
}

void TiendaManager::CantidadDeVidasObtenidas(int cantidad) {
    if (!alcanzaElDinero) return;
    if (ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get()) registro->numeroDeVIdas += cantidad;
}

// The index is stored as given; CompraNoConsumible does the range check.
void TiendaManager::EleccionNumeroLista(int num) { numBP = num; }

void TiendaManager::CompraDeItemsNoConsumibles(int cantidadDeDineroAPagar) {
    CompraNoConsumible(&ObjetosNoDestruibles::personajeCompradoCheck, cantidadDeDineroAPagar,
                       &TiendaManager::DesbloquearPersonajes);
}

void TiendaManager::CompraDeItemsNoConsumiblesObjetos(int cantidadDeDineroAPagar) {
    CompraNoConsumible(&ObjetosNoDestruibles::objetoDcompradoCheck, cantidadDeDineroAPagar,
                       &TiendaManager::DesbloquearObjetosD);
}

// Both kinds of lasting item run through here: comprados names the record's list and desbloquear
// the method for the matching buttons, so the two have to be passed as a pair. alcanzaElDinero
// plays no part.
void TiendaManager::CompraNoConsumible(std::vector<bool> ObjetosNoDestruibles::*comprados, int precio,
                                       void (TiendaManager::*desbloquear)(int)) {
    ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    if (!registro) return;
    std::vector<bool>& lista = registro->*comprados;
    // Bought already, or no such item: nothing at all happens.
    if (!EnRango(lista.size(), numBP) || lista[static_cast<std::size_t>(numBP)]) return;
    // Activated before the price check, so the notice shows for a refusal as well as for a
    // purchase.
    if (GameObject* aviso = avisoCompraActual.get()) aviso->SetActive(true);
    if (registro->dineroDelJuego < precio) {
        MostrarResultado(false);
        world().log().Write(kLogRechazada);
        return;
    }
    // The mark blocks a second charge: with numBP 2 and 100 coins, a price of 40 sets entry 2 and
    // leaves 60, and a repeated call returns early with the 60 untouched.
    lista[static_cast<std::size_t>(numBP)] = true;
    registro->dineroDelJuego -= precio;
    MostrarResultado(true);
    world().log().Write(kLogNoConsumible);
    (this->*desbloquear)(numBP);
}

void TiendaManager::DesbloquearPersonajes(int numB) { HacerInteractuable(botonesPersonajes, numB); }

void TiendaManager::DesbloquearObjetosD(int numB) { HacerInteractuable(botonesObjetosD, numB); }

void TiendaManager::EjecucionDeGuardadoObjetosComprados() {
    const ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    if (!registro) return;
    RestaurarComprados(registro->personajeCompradoCheck, botonesPersonajes);
    RestaurarComprados(registro->objetoDcompradoCheck, botonesObjetosD);
}

// The two images get opposite states on each call, so the result of an earlier purchase does not
// linger beside the new one. The label and each image are optional on their own.
void TiendaManager::MostrarResultado(bool aprobada) {
    if (Label* aviso = avisoUsuarioConfirmacionText.get())
        aviso->text = aprobada ? IdiomaManager::Traducido(kClaveAprobada, kTextoAprobada)
                               : IdiomaManager::Traducido(kClaveRechazada, kTextoRechazada);
    if (Image* imagen = imagenAprobada.get()) imagen->setEnabled(aprobada);
    if (Image* imagen = imagenRechazada.get()) imagen->setEnabled(!aprobada);
}

void TiendaManager::Describe(ClassBuilder<TiendaManager>& c) {
    c.field("dineroDelJuegoEnMenu", &TiendaManager::dineroDelJuegoEnMenu)
        .field("numeroDeVidasText", &TiendaManager::numeroDeVidasText)
        .field("alcanzaElDinero", &TiendaManager::alcanzaElDinero)
        .field("avisoUsuarioConfirmacionText", &TiendaManager::avisoUsuarioConfirmacionText)
        .field("imagenAprobada", &TiendaManager::imagenAprobada)
        .field("imagenRechazada", &TiendaManager::imagenRechazada)
        .field("avisoCompraActual", &TiendaManager::avisoCompraActual)
        .field("botonesPersonajes", &TiendaManager::botonesPersonajes)
        .field("botonesObjetosD", &TiendaManager::botonesObjetosD)
        .field("numBP", &TiendaManager::numBP)
        .op("ReduccionPorCompra", &TiendaManager::ReduccionPorCompra)
        .op("CantidadDeVidasObtenidas", &TiendaManager::CantidadDeVidasObtenidas)
        .op("EleccionNumeroLista", &TiendaManager::EleccionNumeroLista)
        .op("CompraDeItemsNoConsumibles", &TiendaManager::CompraDeItemsNoConsumibles)
        .op("CompraDeItemsNoConsumiblesObjetos", &TiendaManager::CompraDeItemsNoConsumiblesObjetos)
        .op("DesbloquearPersonajes", &TiendaManager::DesbloquearPersonajes)
        .op("DesbloquearObjetosD", &TiendaManager::DesbloquearObjetosD)
        .op("EjecucionDeGuardadoObjetosComprados", &TiendaManager::EjecucionDeGuardadoObjetosComprados);
}

}  // namespace lumbre
