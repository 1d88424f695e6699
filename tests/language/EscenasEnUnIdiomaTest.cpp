// Every shipped scene in each language shows only that language's texts: every caption that holds
// words is a text of the chosen table (or a name that is the same in both), so nothing is left in
// Spanish with English chosen, nor the reverse. New scenes are covered once they are in the order.

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/data/DataSceneSource.hpp"
#include "language/IdiomaManager.hpp"
#include "language/LocalizacionDeTextoIdioma.hpp"
#include "language/TextoConControles.hpp"
#include "language/TextoSegunDispositivo.hpp"
#include "platform/GameObject.hpp"
#include "platform/Input.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// Shown as they are in both languages: names of the game, its heroines and its contributors, and
// each language's own name on its button.
const std::set<std::string> kNombres = {"Lumbrevale", "Lumi", "Noa", "Ámbar", "Chispa", "Nube", "Alas",
                                        "GAME OVER", "Celmira", "Varnoth", "Español", "English"};

bool TienePalabras(const std::string& texto) {
    for (const char c : texto)
        if (std::isalpha(static_cast<unsigned char>(c)) || (static_cast<unsigned char>(c) & 0x80)) return true;
    return false;
}

void Recorrer(GameObject& o, const std::function<void(GameObject&)>& visitar) {
    visitar(o);
    for (GameObject* hijo : o.children()) Recorrer(*hijo, visitar);
}

struct Caso {
    std::string escena;
    int idIdioma;
};

std::vector<Caso> Casos() {
    std::vector<Caso> casos;
    // The developers' sandboxes label their mechanics for the developers, in Spanish.
    for (const std::string& escena : data::ReadSceneOrder(data::AssetFiles(LUMBRE_SOURCE_ASSETS)))
        if (!escena.starts_with("Sandbox"))
            for (const int idioma : {1, 2}) casos.push_back({escena, idioma});
    return casos;
}

class EscenasEnUnIdioma : public ::testing::TestWithParam<Caso> {};

TEST_P(EscenasEnUnIdioma, EveryCaptionIsInTheChosenLanguage) {
    const Caso& caso = GetParam();
    Harness h;
    h.settings().SetInt("idIdioma", caso.idIdioma);
    ASSERT_TRUE(h.LoadScene(caso.escena));
    h.RunFrames(1);
    std::set<std::string> permitidos = kNombres;
    for (const auto& [clave, texto] :
         caso.idIdioma == 2 ? IdiomaManager::textosEnglish() : IdiomaManager::textosSpanish())
        for (const InputDevice device : {InputDevice::Keyboard, InputDevice::Gamepad, InputDevice::Touch})
            permitidos.insert(ConControles(texto, device, h.settings(), caso.idIdioma == 2));
    for (GameObject* raiz : h.engine().Roots())
        Recorrer(*raiz, [&](GameObject& o) {
            const Label* label = o.GetComponent<Label>();
            if (!label || !TienePalabras(label->text)) return;
            // A hidden localized caption takes the chosen language when it is first shown.
            const bool localizado = o.GetComponent<LocalizacionDeTextoIdioma>() || o.GetComponent<TextoSegunDispositivo>();
            if (localizado && !o.activeInHierarchy()) return;
            EXPECT_TRUE(permitidos.contains(label->text)) << o.name() << ": \"" << label->text << "\"";
        });
}

INSTANTIATE_TEST_SUITE_P(Escenas, EscenasEnUnIdioma, ::testing::ValuesIn(Casos()), [](const auto& info) {
    return info.param.escena + (info.param.idIdioma == 2 ? "_English" : "_Spanish");
});

}  // namespace
}  // namespace lumbre::test
