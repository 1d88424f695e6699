/*
 * Gathers the engine's state into indented JSON and writes it to a file. WriteRunReport builds the
 * text through BuildRunReport, adds a final newline and replaces the file atomically; a failure
 * becomes a log line and a false result, which RunGame turns into exit code 1.
 */
#include "app/RunReport.hpp"

#include <nlohmann/json.hpp>

#include "core/ObjetosNoDestruibles.hpp"
#include "engine/Engine.hpp"
#include "platform/AtomicFile.hpp"
#include "platform/Ui.hpp"
#include "progression/GestorDeNiveles.hpp"

namespace lumbre::app {

std::string BuildRunReport(engine::Engine& engine) {
    nlohmann::json j;
    j["scene"] = engine.activeSceneName();
    // Set to an array explicitly, so a run with no scene loads reports [] rather than null.
    j["scenes"] = nlohmann::json::array();
    for (const auto& s : engine.sceneHistory()) j["scenes"].push_back({{"name", s.name}, {"at", s.at}});
    j["time"] = engine.time().realtime;
    j["frames"] = engine.time().frameCount;
    // Without a shared instance the "record" key is left out altogether, so readers of the report
    // must allow for its absence.
    if (ObjetosNoDestruibles* r = ObjetosNoDestruibles::sharedInstance.get()) {
        j["record"] = {
            {"numeroDeVIdas", r->numeroDeVIdas},
            {"dineroDelJuego", r->dineroDelJuego},
            {"numListaPlayer", r->numListaPlayer},
            {"numListaObjetoD", r->numListaObjetoD},
            {"personajeCompradoCheck", r->personajeCompradoCheck},
            {"objetoDcompradoCheck", r->objetoDcompradoCheck},
            {"nivelesDesbloqueados", GestorDeNiveles::nivelesDesbloqueados},
        };
    }
    j["buttons"] = nlohmann::json::array();
    for (Button* b : engine.ActiveComponents<Button>())
        j["buttons"].push_back({{"name", b->gameObject().name()}, {"interactable", b->interactable}});
    return j.dump(2);
}

bool WriteRunReport(engine::Engine& engine, const std::filesystem::path& file) {
    std::string error;
    if (WriteFileAtomically(file, BuildRunReport(engine) + "\n", error)) return true;
    engine.log().Write("No se pudo escribir el informe: " + error);
    return false;
}

}  // namespace lumbre::app
