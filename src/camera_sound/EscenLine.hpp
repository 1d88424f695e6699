#pragma once
// Editor help only: marks a line between two scene objects (drawn by editors, not by the game).

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class EscenLine final : public Component {
public:
    Ref<GameObject> from;
    Ref<GameObject> to;

    static void Describe(ClassBuilder<EscenLine>& c);
};

}  // namespace lumbre
