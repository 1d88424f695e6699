#pragma once
// A creature that flies round a closed loop of way-points at constant speed, facing the way it goes.

#include <vector>

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class BichoEnemigo final : public Component {
public:
    float velocidadBicho = 1;  // units per second
    int posActual = 0;         // index of the way-point aimed at
    std::vector<Ref<GameObject>> wayPoints;  // the loop, in travel order

    void Start() override;
    void Update() override;

    static void Describe(ClassBuilder<BichoEnemigo>& c);

private:
    /// The way-point aimed at, or null when the list has none there.
    GameObject* PuntoActual() const;
};

}  // namespace lumbre
