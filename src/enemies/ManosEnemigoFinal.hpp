#pragma once
// One hand of the final boss. It hovers over the arena following the heroine horizontally while
// she is inside its window; when the face opens the attack window over her it clenches, drops to
// the ground (setting off a rain of falling objects on impact), rests and rises to follow again.
// Only the falling fist hurts her, and only a dropped hand is solid. Objects tagged
// "DamageParaEnemigo" that enter it cost it energy; at zero it raises its death flag, lets go of
// any attack and floats home for good.

#include <array>
#include <string_view>
#include <vector>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/FieldTraits.hpp"
#include "platform/GameObject.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Animator;
class AudioSource;
class Body;
class Collider;

/// Which side a hand is on, and so which death flag it raises.
enum class LadosManos { manoIzquierda = 0, manoDerecha = 1 };
template <> struct EnumNames<LadosManos> {
    static constexpr std::array<std::string_view, 2> names = {"manoIzquierda", "manoDerecha"};
};

class ManosEnemigoFinal final : public Component {
public:
    /// Must match the hand's tag: "ManoIzquierda" for manoIzquierda, "ManoDerecha" for manoDerecha.
    LadosManos elegirLado = LadosManos::manoIzquierda;
    Ref<Body> rb2d;                  // kinematic while hovering, dynamic to drop, static to rest
    Ref<Animator> anim;              // "ApareceEnemigo", "PreparandoAtaque", "Muerte"
    float velocidadMovimiento = 1;   // units per second of every step towards home
    Ref<GameObject> posicionInicial; // home: the hover position
    Vec3 posicionActual{};           // x: the speed state of the horizontal smoothing
    float targetMinEjeX = -1;        // window of player x minus home x in which the hand follows
    float targetMaxEjeX = 1;
    Ref<GameObject> player;
    float clampMin = 0;              // world x limits while following
    float clampMax = 0;
    bool movement = true;            // follows the player; false from an attack until its rest ends
    int energiaEnemigo = 10;
    int puntosDamage = 1;            // energy lost per hit
    bool muerteBoolIzquierda = false;
    bool muerteBoolDerecha = false;
    std::vector<Prefab> objetosQueCaen;  // the rain set off by a ground impact
    Ref<GameObject> pos;                 // centre of the rain
    Ref<AudioSource> audioSourseManos;   // its own clip is the ground-impact sound
    /// The solid sole that stops a dropping hand on the floor. Solid only from the drop to the
    /// end of the rest, so that the heroine never stands inside a hovering hand.
    Ref<Collider> pie;

    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    /// Starts one more run of "PasosAtaque" while the face's attack window is open.
    void Ataque();
    void DamageEnemigo(int puntos);
    /// At or below zero energy: this side's death flag and the "Muerte" bool.
    void MuerteDeMano();
    void MuerteSegunMano();
    /// One copy of every template of `objetosQueCaen`, each at its own random x around `pos`.
    void MetodoCayendoObjetos();

    static void Describe(ClassBuilder<ManosEnemigoFinal>& c);

private:
    Routine PasosAtaque();
    /// One frame's step towards home.
    void PasoHaciaCasa();
    bool Muerta() const;
    /// Switches the hand's touch damage (if it carries one) on or off.
    void Golpea(bool hiere);
    void PieSolido(bool solido);
    void Rendirse();

    bool atacando_ = false;  // an attack run is under way
    bool aterrizo_ = false;  // the dropping hand has met the ground
};

}  // namespace lumbre
