#pragma once
// An overlay panel of the cinematics: plays its appearance animation at scene start and hides
// itself 1.1 s later; other objects bring it back with its exit animation (Desaparicion).

#include "platform/Component.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class GameObject;

class PanelAparicionYDesaparicion final : public Component {
public:
    /// The latest panel to wake.
    static Ref<PanelAparicionYDesaparicion> sharedInstance;

    /// The animator of this object, taken at start; its bool "Salida" picks the exit animation.
    Ref<Animator> anim;
    /// The panel that is shown and hidden.
    Ref<GameObject> canvasPanelApareceYDesaparece;

    /// Shows the panel again and plays its exit animation; it then stays shown.
    void Desaparicion();
    /// Waits 1.1 s of game time, then hides the panel.
    Routine TiempoDeDesactivarse();

    void Awake() override;
    void Start() override;
    static void Describe(ClassBuilder<PanelAparicionYDesaparicion>& c);
};

}  // namespace lumbre
