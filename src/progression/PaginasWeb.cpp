/*
 * Gives each link button an operation without arguments that hands one fixed address to the
 * application's OpenURL; the class keeps no state, so the calls are independent and can come in
 * any order.
 */
#include "progression/PaginasWeb.hpp"

#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
// Addresses of this build; the authors' pages are stand-ins on the game's own site.
constexpr const char* kInstagramVarnoth = "https://lumbrevale.example/instagram/varnoth";
constexpr const char* kInstagramCelmira = "https://lumbrevale.example/instagram/celmira";
constexpr const char* kFacebookVarnoth = "https://lumbrevale.example/facebook/varnoth";
constexpr const char* kPaginaLumbrevale = "https://lumbrevale.example/";
}  // namespace

void PaginasWeb::AbrirInstagramVarnoth() { world().app().OpenURL(kInstagramVarnoth); }
void PaginasWeb::AbrirInstagramCelmira() { world().app().OpenURL(kInstagramCelmira); }
void PaginasWeb::AbrirFacebookVarnoth() { world().app().OpenURL(kFacebookVarnoth); }
void PaginasWeb::AbrirPaginaWebLumbrevale() { world().app().OpenURL(kPaginaLumbrevale); }

void PaginasWeb::Describe(ClassBuilder<PaginasWeb>& c) {
    // The operation names are strings apart from the C++ identifiers: renaming a method leaves its
    // operation name as it was. A new link needs an entry here besides its address and method.
    c.op("AbrirInstagramVarnoth", &PaginasWeb::AbrirInstagramVarnoth)
        .op("AbrirInstagramCelmira", &PaginasWeb::AbrirInstagramCelmira)
        .op("AbrirFacebookVarnoth", &PaginasWeb::AbrirFacebookVarnoth)
        .op("AbrirPaginaWebLumbrevale", &PaginasWeb::AbrirPaginaWebLumbrevale);
}

}  // namespace lumbre
