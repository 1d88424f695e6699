#pragma once
// The progress record shared by every scene: lives, coins, the chosen character and double-jump
// object and the bought flags. The first live record becomes persistent; later copies remove
// their own scene object. Other components read and change its fields directly.

#include <vector>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class ObjetosNoDestruibles final : public Component {
public:
    /// The surviving record (empty until a record has woken, and once it is removed).
    static Ref<ObjetosNoDestruibles> sharedInstance;

    int numeroDeVIdas = 3;
    int dineroDelJuego = 0;
    int numListaPlayer = 0;   // index into PersonajesManager::listaPersonajes
    int numListaObjetoD = 0;  // index into PersonajesManager::listaObjetos
    /// One flag per buyable character / double-jump object, in the shop's button order. Level data,
    /// at least one entry each; only entry 0 reaches the save file.
    std::vector<bool> personajeCompradoCheck;
    std::vector<bool> objetoDcompradoCheck;

    void Awake() override;
    /// Lives and coins never show below 0 from one frame to the next.
    void Update() override;

    static void Describe(ClassBuilder<ObjetosNoDestruibles>& c);
};

}  // namespace lumbre
