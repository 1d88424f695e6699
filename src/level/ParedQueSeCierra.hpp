#pragma once
// A closing wall: the player's entry into its trigger area sets it sliding down until something
// leaves the area, and switches its collision box off a little later; while the player is dead it
// waits at its starting place with its box on.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class BoxCollider;

class ParedQueSeCierra final : public Component {
public:
    Ref<BoxCollider> boxCol;       // its first solid box, taken at start
    bool elPlayerEntro = false;    // sliding down
    float tiempoApagarBoxcol = 2;  // seconds from the player's entry to switching `boxCol` off
    Ref<GameObject> puntoInicial;  // a marker outside the wall, moved onto it at start

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// While the player is dead: back at `puntoInicial` with the box on.
    void RespawndPlataforma();
    Routine apagarElBoxCollider();

    static void Describe(ClassBuilder<ParedQueSeCierra>& c);
};

}  // namespace lumbre
