#pragma once
// An item picked up on the player's touch: a life, a health potion, a heart or a coin. It plays
// its sound, gives its gain, leaves a burst effect and disappears. Also offers operations that add
// lives, money or health from outside a level (rewards).

#include <array>
#include <string_view>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/FieldTraits.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class AudioSource;
class CapsuleCollider;
class SpriteRenderer;

enum class TipoDeItem { vida, posionDeVida, corazon, dineroDelJuego };
template <> struct EnumNames<TipoDeItem> {
    static constexpr std::array<std::string_view, 4> names = {"vida", "posionDeVida", "corazon", "dineroDelJuego"};
};

class Collectables final : public Component {
public:
    TipoDeItem tipo = TipoDeItem::vida;
    /// Raised at each heart pickup; the hearts added are its new value.
    int incrementoCorazon = 0;
    /// Health given by a potion, in units of GameMaster::maxHp.
    float valorIncrementoSalud = 0;
    int valorPorDineroDelJuego = 10;
    Prefab particula;  // burst at the item's place on pickup
    Ref<AudioSource> audioCollectable;
    AudioClipRef audioClipCollectable;
    Ref<CapsuleCollider> colCap;  // the touch area, switched off at pickup
    Ref<SpriteRenderer> sprRenderer;

    void Start() override;
    void OnTriggerEnter(Collider& other) override;

    void Recoger();
    /// Hides the item, switches its touch area off and removes it 2.5 s later.
    void DestruirItem();
    void AumentarVidasPorPublicidad(int aumento);
    void AumentarDineroPorPublicidad(int aumento);
    /// Caps the potion's health at 1; the argument is not used.
    void CogerpuntosDeSalud(float puntos);

    static void Describe(ClassBuilder<Collectables>& c);

private:
    /// The item has been picked up: further touches give nothing.
    bool recogido_ = false;
};

}  // namespace lumbre
