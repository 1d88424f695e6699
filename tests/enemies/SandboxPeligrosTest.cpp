// The hazards' sandbox level: both cannons, the chain ball, the two spike droppers and a loose
// falling spike are in place, and after a few seconds the chain swings and the spikes rain.

#include <gtest/gtest.h>

#include <algorithm>

#include "enemies/CadenaBolaDeHierro.hpp"
#include "enemies/Canon.hpp"
#include "enemies/PicoQueCae.hpp"
#include "support/Harness.hpp"

namespace lumbre {
namespace {

template <class T>
int Contar(test::Harness& h) {
    int n = 0;
    std::vector<GameObject*> pendientes = h.engine().Roots();
    while (!pendientes.empty()) {
        GameObject* o = pendientes.back();
        pendientes.pop_back();
        n += static_cast<int>(o->GetComponents<T>().size());
        pendientes.insert(pendientes.end(), o->children().begin(), o->children().end());
    }
    return n;
}

TEST(SandboxPeligros, EveryHazardIsPlacedAndWorking) {
    test::Harness h;
    ASSERT_TRUE(h.LoadScene("SandboxPeligros"));
    EXPECT_EQ(Contar<Canon>(h), 2);
    EXPECT_EQ(Contar<CadenaBolaDeHierro>(h), 1);
    EXPECT_EQ(Contar<PicoQueCae>(h), 2);
    GameObject* cadena = h.engine().Find("BolaDeHierro");
    ASSERT_NE(cadena, nullptr);
    h.engine().setTimeScale(0);  // its start, before any physics step
    h.RunFrames(1);
    EXPECT_EQ(cadena->position().y, 0.0f);  // the chain ball's jump to its start x
    h.engine().setTimeScale(1);

    h.RunSeconds(4);
    EXPECT_GT(cadena->position().y, 4.0f);  // pulled back up by its chain, swinging above the ground
    EXPECT_NE(h.engine().Find("PicoCae"), nullptr);
    const auto& lineas = h.log().lines();
    EXPECT_TRUE(std::none_of(lineas.begin(), lineas.end(),
                             [](const std::string& l) { return l.find("falta") != std::string::npos; }));
}

}  // namespace
}  // namespace lumbre
