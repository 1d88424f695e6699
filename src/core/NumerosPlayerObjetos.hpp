#pragma once
// Bound to the character and object selection buttons of the menus: writes the chosen index into
// the progress record. The choice reaches the save file with the next save.

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class NumerosPlayerObjetos final : public Component {
public:
    void EligiendoPlayer(int valorLista);
    void EligiendoObjeto(int valorLista);

    static void Describe(ClassBuilder<NumerosPlayerObjetos>& c);
};

}  // namespace lumbre
