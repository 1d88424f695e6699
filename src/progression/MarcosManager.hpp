#pragma once
// A frame sprite of the interface (a hit frame, a coin frame, a reward frame): one operation that,
// given a frame kind, plays the frame's hit animation or writes a line to the log.

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/Component.hpp"
#include "platform/FieldTraits.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class SpriteRenderer;

enum class TipoDeMarco : std::int32_t { marcoGolpe = 0, marcoMonedaDelJuego = 1, marcoRecompensa = 2 };
template <> struct EnumNames<TipoDeMarco> {
    static constexpr std::array<std::string_view, 3> names = {"marcoGolpe", "marcoMonedaDelJuego", "marcoRecompensa"};
};

class MarcosManager final : public Component {
public:
    /// The last frame that woke.
    static Ref<MarcosManager> sharedInstance;

    /// The frame's kind, a scene setting; the operation goes by its argument instead.
    TipoDeMarco tipo = TipoDeMarco::marcoGolpe;
    /// Taken at start from the same object.
    Ref<Animator> anim;
    Ref<SpriteRenderer> spr;
    Color colorElegidoEnSettings{0, 0, 0, 0};

    /// `tipo` is a TipoDeMarco value: marcoGolpe fires the trigger "Golpe", the other two log a line.
    void AccionMarco(int tipo);

    void Awake() override;
    void Start() override;
    static void Describe(ClassBuilder<MarcosManager>& c);
};

}  // namespace lumbre
