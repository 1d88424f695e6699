/*
 * Keeps one object alive across scene loads while at least one of four menu scenes is loaded.
 * Awake settles which instance is the shared one; Start and Update act only for that one and
 * destroy its object once no menu scene is loaded.
 */
#include "camera_sound/MusicaMenuNoDestruible.hpp"

#include <array>
#include <string_view>

#include "platform/GameObject.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<MusicaMenuNoDestruible> MusicaMenuNoDestruible::sharedInstance;

namespace {
constexpr std::array<std::string_view, 4> kEscenasDeMenu = {"Menu", "Tienda", "MapaDeEcsenarios", "Creditos"};

bool HayMenuCargado(const World& w) {
    for (std::string_view escena : kEscenasDeMenu)
        if (w.IsSceneLoaded(escena)) return true;
    return false;
}
}  // namespace

void MusicaMenuNoDestruible::Awake() {
    const MusicaMenuNoDestruible* viva = sharedInstance.get();
    // An instance whose object is already removed counts as gone, so a newcomer takes its place
    // instead of destroying itself.
    if (!viva || viva->gameObject().removed()) {
        sharedInstance.reset(this);
    } else if (viva != this) {
        world().Destroy(gameObject());
        return;
    }
    world().DontDestroyOnLoad(gameObject());
}

// A copy that removed itself at wake does nothing more.
void MusicaMenuNoDestruible::Start() {
    if (sharedInstance.get() != this) return;
    if (!HayMenuCargado(world()))
        world().Destroy(gameObject());
    else
        world().log().Write("Hemos conseguido el comportamiento de la musica wiiiii");
}

void MusicaMenuNoDestruible::Update() {
    if (sharedInstance.get() == this && !HayMenuCargado(world())) world().Destroy(gameObject());
}

}  // namespace lumbre
