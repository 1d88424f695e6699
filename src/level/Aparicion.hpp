#pragma once
// An apparition that reveals a hidden mirror among its own children: the mirror starts invisible
// and switched off; a heroine who meets the apparition still missing some of the level's hearts
// sees it switched on 3 s later and fading in. With all five hearts it stays switched off.

#include <array>
#include <string_view>

#include "platform/Component.hpp"
#include "platform/FieldTraits.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class BoxCollider;
class EspejoController;
class SpriteRenderer;

/// What the apparition reveals, as the level labels it; both act alike.
enum class ObjetoAparicion { espejo, puertaFinal };
template <> struct EnumNames<ObjetoAparicion> {
    static constexpr std::array<std::string_view, 2> names = {"espejo", "puertaFinal"};
};

class Aparicion final : public Component {
public:
    ObjetoAparicion elegirObjeto = ObjetoAparicion::espejo;
    Ref<SpriteRenderer> spriteEspejo;  // the mirror's picture, faded through its material alpha
    Ref<EspejoController> ec;          // the mirror switched on and off
    Ref<BoxCollider> bx;               // the mirror's box, switched with `ec`

    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    /// Waits 3 s, switches the mirror on and raises its alpha from 0.05 by 0.05 every 0.05 s.
    Routine CorutinaAparicionEspejo();

    static void Describe(ClassBuilder<Aparicion>& c);

private:
    void ActivarEspejo(bool activo);
    void PonerAlfa(float alfa);
};

}  // namespace lumbre
