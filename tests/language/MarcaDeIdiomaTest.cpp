// The language buttons of the shipped screens mark the language the texts are in, and the mark
// follows a press at once.

#include <gtest/gtest.h>

#include <string>

#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

class MarcaDeIdioma : public ::testing::TestWithParam<const char*> {};

TEST_P(MarcaDeIdioma, TheMarkSitsOnTheLanguageShown) {
    Harness h;
    ASSERT_TRUE(h.LoadScene(GetParam()));
    h.RunFrames(2);
    const auto marcado = [&] {
        const bool es = h.engine().Find("MarcaEspanol") != nullptr, en = h.engine().Find("MarcaIngles") != nullptr;
        return std::string(es ? "es" : "") + (en ? "en" : "");
    };
    EXPECT_EQ(marcado(), "es");
    for (const auto& [boton, idioma] : {std::pair{"BotonIngles", "en"}, {"BotonEspanol", "es"}}) {
        h.engine().Find(boton)->GetComponent<Button>()->Press();
        h.RunFrames(2);
        EXPECT_EQ(marcado(), idioma) << boton;
    }
}

INSTANTIATE_TEST_SUITE_P(PantallasConIdiomas, MarcaDeIdioma, ::testing::Values("EscenaIdioma", "Menu"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace lumbre::test
