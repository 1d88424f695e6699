#pragma once
// A tiny level built in code for the behaviour tests of the collectables, the checkpoint, the
// spikes, the doors and the camera: ground, start point, checkpoint, the progress record, the
// daily missions, the level master, the sound manager, the save manager and the heroine.

#include <initializer_list>
#include <memory>
#include <string>

#include "camera_sound/SonidoManagerExtras.hpp"
#include "core/CheckGround.hpp"
#include "core/CheckPoint.hpp"
#include "core/GameMaster.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "core/PlayerController.hpp"
#include "engine/AnimationData.hpp"
#include "engine/ObjectDesc.hpp"
#include "persistence/ManagerDeDatosGuardados.hpp"
#include "platform/Animator.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "progression/GestorDeNiveles.hpp"
#include "progression/MisionesDiarias.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {

/// An animation state machine with one empty state and the given bool parameters (triggers are
/// bools for reading back: they stay set until a transition consumes them, and this one has none).
inline AnimationRef ParametrosDeAnimacion(std::initializer_list<const char*> bools) {
    auto data = std::make_shared<AnimationData>();
    data->path = "test/parametros.json";
    for (const char* name : bools) data->parameters.push_back({name, AnimParamType::Bool, 0, false});
    data->states.push_back({"quieto", {}, 10, true, {}});
    return data;
}

/// A template of one empty object with that name, for effects created by the components.
inline Prefab PlantillaVacia(const std::string& name) {
    auto desc = std::make_shared<ObjectDesc>();
    desc->name = name;
    return Prefab{"test/" + name + ".json", desc};
}

/// An object whose components are set up before they wake (shapes and bodies read their fields
/// when they wake): created inactive, configured, then activated.
template <class F>
GameObject& Armar(Harness& h, std::string name, Vec3 at, F&& configurar) {
    GameObject& o = h.Create(std::move(name), at);
    o.SetActive(false);
    configurar(o);
    o.SetActive(true);
    return o;
}

/// A static trigger box with a tag; `extra` adds the components that react to it.
template <class F>
GameObject& ZonaTrigger(Harness& h, std::string name, std::string tag, Vec3 at, Vec2 size, F&& extra) {
    return Armar(h, std::move(name), at, [&](GameObject& o) {
        o.setTag(tag);
        o.AddComponent<Body>().type = BodyType::Static;
        auto& box = o.AddComponent<BoxCollider>();
        box.isTrigger = true;
        box.size = size;
        extra(o);
    });
}
inline GameObject& ZonaTrigger(Harness& h, std::string name, std::string tag, Vec3 at, Vec2 size) {
    return ZonaTrigger(h, std::move(name), std::move(tag), at, size, [](GameObject&) {});
}

struct TinyLevel {
    static constexpr Vec3 kInicio{0, 1, 0};
    static constexpr Vec3 kLugarCheckPoint{30, 1, 0};

    explicit TinyLevel(Harness& harness, Vec3 inicio = kInicio) : h(harness) {
        GestorDeNiveles::nivelesDesbloqueados = 0;

        Armar(h, "Suelo", {0, -0.5f, 0}, [](GameObject& o) {
            o.setTag("Ground");
            o.AddComponent<Body>().type = BodyType::Static;
            o.AddComponent<BoxCollider>().size = {400, 1};
        });

        h.Create("PuntoInicio", inicio);
        ZonaTrigger(h, "CheckPoint", "CheckPoint", kLugarCheckPoint, {1, 2}, [&](GameObject& o) {
            o.AddComponent<Animator>().controller = ParametrosDeAnimacion({"Tomando"});
            o.AddComponent<AudioSource>();
            checkPoint = &o.AddComponent<CheckPoint>();
        });

        record = &h.Create("Registro").AddComponent<ObjetosNoDestruibles>();
        record->personajeCompradoCheck = {true};
        record->objetoDcompradoCheck = {true};
        misiones = &h.Create("Misiones").AddComponent<MisionesDiarias>();
        guardado = &h.Create("Guardado").AddComponent<ManagerDeDatosGuardados>();

        Armar(h, "SonidoExtras", {}, [&](GameObject& o) {
            o.AddComponent<AudioSource>();
            sonido = &o.AddComponent<SonidoManagerExtras>();
        });
        Armar(h, "GameMaster", {}, [&](GameObject& o) {
            o.AddComponent<AudioSource>();
            master = &o.AddComponent<GameMaster>();
        });
        playerObject = &Armar(h, "Player_Padre", inicio, [&](GameObject& o) {
            o.setTag("Player");
            o.AddComponent<Body>();
            o.AddComponent<BoxCollider>().size = {0.8f, 1.4f};
            o.AddComponent<AudioSource>();
            player = &o.AddComponent<PlayerController>();
        });
    }

    /// Puts the heroine somewhere at once (the body follows at the next physics step).
    void Llevar(Vec3 to) { playerObject->setPosition(to); }

    /// Gives the heroine her ground sensor at her feet, as the player template has it, for the
    /// tests where standing on and riding things matters.
    void AgregarSensorDePies() {
        Armar(h, "CheckGround", playerObject->position(), [&](GameObject& sensor) {
            sensor.SetParent(playerObject, true);
            auto& pies = sensor.AddComponent<BoxCollider>();
            pies.size = {0.5f, 0.12f};
            pies.offset = {0, -0.64f};
            sensor.AddComponent<CheckGround>();
        });
    }

    Harness& h;
    CheckPoint* checkPoint = nullptr;
    ObjetosNoDestruibles* record = nullptr;
    MisionesDiarias* misiones = nullptr;
    ManagerDeDatosGuardados* guardado = nullptr;
    SonidoManagerExtras* sonido = nullptr;
    GameMaster* master = nullptr;
    GameObject* playerObject = nullptr;
    PlayerController* player = nullptr;
};

}  // namespace lumbre::test
