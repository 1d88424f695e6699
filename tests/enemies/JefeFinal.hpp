#pragma once
// The final boss built in code for its tests: ground, a face, two hands hovering 5 units above the
// ground at x -5 and +5, their home markers, the centre of their rain and a heroine stand-in that
// stays where it is put. The face opens its first attack window 10 to 15 s after it is made.

#include <string>
#include <vector>

#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "enemies/Enemigos.hpp"
#include "enemies/ManosEnemigoFinal.hpp"

namespace lumbre::test {

struct JefeFinal {
    static constexpr Vec3 kCasaIzquierda{-5, 5, 0};
    static constexpr Vec3 kCasaDerecha{5, 5, 0};
    static constexpr Vec3 kLluvia{0, 14, 0};
    static constexpr Vec3 kLejos{40, 1, 0};    // outside both hands' windows
    static constexpr float kVelocidad = 2.0f;  // of the hands' steps towards home
    static constexpr int kRocas = 3;           // templates in each hand's rain

    Harness h;
    EspiaDelPlayer* heroina = nullptr;
    ManosEnemigoFinal* izquierda = nullptr;
    ManosEnemigoFinal* derecha = nullptr;
    CaraCuerpoEnemigoFinal* cara = nullptr;

    /// `conManos` false leaves the face without hands to find.
    explicit JefeFinal(bool conManos = true, HarnessOptions opciones = {}) : h(opciones) {
        Armar(h, "Suelo", {0, -0.5f, 0}, [](GameObject& o) {
            o.setTag("Ground");
            o.AddComponent<Body>().type = BodyType::Static;
            o.AddComponent<BoxCollider>().size = {100, 1};
        });
        heroina = &Tocador(h, kLejos);
        if (conManos) {
            izquierda = &Mano(LadosManos::manoIzquierda, "ManoIzquierda", kCasaIzquierda, -14, -1);
            derecha = &Mano(LadosManos::manoDerecha, "ManoDerecha", kCasaDerecha, 1, 14);
        }
        Armar(h, "Cara", {0, 10, 0}, [&](GameObject& o) {
            o.AddComponent<Animator>().controller =
                ParametrosDeAnimacion({"ApareceEnemigo", "Ataque", "Muerte", "Celebracion", "Damage"});
            o.AddComponent<AudioSource>();
            cara = &o.AddComponent<CaraCuerpoEnemigoFinal>();
            cara->audioCelebracion = Sonido("sounds/boss_laugh.wav");
            cara->audioDamageEnemigo = Sonido("sounds/boss_hit.wav");
        });
        h.RunFrames(1);
    }

    ManosEnemigoFinal& Mano(LadosManos lado, const char* tag, Vec3 casa, float clampMin, float clampMax) {
        GameObject& marcador = h.Create(std::string("Casa") + tag, casa);
        GameObject& lluvia = h.Create(std::string("Lluvia") + tag, kLluvia);
        ManosEnemigoFinal* mano = nullptr;
        Armar(h, tag, casa, [&](GameObject& o) {
            o.setTag(tag);
            o.AddComponent<Body>().type = BodyType::Kinematic;
            auto& area = o.AddComponent<BoxCollider>();
            area.isTrigger = true;
            area.size = {3, 2};
            o.AddComponent<Animator>().controller = ParametrosDeAnimacion({"ApareceEnemigo", "PreparandoAtaque", "Muerte"});
            o.AddComponent<AudioSource>().clip = Sonido("sounds/boss_slam.wav");
            mano = &o.AddComponent<ManosEnemigoFinal>();
            mano->elegirLado = lado;
            mano->velocidadMovimiento = kVelocidad;
            mano->posicionInicial.reset(&marcador);
            mano->targetMinEjeX = -6;
            mano->targetMaxEjeX = 6;
            mano->player.reset(&heroina->gameObject());
            mano->clampMin = clampMin;
            mano->clampMax = clampMax;
            mano->pos.reset(&lluvia);
            for (int i = 0; i < kRocas; ++i) mano->objetosQueCaen.push_back(PlantillaVacia("Roca"));
        });
        return *mano;
    }

    /// Puts the stand-in somewhere at once.
    void Llevar(Vec3 to) { heroina->gameObject().setPosition(to); }

    /// Runs until the face opens its attack window (at most `seconds`); true if it opened.
    bool HastaLaVentana(double seconds = 16) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (cara->activarAtaque) return true;
            h.RunFrames(1);
        }
        return cara->activarAtaque;
    }

    /// A falling object tagged "DamageParaEnemigo" dropped from above `mano`, run until it is in.
    void Golpe(const ManosEnemigoFinal& mano) {
        Armar(h, "Estrella", mano.gameObject().position() + Vec3{0, 3, 0}, [](GameObject& o) {
            o.setTag("DamageParaEnemigo");
            o.AddComponent<Body>();
            o.AddComponent<CircleCollider>().isTrigger = true;
        });
        // Until the hand feels it: its energy drops, or (at zero) the face shows the hit.
        const int antes = mano.energiaEnemigo;
        const auto sentido = [&] { return mano.energiaEnemigo != antes || (antes == 0 && cara->anim->GetBool("Damage")); };
        for (int frame = 0; frame < 90 && !sentido(); ++frame) h.RunFrames(1);
    }

    /// Objects of the scene with that name.
    std::vector<GameObject*> Llamados(const std::string& name) {
        std::vector<GameObject*> out;
        for (GameObject* o : h.engine().Roots())
            if (o->name() == name) out.push_back(o);
        return out;
    }
};

}  // namespace lumbre::test
