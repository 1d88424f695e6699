#pragma once
// The checkpoint marker: greets the passing player with a sound and the "Tomando" animation once
// per life; its touch area is re-armed while the player is dead. The player itself notes the touch
// (by the tag "CheckPoint") and respawns at the last marker she passed (at first the object named
// "CheckPoint").

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class AudioSource;
class BoxCollider;

class CheckPoint final : public Component {
public:
    Ref<Animator> anim;
    Ref<BoxCollider> boxCol;  // the touch area
    Ref<AudioSource> audioCheckpPoint;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(ClassBuilder<CheckPoint>& c);
};

}  // namespace lumbre
