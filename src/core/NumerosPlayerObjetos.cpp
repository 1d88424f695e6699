/*
 * Each handler stores the index it receives in the shared record without a range check;
 * PlayerController checks it later, when it builds the chosen character and object. With no live
 * record the choice is dropped silently.
 */
#include "core/NumerosPlayerObjetos.hpp"

#include "core/ObjetosNoDestruibles.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void NumerosPlayerObjetos::EligiendoPlayer(int valorLista) {
    if (ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get()) registro->numListaPlayer = valorLista;
}

void NumerosPlayerObjetos::EligiendoObjeto(int valorLista) {
    if (ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get()) registro->numListaObjetoD = valorLista;
}

void NumerosPlayerObjetos::Describe(ClassBuilder<NumerosPlayerObjetos>& c) {
    c.op("EligiendoPlayer", &NumerosPlayerObjetos::EligiendoPlayer)
        .op("EligiendoObjeto", &NumerosPlayerObjetos::EligiendoObjeto);
}

}  // namespace lumbre
