#pragma once
// Level flow: from the map into a level, back to the map unlocking the next level, to the next
// scene of the order, to a scene by name, out of the game; enables the map's level buttons.

#include <string>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Button;

class GestorDeNiveles final : public Component {
public:
    /// Number of the highest completed level, for the whole run (saved with the progress record).
    static int nivelesDesbloqueados;

    /// The level this scene is (1 in Nivel1); 0 outside the levels.
    int nivelActual = 0;
    /// The map's level buttons in level order: entry i starts level i + 1.
    std::vector<Ref<Button>> botonesDeNiveles;

    void CambiarNivel(int nivel);
    void VolverAlMapaMenu();
    void SeleccionDeEcsena(const std::string& nombreEcsena);
    void CargarSIguienteNivel();
    /// Waits one second of game time, then loads the scene after the active one in the order.
    Routine TrancisionEcsena();
    void DesbloquearNivel();
    /// Counts a played level for the missions; right after `CambiarNivel` it counts once that
    /// level has loaded, so a level that fails to load counts nothing.
    void JugandoElNivelDeLasMisiones();
    void SalirDelJuego();
    void ActualizarBotones();

    void Start() override;
    static void Describe(ClassBuilder<GestorDeNiveles>& c);

private:
    /// The level asked for by `CambiarNivel` in this frame, and whether it is to be counted
    /// as played once it has loaded (kept across the scene load).
    static std::string nivelPedido_;
    static bool partidaPorContar_;

    Routine ContarPartidaAlCargar();
    Routine OlvidarPedidoSiNoCargo();
};

}  // namespace lumbre
