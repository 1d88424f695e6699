// A driver for the kill test: the real save manager and the real settings store write save.dat
// and settings.json in a loop, iteration i with coins i and the settings' "mision1" at i, until
// it is killed (or has done the number of iterations asked for).
// Usage: lumbre_save_loop DATA_DIR [ITERATIONS]

#include <cstdlib>
#include <iostream>
#include <limits>
#include <memory>
#include <string>

#include "backends/desktop/FileSettings.hpp"
#include "backends/headless/CapturedLog.hpp"
#include "backends/headless/FakeClock.hpp"
#include "backends/headless/RecordedNotices.hpp"
#include "backends/headless/RecordingApp.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "engine/Engine.hpp"
#include "engine/Registration.hpp"
#include "engine/SeededRandom.hpp"
#include "persistence/ManagerDeDatosGuardados.hpp"

int main(int argc, char** argv) {
    using namespace lumbre;
    if (argc < 2) {
        std::cerr << "usage: lumbre_save_loop DATA_DIR [ITERATIONS]\n";
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    const long iterations = argc > 2 ? std::atol(argv[2]) : std::numeric_limits<long>::max();

    engine::Services services;
    services.log = std::make_unique<headless::CapturedLog>();
    services.notices = std::make_unique<headless::RecordedNotices>();
    auto settings = std::make_unique<desktop::FileSettings>(dir / "settings.json", *services.log, *services.notices);
    desktop::FileSettings& store = *settings;
    services.settings = std::move(settings);
    services.clock = std::make_unique<headless::FakeClock>();
    services.random = std::make_unique<engine::SeededRandom>(1);
    services.app = std::make_unique<headless::RecordingApp>(dir);
    engine::Engine engine(std::move(services), {});
    register_all_components(engine.mutableRegistry());

    GameObject& progreso = engine.CreateObject("Progreso");
    auto& registro = progreso.AddComponent<ObjetosNoDestruibles>();
    registro.personajeCompradoCheck = {false};
    registro.objetoDcompradoCheck = {false};
    auto& guardado = engine.CreateObject("Guardado").AddComponent<ManagerDeDatosGuardados>();
    engine.Frame(0);

    for (long i = 1; i <= iterations; ++i) {
        const int n = static_cast<int>(i % std::numeric_limits<int>::max());
        registro.dineroDelJuego = n;
        guardado.Guardar();
        store.SetInt("mision1", n);
        store.SetString("hora", "iteración " + std::to_string(n));
        store.Save();
    }
    return 0;
}
