#pragma once
// The pickup with which the heroine fights the final boss: her touch drops its objects (the ones
// that hurt the boss's hands) at a random spot of the drop zone, and the pickup jumps to another
// random spot and vanishes; `tiempoInst` seconds after she has left it, it is back there.

#include <vector>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class BoxCollider;
class SpriteRenderer;

class DamageAlEnemigo final : public Component {
public:
    float tiempoInst = 10;          // seconds from the heroine's exit until it is touchable again
    float tiempoDeDestruccion = 5;  // lifetime of each dropped object, seconds
    Ref<GameObject> targetPos;      // centre of the drop zone (12 units either side, at its height)
    Ref<BoxCollider> boxCol;        // its own trigger area, taken at start
    Ref<SpriteRenderer> spr;        // its own picture, taken at start
    std::vector<Prefab> objetosContraEnemigo;  // dropped together on each touch

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Drops one copy of every template, all at one random spot of the zone.
    void InstanciandoObjeto();
    /// Puts the pickup at a random spot of the zone.
    void MoviendoElObjetoDeAtaque();

    static void Describe(ClassBuilder<DamageAlEnemigo>& c);

private:
    Routine TiempoDeInstancia();
    /// A random spot of the drop zone.
    Vec3 PuntoDeLaZona();
};

}  // namespace lumbre
