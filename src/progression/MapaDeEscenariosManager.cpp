/*
 * Each frame tick turns the coin and life counts of the shared ObjetosNoDestruibles record into
 * label text, in one direction only: the labels never write back.
 */
#include "progression/MapaDeEscenariosManager.hpp"

#include <string>

#include "core/ObjetosNoDestruibles.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"

namespace lumbre {

void MapaDeEscenariosManager::Update() {
    // The record is looked up anew each tick; while there is none, the labels keep their last
    // text.
    const ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    if (!registro) return;
    if (dineroDelJuegoActual) dineroDelJuegoActual->text = std::to_string(registro->dineroDelJuego);
    if (numeroDeVidasActual) numeroDeVidasActual->text = std::to_string(registro->numeroDeVIdas);
}

void MapaDeEscenariosManager::Describe(ClassBuilder<MapaDeEscenariosManager>& c) {
    c.field("dineroDelJuegoActual", &MapaDeEscenariosManager::dineroDelJuegoActual)
        .field("numeroDeVidasActual", &MapaDeEscenariosManager::numeroDeVidasActual);
}

}  // namespace lumbre
