#pragma once
// The five daily missions: their counters, completion flags, thresholds and storage in the
// settings store. Gameplay adds to the counters directly; each frame tick clamps and stores them.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class MisionesDiarias final : public Component {
public:
    /// The first live instance; later ones stay unpublished.
    static Ref<MisionesDiarias> sharedInstance;

    static constexpr int kPartidasJugadasMeta = 3;
    static constexpr int kEnemigosMuertosMeta = 5;
    static constexpr int kPartidasGanadasMeta = 1;
    static constexpr int kRecompensasMeta = 3;
    static constexpr int kMonedasGanadasMeta = 30;

    // Counters, raised by gameplay.
    int numeroDePartidasJugadas = 0;
    int numeroDeEnemigosMuertos = 0;
    int numeroDePartidasGanadas = 0;
    int numeroDeVecesQuePresionaLaRecompensa = 0;
    int numeroDeMonedasGanadas = 0;

    // Completion flags, set by the checks.
    bool juegaUnaPartida = false;
    bool derrota5Enemigos = false;
    bool pasaUnNivelCompleto = false;
    bool recoge4RecompensasAlDia = false;
    bool gana30MonedasDeOro = false;

    void JuegaUnaPartidaChek();
    void Derrota5EnemigosCheck();
    void PasaUnNivelCompletoCheck();
    void Recoge3RecompensasAlDiaCheck();
    void Gana30MonedasDeOroCheck();

    void ContadorDeVecesRecompensa();
    void ContadorDeVecesQueJuegaUnaPartida();
    void ContadorDeVecesQueGanaUnaPartida();
    /// All counters back to 0, stored at once.
    void ReestablecerLasMisiones();

    void Awake() override;
    void Start() override;
    void Update() override;
    /// Stores the counters once more: one raised after this frame's tick, as the scene is left
    /// (a level won by a key press), still counts.
    void OnDestroy() override;
    static void Describe(ClassBuilder<MisionesDiarias>& c);
};

}  // namespace lumbre
