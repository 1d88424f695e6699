#pragma once
// The registry of the templates the record's chosen indices point into: the playable characters
// and the double-jump objects. The first live registry wins; later ones stay unpublished.

#include <vector>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class PersonajesManager final : public Component {
public:
    static Ref<PersonajesManager> sharedInstance;

    /// Each character template carries the sprite and the animation state machine of the heroine.
    std::vector<Prefab> listaPersonajes;
    /// Double-jump object templates; an empty entry means "no double-jump object".
    std::vector<Prefab> listaObjetos;

    void Awake() override;

    static void Describe(ClassBuilder<PersonajesManager>& c);
};

}  // namespace lumbre
