// The real game, headless, twice on one data folder: the first run opens at the language choice,
// the player picks English, confirms and skips the intro; the second run passes straight on to the menu.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>
#include <unistd.h>

namespace lumbre::test {
namespace {

namespace fs = std::filesystem;

nlohmann::json LeerJson(const fs::path& archivo) {
    std::ifstream in(archivo);
    return in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
}

/// Runs the game with the default first scene; returns the run report.
nlohmann::json Arrancar(const fs::path& dir, const std::string& entrada, double segundos) {
    const fs::path script = dir / "entrada.txt";
    std::ofstream(script) << entrada;
    const fs::path report = dir / "report.json";
    fs::remove(report);
    const std::string command = std::string("\"") + LUMBRE_GAME_EXE + "\" --headless --seconds " +
                                std::to_string(segundos) + " --assets \"" + LUMBRE_SOURCE_ASSETS + "\" --input \"" +
                                script.string() + "\" --report \"" + report.string() + "\" --data-dir \"" +
                                (dir / "data").string() + "\" > \"" + (dir / "output.txt").string() + "\" 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return LeerJson(report);
}

std::vector<std::string> Escenas(const nlohmann::json& report) {
    std::vector<std::string> out;
    for (const auto& s : report["scenes"]) out.push_back(s["name"].get<std::string>());
    return out;
}

TEST(PrimerArranque, TheLanguageChoiceAndTheIntroAreShownOnceThenPassed) {
    const fs::path dir = fs::temp_directory_path() / ("lumbre-idioma-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);

    const nlohmann::json primero =
        Arrancar(dir, "1.0 press BotonIngles\n2.0 press BotonConfirmar\n5.0 press BotonOmitir\n", 7.0);
    ASSERT_TRUE(primero.is_object());
    EXPECT_EQ(Escenas(primero), (std::vector<std::string>{"EscenaIdioma", "CinematicaInicio", "Menu"}));
    EXPECT_GE(primero["scenes"][1]["at"].get<double>(), 2.0);
    EXPECT_GE(primero["scenes"][2]["at"].get<double>(), 6.0);  // the skip's fade and transition
    const nlohmann::json ajustes = LeerJson(dir / "data" / "settings.json");
    EXPECT_EQ(ajustes["ints"]["idIdioma"], 2);
    EXPECT_EQ(ajustes["ints"]["Cambio"], 1);
    EXPECT_EQ(ajustes["ints"]["Inicio"], 1);

    const nlohmann::json segundo = Arrancar(dir, "", 0.5);
    ASSERT_TRUE(segundo.is_object());
    EXPECT_EQ(Escenas(segundo), (std::vector<std::string>{"EscenaIdioma", "CinematicaInicio", "Menu"}));
    EXPECT_LT(segundo["scenes"][2]["at"].get<double>(), 0.05);  // both passed at their first frame tick
    fs::remove_all(dir);
}

}  // namespace
}  // namespace lumbre::test
