#pragma once
// A trigger area that shows an alternative view of the camera system while the player is inside.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class CamaraVirtualTrigger final : public Component {
public:
    Ref<GameObject> camaraTrigger;  // the alternative view: shown while active

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(ClassBuilder<CamaraVirtualTrigger>& c);
};

}  // namespace lumbre
