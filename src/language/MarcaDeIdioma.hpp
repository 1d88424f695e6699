#pragma once
// Beside the language buttons: a mark on the language the texts are shown in now.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class GameObject;

class MarcaDeIdioma final : public Component {
public:
    /// Shown while the texts are Spanish.
    Ref<GameObject> marcaEspanol;
    /// Shown while the texts are English.
    Ref<GameObject> marcaIngles;

    void Update() override;
    static void Describe(ClassBuilder<MarcaDeIdioma>& c);
};

}  // namespace lumbre
