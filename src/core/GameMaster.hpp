#pragma once
// The level master: the player's health and its bar, the HUD (hearts "N/5", lives, coins), the
// game-over screen (play stands still under it), pause (the HUD button, Esc, P, a gamepad's
// Start, focus loss), the music fade into the second song at five hearts and the end-of-level
// sequence. Hazards hurt the player only through ObtenerDano.

#include <cstdint>

#include "platform/AudioSource.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"
#include "platform/Ui.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class GameMaster final : public Component {
public:
    /// The level master of the current scene (the last to wake wins).
    static Ref<GameMaster> sharedInstance;

    Ref<Label> puntosCorazonText;   // "N/5"
    bool activo = false;            // the game is paused
    Ref<Label> pausaText;
    Ref<Image> panelPausa;
    Ref<Image> barraEnergia;        // its object's x scale is the health fraction
    float hp = 0;                   // set to maxHp at start
    float maxHp = 1.0f;
    Ref<Label> numeroDeVIdasText;
    Ref<GameObject> gameOverCanvas;  // shown exactly while the record holds no lives
    Ref<GameObject> finalDeNivelCanvas;
    Ref<Label> nivelCompletadoText;
    Ref<Label> presioneText;        // blinks at the end of the level
    Ref<Button> botonSiguienteNivel;
    Ref<Label> dineroDelJuego;      // the money label
    Ref<AudioSource> audioMaster;   // the level's music
    Ref<Label> resumenText;         // the end screen's summary: coins, hearts, deaths and time

    void Awake() override;
    void Start() override;
    void Update() override;
    /// Leaving the scene (restart, the map, any other) never leaves time stopped.
    void OnDestroy() override;

    void ObtenerDano(float cantidad);
    void RecuperacionPuntosDeSalud(float cantidad);
    /// Health back, the player's shape on again and her dead state over.
    void RecuperacionSalud(float cantidad);
    /// Toggles pause, once a frame whatever asks (a key and the HUD button together count once);
    /// does nothing under the game-over screen, which has its own way on.
    void PausaElJuego();
    /// The pause screen's restart: the same level again from its start.
    void ReiniciarNivel();
    void FinalDeNivel();
    /// The end screen's "any press": what its button does, once, as soon as the button is enabled.
    void ContinuarTrasElNivel();
    void GameOver();
    void MezclaDeAudio();

    static void Describe(ClassBuilder<GameMaster>& c);

private:
    void CambiarSalud(float delta);
    void AplicarEscalaDeTiempo();
    bool PanelConElFoco() const;

    void MostrarResumen();

    bool detenidoPorGameOver_ = false;
    bool continuo_ = false;            // the end screen was left
    int muertesEnElNivel_ = 0;
    int dineroAlEmpezar_ = 0;
    double segundosAlEmpezar_ = 0;     // game time at the level's start
    double segundosDeJuego_ = 0;       // game time from the start to the exit door
    std::int64_t frameDeLaUltimaPausa_ = -1;
    Routine EsperaRecuperarSalud();
    Routine CorutinaFinalDelNivel();
};

}  // namespace lumbre
