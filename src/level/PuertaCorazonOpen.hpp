#pragma once
// The heart door: opens by itself once the player holds exactly five hearts, shows the opening
// through a camera object of its own, then removes itself. The camera components read its state.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;

class PuertaCorazonOpen final : public Component {
public:
    static constexpr int kCorazonesParaAbrir = 5;

    Ref<Animator> anim;            // takes the bool "Abierta"
    bool seAbrioLaPuerta = false;  // the opening has begun; never set back
    /// The heart door of the current level, set at start; empty once the door is removed.
    static Ref<PuertaCorazonOpen> sharedInstance;
    Ref<GameObject> camaraPuerta;  // inactive until the opening, removed after it
    bool completoLaFase = false;   // the opening animation has had its time

    void Start() override;
    void Update() override;

    /// Starts one more opening run while the player holds five hearts; retires the camera after.
    void OpenDoorCorazon();
    /// Camera on at once, "Abierta" after 4 s, done at 7 s, the door removed at 10 s.
    Routine AbriendoPuertaCorru();

    static void Describe(ClassBuilder<PuertaCorazonOpen>& c);
};

}  // namespace lumbre
