#pragma once
// What the shop's window shows of the player's own things: the chosen character and double-jump
// object wear a mark, and an offer already bought (its price and buy button) leaves the window,
// as the first character and object, which are the player's from the start, have none.

#include <vector>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class GameObject;

class VitrinaDeTienda final : public Component {
public:
    /// Entry i is shown while character i is the chosen one (the progress record's numListaPlayer).
    std::vector<Ref<GameObject>> marcasPersonajes;
    /// Entry i is shown while object i is the chosen one (numListaObjetoD; the last: no object).
    std::vector<Ref<GameObject>> marcasObjetos;
    /// Entry i holds the offer of character i; hidden once its bought flag is set. Empty refs for
    /// what is not for sale.
    std::vector<Ref<GameObject>> ofertasPersonajes;
    /// The same for the double-jump objects.
    std::vector<Ref<GameObject>> ofertasObjetos;

    void Update() override;
    static void Describe(ClassBuilder<VitrinaDeTienda>& c);
};

}  // namespace lumbre
