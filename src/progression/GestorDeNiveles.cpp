/*
 * Moves the player between the map and the levels, unlocks levels and counts plays and wins for
 * the daily missions. A play chosen on one scene is counted in the next: CambiarNivel notes the
 * requested level, JugandoElNivelDeLasMisiones then marks the play as pending, and Start in the
 * loaded level counts it. That hand-over lives in static members, because each scene can have its
 * own component.
 */
#include "progression/GestorDeNiveles.hpp"

#include "persistence/ManagerDeDatosGuardados.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"
#include "progression/MisionesDiarias.hpp"

namespace lumbre {

int GestorDeNiveles::nivelesDesbloqueados = 0;
std::string GestorDeNiveles::nivelPedido_;
bool GestorDeNiveles::partidaPorContar_ = false;

namespace {
constexpr const char* kEscenaMapa = "MapaDeEcsenarios";
constexpr const char* kPrefijoNivel = "Nivel";
constexpr float kTransicionSegundos = 1.0f;
}  // namespace

void GestorDeNiveles::Start() {
    if (world().activeSceneName() == kEscenaMapa) ActualizarBotones();
    // Counts only in the level that was asked for. The request is cleared just below in either
    // case, so one request gives at most one counted play; the routine does not read these fields.
    if (partidaPorContar_ && nivelPedido_ == world().activeSceneName())
        StartRoutine("ContarPartidaAlCargar", ContarPartidaAlCargar());
    partidaPorContar_ = false;
    nivelPedido_.clear();
}

// Waits for the scene's missions to have read their stored counters at their start.
Routine GestorDeNiveles::ContarPartidaAlCargar() {
    co_await NextFrame();
    if (MisionesDiarias* misiones = MisionesDiarias::sharedInstance.get()) misiones->numeroDePartidasJugadas += 1;
}

// Still alive a frame after the request: the level did not load.
Routine GestorDeNiveles::OlvidarPedidoSiNoCargo() {
    // LoadScene acts at the end of the frame, so the request must outlive it for the new scene's
    // Start to read; clearing it at once would lose the play.
    co_await NextFrame();
    co_await NextFrame();
    partidaPorContar_ = false;
    nivelPedido_.clear();
}

void GestorDeNiveles::CambiarNivel(int nivel) {
    // Level 0 stands for the map and leaves no request behind. Other numbers form the scene name:
    // 3 loads "Nivel3".
    if (nivel == 0) {
        world().LoadScene(kEscenaMapa);
        return;
    }
    nivelPedido_ = kPrefijoNivel + std::to_string(nivel);
    world().LoadScene(nivelPedido_);
    StartRoutine("OlvidarPedidoSiNoCargo", OlvidarPedidoSiNoCargo());
}

void GestorDeNiveles::VolverAlMapaMenu() { CambiarNivel(0); }

void GestorDeNiveles::SeleccionDeEcsena(const std::string& nombreEcsena) { world().LoadScene(nombreEcsena); }

void GestorDeNiveles::CargarSIguienteNivel() { StartRoutine("TrancisionEcsena", TrancisionEcsena()); }

Routine GestorDeNiveles::TrancisionEcsena() {
    co_await WaitSeconds(kTransicionSegundos);
    // Goes by scene order, not by level number: from index 4 it loads index 5. No request is noted
    // on this path.
    world().LoadScene(world().activeSceneIndex() + 1);
}

void GestorDeNiveles::DesbloquearNivel() {
    // With 2 levels unlocked and `nivelActual` at 3, the count becomes 3, `nivelActual` 4, and the
    // progress is saved. Winning an older level, say 2 with 3 unlocked, changes and saves nothing
    // here, but still returns to the map and counts as a win.
    if (nivelesDesbloqueados < nivelActual) {
        nivelesDesbloqueados = nivelActual;
        nivelActual += 1;
        if (ManagerDeDatosGuardados* guardado = ManagerDeDatosGuardados::sharedInstance.get()) guardado->Guardar();
    }
    CambiarNivel(0);
    if (MisionesDiarias* misiones = MisionesDiarias::sharedInstance.get()) misiones->numeroDePartidasGanadas += 1;
}

void GestorDeNiveles::JugandoElNivelDeLasMisiones() {
    // With a level load under way, the play is left for that scene to count; otherwise it is added
    // to the current missions right away.
    if (!nivelPedido_.empty()) {
        partidaPorContar_ = true;
        return;
    }
    if (MisionesDiarias* misiones = MisionesDiarias::sharedInstance.get()) misiones->numeroDePartidasJugadas += 1;
}

void GestorDeNiveles::SalirDelJuego() { world().app().Quit(); }

void GestorDeNiveles::ActualizarBotones() {
    // The comparison includes the count itself, so with 0 unlocked the first button opens and with
    // 2 the first three do. Buttons are only ever enabled here: the later ones keep the state the
    // scene gave them, and empty references are skipped.
    for (std::size_t i = 0; i < botonesDeNiveles.size() && static_cast<int>(i) <= nivelesDesbloqueados; ++i)
        if (Button* boton = botonesDeNiveles[i].get()) boton->interactable = true;
}

void GestorDeNiveles::Describe(ClassBuilder<GestorDeNiveles>& c) {
    c.field("nivelActual", &GestorDeNiveles::nivelActual)
        .field("botonesDeNiveles", &GestorDeNiveles::botonesDeNiveles)
        .op("CambiarNivel", &GestorDeNiveles::CambiarNivel)
        .op("VolverAlMapaMenu", &GestorDeNiveles::VolverAlMapaMenu)
        .op("SeleccionDeEcsena", &GestorDeNiveles::SeleccionDeEcsena)
        .op("CargarSIguienteNivel", &GestorDeNiveles::CargarSIguienteNivel)
        .op("DesbloquearNivel", &GestorDeNiveles::DesbloquearNivel)
        .op("JugandoElNivelDeLasMisiones", &GestorDeNiveles::JugandoElNivelDeLasMisiones)
        .op("SalirDelJuego", &GestorDeNiveles::SalirDelJuego)
        .op("ActualizarBotones", &GestorDeNiveles::ActualizarBotones);
}

}  // namespace lumbre
