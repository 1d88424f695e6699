// lumbrevale: the game, windowed or headless, and its data checker.

#include <iostream>

#include "app/CommandLine.hpp"
#include "app/GameRunner.hpp"
#include "backends/openal/SoundFile.hpp"
#include "engine/Registration.hpp"
#include "engine/data/DataCheck.hpp"
#include "platform/Registry.hpp"

// Parses the options and picks one action, tested in this order: help, version, data check, game.
// Help therefore wins when several are given. A bad option prints its reason and the usage on
// stderr and returns 2. The data check gets its own registry, filled here, and does not go through
// RunGame.
int main(int argc, char** argv) {
    using namespace lumbre;
    std::string error;
    auto cl = app::ParseCommandLine(argc, argv, error);
    if (!cl) {
        std::cerr << "lumbrevale: " << error << "\n" << app::UsageText();
        return 2;
    }
    if (cl->help) {
        std::cout << app::UsageText();
        return 0;
    }
    if (cl->version) {
        std::cout << "lumbrevale " << LUMBRE_VERSION << "\n";
        return 0;
    }
    if (cl->checkData) {
        Registry registry;
        register_all_components(registry);
        return data::CheckData(cl->assetsDir.empty() ? app::DefaultAssetsDir() : cl->assetsDir, registry, std::cout,
                               &openal::SoundFile::Problem);
    }
    return app::RunGame(*cl);
}
