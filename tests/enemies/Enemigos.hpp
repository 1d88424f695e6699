#pragma once
// Pieces for the enemies' tests: a stand-in for the heroine that records the messages enemies send
// her and stays exactly where it is put, and the walker built in code.

#include <vector>

#include "core/TinyLevel.hpp"
#include "enemies/EnemyController.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"

namespace lumbre::test {

/// Records the bounces and knock-backs that reach its object.
class EspiaDelPlayer final : public Component {
public:
    int saltos = 0;
    std::vector<float> golpes;  // the x of each knock-back
    void EnemyJump() { ++saltos; }
    void EnemyKnockBack(float x) { golpes.push_back(x); }
    static void Describe(ClassBuilder<EspiaDelPlayer>& c) {
        c.op("EnemyJump", &EspiaDelPlayer::EnemyJump).op("EnemyKnockBack", &EspiaDelPlayer::EnemyKnockBack);
    }
};

/// A weightless body tagged "Player" (only dynamic bodies meet triggers); it moves only when
/// moved. Registers the spy class on first use in a harness.
inline EspiaDelPlayer& Tocador(Harness& h, Vec3 at, Vec2 size = {0.4f, 0.4f}, std::string tag = "Player") {
    if (!h.engine().registry().Find("EspiaDelPlayer")) h.engine().mutableRegistry().Add<EspiaDelPlayer>("EspiaDelPlayer");
    EspiaDelPlayer* espia = nullptr;
    Armar(h, "Tocador", at, [&](GameObject& o) {
        o.setTag(tag);
        o.AddComponent<Body>().gravityScale = 0;
        o.AddComponent<BoxCollider>().size = size;
        espia = &o.AddComponent<EspiaDelPlayer>();
    });
    return *espia;
}

inline AudioClipRef Sonido(const char* path) { return std::make_shared<AudioClip>(AudioClip{path, false}); }

/// A walker that stays where it is put (kinematic, speed 0), with its touch area as the one
/// polygon: a box from its feet to 1.5 above them.
inline EnemyController& CaminanteQuieto(Harness& h, Vec3 at, int recompensa, float dano) {
    EnemyController* walker = nullptr;
    Armar(h, "Caminante", at, [&](GameObject& o) {
        o.AddComponent<Body>().type = BodyType::Kinematic;
        o.AddComponent<PolygonCollider>().points = {{-0.55f, 0}, {0.55f, 0}, {0.55f, 1.5f}, {-0.55f, 1.5f}};
        o.GetComponent<PolygonCollider>()->isTrigger = true;
        o.AddComponent<SpriteRenderer>();
        o.AddComponent<Animator>().controller = ParametrosDeAnimacion({"IsLive"});
        o.AddComponent<AudioSource>().clip = Sonido("sounds/stomp.wav");
        walker = &o.AddComponent<EnemyController>();
        walker->speed = 0;
        walker->cantidadDeRecompensaPorMuerte = recompensa;
        walker->puntosDeDano = dano;
    });
    return *walker;
}

}  // namespace lumbre::test
