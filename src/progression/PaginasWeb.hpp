#pragma once
// The menu's web-link buttons: each opens one page of the game's authors or of the game in the
// system's browser.

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class PaginasWeb final : public Component {
public:
    void AbrirInstagramVarnoth();
    void AbrirInstagramCelmira();
    void AbrirFacebookVarnoth();
    void AbrirPaginaWebLumbrevale();

    static void Describe(ClassBuilder<PaginasWeb>& c);
};

}  // namespace lumbre
