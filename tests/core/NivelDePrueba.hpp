#pragma once
// A tiny level built in code for the heroine and the level master: flat ground, the start point
// and the checkpoint, the progress record, the character registry (the shipped heroine and
// double-jump templates), the save manager, the level master with its HUD, the level's sound
// manager and the player made from the shipped player template.

#include <string>

#include "camera_sound/SonidoManagerExtras.hpp"
#include "core/GameMaster.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "core/PersonajesManager.hpp"
#include "core/PlayerController.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "persistence/ManagerDeDatosGuardados.hpp"
#include "platform/Collider.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {

struct OpcionesNivel {
    Vec3 inicio{0, 0.05f};
    Vec3 checkPoint{-6, 0.05f};
    /// The ground: a box centred on x = 0, this wide, its top at y = 0.
    float anchoSuelo = 40;
    int personaje = 0;
    int objeto = 0;
};

class NivelDePrueba {
public:
    static constexpr float kPaso = 0.02f;  // one physics step

    explicit NivelDePrueba(Harness& h, OpcionesNivel opciones = {});

    /// A template of the assets folder; fails the test when it does not load.
    Prefab Plantilla(const std::string& path);
    /// A static box tagged `tag`, its top edge at `arriba`, centred on x.
    GameObject& Bloque(const std::string& nombre, float x, float arriba, Vec2 size, const std::string& tag = "Ground");
    /// The player from the shipped template, at the start point; she starts at the next frame.
    PlayerController& CrearJugador();

    /// Holds the axis / presses the jump button, as the on-screen controls do. The button stays
    /// held (a full jump) until `SoltarSalto`; a press while held is a new press.
    void Eje(float valor);
    void Saltar();
    void SoltarSalto();
    /// Runs frames until `cond` holds or `maxSeconds` pass; true when it held.
    template <class F>
    bool CorrerHasta(F cond, double maxSeconds) {
        for (double t = 0; t < maxSeconds; t += Harness::kFrameSeconds) {
            if (cond()) return true;
            h.RunFrames(1);
        }
        return cond();
    }
    bool EnElSuelo() const { return player && player->grounded; }
    Vec2 Velocidad() const { return player->rbd2->velocity(); }
    Vec3 Posicion() const { return player->gameObject().position(); }

    Harness& h;
    data::AssetCatalog catalogo;
    GameObject* puntoInicio = nullptr;
    GameObject* checkPoint = nullptr;
    ObjetosNoDestruibles* registro = nullptr;
    PersonajesManager* personajes = nullptr;
    ManagerDeDatosGuardados* guardado = nullptr;
    GameMaster* master = nullptr;
    SonidoManagerExtras* sonido = nullptr;
    AudioSource* musica = nullptr;
    AudioSource* segundaCancion = nullptr;
    AudioSource* recompensa = nullptr;
    Label* corazones = nullptr;
    Label* vidas = nullptr;
    Label* dinero = nullptr;
    Label* pausa = nullptr;
    Label* nivelCompletado = nullptr;
    Label* presione = nullptr;
    Image* panelPausa = nullptr;
    Image* barra = nullptr;
    GameObject* gameOver = nullptr;
    GameObject* finalDeNivel = nullptr;
    Button* siguiente = nullptr;
    PlayerController* player = nullptr;

private:
    OpcionesNivel opciones_;
};

}  // namespace lumbre::test
