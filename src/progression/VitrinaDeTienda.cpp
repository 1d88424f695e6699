/*
 * Mirrors the shared progress record onto scene objects at every update, switching marks by chosen
 * index and offers by bought flag; nothing is cached, so a purchase or a new choice shows at the
 * next update without a notification.
 */
#include "progression/VitrinaDeTienda.hpp"

#include <cstddef>

#include "core/ObjetosNoDestruibles.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

namespace {

// An `elegido` outside the list, such as -1, leaves every mark hidden; empty refs are skipped.
void MarcarElegido(std::vector<Ref<GameObject>>& marcas, int elegido) {
    for (std::size_t i = 0; i < marcas.size(); ++i)
        if (GameObject* marca = marcas[i].get()) marca->SetActive(static_cast<int>(i) == elegido);
}

// An offer without a flag stays visible: with flags {true, false} and three offers, only the first
// is hidden.
void RetirarComprados(std::vector<Ref<GameObject>>& ofertas, const std::vector<bool>& comprados) {
    for (std::size_t i = 0; i < ofertas.size(); ++i)
        if (GameObject* oferta = ofertas[i].get()) oferta->SetActive(i >= comprados.size() || !comprados[i]);
}

}  // namespace

void VitrinaDeTienda::Update() {
    const ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    if (!registro) return;
    MarcarElegido(marcasPersonajes, registro->numListaPlayer);
    MarcarElegido(marcasObjetos, registro->numListaObjetoD);
    RetirarComprados(ofertasPersonajes, registro->personajeCompradoCheck);
    RetirarComprados(ofertasObjetos, registro->objetoDcompradoCheck);
}

void VitrinaDeTienda::Describe(ClassBuilder<VitrinaDeTienda>& c) {
    c.field("marcasPersonajes", &VitrinaDeTienda::marcasPersonajes)
        .field("marcasObjetos", &VitrinaDeTienda::marcasObjetos)
        .field("ofertasPersonajes", &VitrinaDeTienda::ofertasPersonajes)
        .field("ofertasObjetos", &VitrinaDeTienda::ofertasObjetos);
}

}  // namespace lumbre
