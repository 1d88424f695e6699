/*
 * Quitting only raises a flag that quitRequested() reports, and a web page is logged before SDL is
 * asked to open it.
 */
#include "backends/desktop/DesktopApp.hpp"

#include <string>

#include <SDL.h>

namespace lumbre::desktop {

void DesktopApp::Quit() {
    if (keepRunning_)
        log_.Write("Salir pedido: la partida sigue (--keep-running)");
    else
        quit_ = true;
}

void DesktopApp::OpenURL(std::string_view url) {
    // SDL takes a null-terminated string, which a string_view does not promise.
    const std::string u(url);
    log_.Write("Abriendo " + u);
    if (openBrowser_ && SDL_OpenURL(u.c_str()) != 0) log_.Write(std::string("No se pudo abrir el navegador: ") + SDL_GetError());
}

}  // namespace lumbre::desktop
