#pragma once
// The level's sound manager: the second song, silent until the level master has faded the first
// one out, and the reward sound.

#include "platform/AudioSource.hpp"
#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class SonidoManagerExtras final : public Component {
public:
    /// The last to wake wins.
    static Ref<SonidoManagerExtras> sharedInstance;

    Ref<AudioSource> audioGeneralExtra;           // its own object's source: the second song
    Ref<AudioSource> audioEfectoRecompensaExtra;  // level data: the reward sound

    void Awake() override;
    void Start() override;

    /// Switches the second song on; repeated calls change nothing.
    void ActivarSonidoGeneralSegundaCancion();
    /// Lowers the second song by 0.5 of volume per second of game time (called every frame).
    void DisminuirElSonidoGeneralSegundaCancion();
    void EfectoSonidoRecompensa();

    static void Describe(ClassBuilder<SonidoManagerExtras>& c);
};

}  // namespace lumbre
