// Every component class of the game is met in play: placed in a real level or menu scene of the
// scene list (sandboxes do not count), directly, through the common level scene, through a field
// added by a level, or in a template that such a scene places or spawns.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "camera_sound/Registration.hpp"
#include "core/Registration.hpp"
#include "engine/data/DataSceneSource.hpp"
#include "enemies/Registration.hpp"
#include "language/Registration.hpp"
#include "level/Registration.hpp"
#include "persistence/Registration.hpp"
#include "platform/Registry.hpp"
#include "progression/Registration.hpp"

namespace lumbre::test {
namespace {

namespace fs = std::filesystem;

/// Walks the data files reachable from the real scenes and gathers the component types they name.
class Recorrido {
public:
    explicit Recorrido(fs::path assets) : assets_(std::move(assets)) {}

    void Archivo(const std::string& relativo) {
        if (!vistos_.insert(relativo).second) return;
        std::ifstream in(assets_ / relativo);
        ASSERT_TRUE(in) << relativo;
        const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(j.is_discarded()) << relativo;
        Valor(j);
    }
    const std::set<std::string>& tipos() const { return tipos_; }

private:
    void Valor(const nlohmann::json& v) {
        if (v.is_object()) {
            if (v.contains("components"))
                for (const auto& c : v["components"])
                    if (c.contains("type")) tipos_.insert(c["type"].get<std::string>());
            // A Tiled property "Component.field" (or "Child/Path:Component.field") adds the component.
            if (v.contains("name") && v["name"].is_string() && v.contains("value")) Propiedad(v["name"]);
            for (const auto& [clave, hijo] : v.items()) Valor(hijo);
        } else if (v.is_array()) {
            for (const auto& hijo : v) Valor(hijo);
        } else if (v.is_string()) {
            Referencia(v.get<std::string>());
        }
    }
    void Propiedad(const std::string& nombre) {
        static const std::regex campo(R"(^(?:.*:)?([A-Za-z0-9_]+)\.[A-Za-z0-9_]+$)");
        std::smatch m;
        if (std::regex_match(nombre, m, campo)) tipos_.insert(m[1]);
    }
    void Referencia(std::string texto) {
        if (texto.rfind("../", 0) == 0) texto = texto.substr(3);  // a Tiled file property
        const bool plantilla = texto.rfind("prefabs/", 0) == 0, escena = texto.rfind("scenes/", 0) == 0;
        if (!plantilla && !escena) return;
        if (texto.size() < 5 || texto.substr(texto.size() - 5) != ".json") texto += ".json";
        Archivo(texto);
    }

    fs::path assets_;
    std::set<std::string> vistos_, tipos_;
};

TEST(ComponentesEnEscenas, EveryGameComponentIsPlacedInARealLevelOrMenuScene) {
    Recorrido recorrido(LUMBRE_SOURCE_ASSETS);
    const auto escenas = data::ReadSceneOrder(data::AssetFiles(LUMBRE_SOURCE_ASSETS));
    for (const std::string& escena : escenas) {
        if (escena.rfind("Sandbox", 0) == 0) continue;
        const bool nivel = fs::exists(fs::path(LUMBRE_SOURCE_ASSETS) / "levels" / (escena + ".tmj"));
        recorrido.Archivo(nivel ? "levels/" + escena + ".tmj" : "scenes/" + escena + ".json");
    }

    Registry juego;
    register_core_components(juego);
    register_persistence_components(juego);
    register_enemy_components(juego);
    register_level_components(juego);
    register_camera_sound_components(juego);
    register_progression_components(juego);
    register_language_components(juego);
    ASSERT_FALSE(juego.classes().empty());
    for (const auto& clase : juego.classes())
        EXPECT_TRUE(recorrido.tipos().count(clase->name)) << clase->name << " is in no real level or menu scene";
}

}  // namespace
}  // namespace lumbre::test
