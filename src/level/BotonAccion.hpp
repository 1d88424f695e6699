#pragma once
// An action switch: B (key or "B_Button") while the player stands at it either creates a copy of
// a template at a spawn point or swaps two groups of blocks between solid-and-bright and
// passable-and-dark. Every press sounds, shakes the camera and flips the switch's colour, which
// tells which group the next press makes solid (green: group A, pink: group B).

#include <array>
#include <string_view>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/FieldTraits.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class AudioSource;
class CameraImpulseSource;
class SpriteRenderer;

enum class VarianteDeLaAccion { instanciaObjeto = 0, aparicionBloques = 1 };
template <> struct EnumNames<VarianteDeLaAccion> {
    static constexpr std::array<std::string_view, 2> names = {"instanciaObjeto", "aparicionBloques"};
};

class BotonAccion final : public Component {
public:
    bool elPlayerEstaEnLaZona = false;   // a "Player" is inside the switch's trigger area
    Prefab aparicionObjeto;              // what `instanciaObjeto` creates a copy of
    Ref<GameObject> puntoInstancia;      // where that copy appears
    VarianteDeLaAccion elegirAccion = VarianteDeLaAccion::instanciaObjeto;
    std::vector<Ref<GameObject>> objetosTipoA;
    std::vector<Ref<GameObject>> objetosTipoB;
    bool tipoObjetoBool = true;          // true: the next press makes group A solid, B passable
    Ref<SpriteRenderer> spriteButton;    // first sprite of its object or children, taken at wake
    Ref<AudioSource> audioBotonAccion;   // its own, taken at wake
    AudioClipRef audioSuitch;            // the switch sound, played one-shot
    Ref<CameraImpulseSource> temblorCamara;  // its own, taken at start

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// The press: the sound, then the copy or the swap of the block groups.
    void Actuar();
    /// Green while `tipoObjetoBool` is true, pink while it is false.
    void ColorDelBoton();

    static void Describe(ClassBuilder<BotonAccion>& c);

private:
    void AvisarDatosQueFaltan();
};

}  // namespace lumbre
