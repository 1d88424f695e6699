#pragma once
// A large platform that waits for the player, carries them to a destination marker with a running
// sound and particles, and jumps back to where it started 3 s after the player has left it.

#include <deque>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class AudioSource;
class ParticleEmitter;

class PlataformaGrandeMovil final : public Component {
public:
    Ref<GameObject> target;               // destination marker; detached from its parent at start
    float speed = 0.9f;                   // units per second
    float demoraDeEmpezarAMover = 2;      // seconds from the player's entry to the travel
    bool playerEstaEnPlataforma = false;  // travel enabled
    Ref<ParticleEmitter> parSistem;       // runs while the player is in the trigger area
    Vec3 start{};                         // where it jumps back to; its own position at start
    Ref<AudioSource> audioPlataforma;     // the travel sound

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void FixedUpdate() override;

    /// Waits `demoraDeEmpezarAMover` game seconds, then starts the sound and the travel.
    Routine TiempoDeEspera();
    /// Waits 3 game seconds, then puts the platform back at `start` at once.
    Routine RegresoPlataforma();

    static void Describe(ClassBuilder<PlataformaGrandeMovil>& c);

private:
    bool regresando_ = false;  // the return run is waiting
    std::deque<double> regresosPendientes_;  // game times of the returns asked for
};

}  // namespace lumbre
