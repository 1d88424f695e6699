#pragma once
// The walker: paces left and right under physics, turns when something stops it, hurts and knocks
// back the heroine on a touch from the side or from below, and dies when she lands on it, paying
// its coins and counting a kill for the daily missions.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class AudioSource;
class Body;
class SpriteRenderer;

class EnemyController final : public Component {
public:
    /// Force pushed into the body every physics step; its sign is the walking direction.
    float speed = 1;
    float maxSpeed = 1;  // limit of the absolute horizontal velocity, units per second
    Ref<Body> rb2d;
    Ref<SpriteRenderer> spr;  // flipped while walking left
    Ref<Animator> anim;       // "IsLive" turns true at the stomp (the death animation)
    float puntosDeDano = 0;   // health taken by a side or bottom touch, in units of GameMaster::maxHp
    Ref<AudioSource> audioEnemigo;  // its own clip plays at the stomp
    int cantidadDeRecompensaPorMuerte = 0;  // coins paid for a stomp

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(ClassBuilder<EnemyController>& c);

private:
    void Pisado(GameObject& player);
    void Golpear(GameObject& player);
};

}  // namespace lumbre
