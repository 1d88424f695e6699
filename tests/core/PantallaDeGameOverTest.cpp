// The shipped game-over screen of a level says why play has stopped and what the ways on are, in
// the chosen language, on its own line between the title and the buttons. At the keyboard or a
// gamepad the focus starts on the way that lets her play on at once: the rewarded video's continue
// when a video is on offer, else the way back to the map; and Enter does what the focus shows.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "core/GameMaster.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "engine/Engine.hpp"
#include "engine/presentation/FocusNavigator.hpp"
#include "engine/presentation/UiLayout.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

struct Idioma {
    const char* name;
    int idIdioma;
    const char* motivo;
};

void PrintTo(const Idioma& i, std::ostream* os) { *os << i.name; }

std::optional<engine::UiBox> Caja(engine::Engine& engine, const char* nombre) {
    for (const engine::UiElement& e : engine::LayoutUi(engine))
        if (e.object->name() == nombre) return e.box;
    return std::nullopt;
}

class PantallaDeGameOver : public ::testing::TestWithParam<Idioma> {};

TEST_P(PantallaDeGameOver, SaysThatNoLivesAreLeftAndWhereMoreComeFrom) {
    test::Harness h;
    h.settings().SetInt("idIdioma", GetParam().idIdioma);
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunFrames(2);
    ObjetosNoDestruibles::sharedInstance->numeroDeVIdas = 0;
    h.RunFrames(2);

    const auto titulo = Caja(h.engine(), "GameOverText");
    const auto motivo = Caja(h.engine(), "GameOverMotivo");
    const auto boton = Caja(h.engine(), "BotonVolverAlMapa");
    ASSERT_TRUE(titulo && motivo && boton) << "the game-over screen is not up";
    EXPECT_EQ(h.engine().Find("GameOverMotivo")->GetComponent<Label>()->text, GetParam().motivo);
    EXPECT_GE(motivo->y, titulo->y + titulo->h / 2);  // below the middle of the title's box
    EXPECT_LE(motivo->y + motivo->h, boton->y);       // and above the first button

    ObjetosNoDestruibles::sharedInstance->numeroDeVIdas = 3;  // a video paid out
    h.RunFrames(1);
    EXPECT_FALSE(Caja(h.engine(), "GameOverMotivo").has_value());
}

INSTANTIATE_TEST_SUITE_P(
    Idiomas, PantallaDeGameOver,
    ::testing::Values(Idioma{"Spanish", 1, "Te quedaste sin vidas: mira un video o compra vidas en la tienda"},
                      Idioma{"English", 2, "You have no lives left: watch a video or buy lives in the shop"}),
    [](const auto& info) { return std::string(info.param.name); });

struct Oferta {
    const char* name;
    double segundosHastaElVideo;  // 0 = a video is on offer now
    const char* foco;
    const char* escenaTrasIntro;
    std::size_t videosPedidos;
};

void PrintTo(const Oferta& o, std::ostream* os) { *os << o.name; }

class FocoDelGameOver : public ::testing::TestWithParam<Oferta> {};

TEST_P(FocoDelGameOver, StartsOnTheWayToPlayOnAndEnterTakesIt) {
    test::Harness h;
    h.adverts().SetReady("rewardedVideo", GetParam().segundosHastaElVideo <= 0);
    h.adverts().SetSecondsUntilReady("rewardedVideo", GetParam().segundosHastaElVideo);
    ASSERT_TRUE(h.LoadScene("Nivel1"));
    h.RunSeconds(1);
    ObjetosNoDestruibles::sharedInstance->numeroDeVIdas = 0;
    h.RunSeconds(1);

    const Button* focused = h.engine().focus().focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->gameObject().name(), GetParam().foco);

    // Enter, as the keyboard feeds it to the menus.
    h.engine().mutableInput().SetButton(engine::ui_nav::kSubmit, "keyboard", true);
    h.RunFrames(1);
    h.engine().mutableInput().SetButton(engine::ui_nav::kSubmit, "keyboard", false);
    h.RunFrames(2);
    EXPECT_EQ(h.engine().activeSceneName(), GetParam().escenaTrasIntro);
    EXPECT_EQ(h.adverts().shown().size(), GetParam().videosPedidos);
}

INSTANTIATE_TEST_SUITE_P(
    Ofertas, FocoDelGameOver,
    ::testing::Values(Oferta{"VideoOnOffer", 0, "BotonContinuarVideo", "Nivel1", 1},
                      Oferta{"VideoHeldBack", 90, "BotonVolverAlMapa", "MapaDeEcsenarios", 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace lumbre
