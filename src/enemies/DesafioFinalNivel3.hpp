#pragma once
// The level-3 set piece: the heroine's step on it creates one challenge object at a point and
// names it "objetoParaDestruir"; while she is dead the object is removed and the step re-armed.

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class BoxCollider;

class DesafioFinalNivel3 final : public Component {
public:
    Prefab objetoDesafio;
    Ref<BoxCollider> boxCol;         // its own trigger area, taken at start
    Ref<GameObject> puntoInstancia;  // where the object is created

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(ClassBuilder<DesafioFinalNivel3>& c);
};

}  // namespace lumbre
