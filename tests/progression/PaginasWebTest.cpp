// The web links: each operation opens one page of the game's site, and the menu's four buttons
// reach all four.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "progression/PaginasWeb.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// Exercises the link operations from two sides: by message name on a component built in code, and
// by button press in the shipped menu. Both read the addresses that h.app() records. The
// parameterised half checks one address and its site prefix per operation, and leaves it to the
// menu test to show that the pages differ.
class PaginasWebOperaciones : public ::testing::TestWithParam<const char*> {};

TEST_P(PaginasWebOperaciones, OpensOnePageOfTheGamesSite) {
    Harness h;
    GameObject& o = h.Create("PaginasWeb");
    o.AddComponent<PaginasWeb>();
    h.RunFrames(1);
    h.engine().SendMessage(o, GetParam());
    ASSERT_EQ(h.app().urls().size(), 1u);
    // With 0 as its last argument rfind can match only at the start, so a result of 0 means the
    // address begins with the prefix.
    EXPECT_EQ(h.app().urls()[0].rfind("https://lumbrevale.example/", 0), 0u) << h.app().urls()[0];
}

INSTANTIATE_TEST_SUITE_P(Paginas, PaginasWebOperaciones,
                         ::testing::Values("AbrirInstagramVarnoth", "AbrirInstagramCelmira", "AbrirFacebookVarnoth",
                                           "AbrirPaginaWebLumbrevale"),
                         [](const auto& info) { return std::string(info.param); });

TEST(PaginasWeb, TheMenusFourButtonsOpenFourDifferentPages) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("Menu"));
    h.RunFrames(1);
    for (const char* boton : {"BotonInstagramVarnoth", "BotonInstagramCelmira", "BotonFacebookVarnoth", "BotonPaginaWeb"}) {
        GameObject* o = h.engine().Find(boton);
        ASSERT_NE(o, nullptr) << boton;
        o->GetComponent<Button>()->Press();
    }
    // The set drops repeats: two buttons sharing an address would leave urls at 4 and distintas at
    // 3.
    const std::set<std::string> distintas(h.app().urls().begin(), h.app().urls().end());
    EXPECT_EQ(h.app().urls().size(), 4u);
    EXPECT_EQ(distintas.size(), 4u);
    EXPECT_EQ(h.engine().activeSceneName(), "Menu");
}

}  // namespace
}  // namespace lumbre::test
