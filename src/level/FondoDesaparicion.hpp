#pragma once
// A background piece that vanishes once the final boss is dead ("MatoEnemigo") and switches on
// the box it holds.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class BoxCollider;

class FondoDesaparicion final : public Component {
public:
    Ref<Animator> anim;                          // level data: takes the trigger "MatoEnemigo"
    Ref<BoxCollider> boxColParaActivarCamara;    // level data: off until the boss is dead

    void Start() override;
    void Update() override;

    static void Describe(ClassBuilder<FondoDesaparicion>& c);
};

}  // namespace lumbre
