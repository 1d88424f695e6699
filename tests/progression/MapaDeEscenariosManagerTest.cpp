// The map's labels follow the progress record on every frame tick.

#include <gtest/gtest.h>

#include "core/ObjetosNoDestruibles.hpp"
#include "platform/Ui.hpp"
#include "progression/MapaDeEscenariosManager.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// The labels are read after a frame has run, since that is when the text is refreshed. A fresh
// record shows 0 coins and 3 lives; adding 40 and 1 gives "40" and "4" on the next frame, with no
// call to the map object.
TEST(MapaDeEscenariosManager, LabelsFollowTheRecord) {
    Harness h;
    auto& record = h.Create("Registro").AddComponent<ObjetosNoDestruibles>();
    auto& monedas = h.Create("Monedas").AddComponent<Label>();
    auto& vidas = h.Create("Vidas").AddComponent<Label>();
    auto& mapa = h.Create("Mapa").AddComponent<MapaDeEscenariosManager>();
    mapa.dineroDelJuegoActual.reset(&monedas);
    mapa.numeroDeVidasActual.reset(&vidas);
    h.RunFrames(1);
    EXPECT_EQ(monedas.text, "0");
    EXPECT_EQ(vidas.text, "3");
    record.dineroDelJuego += 40;
    record.numeroDeVIdas += 1;
    h.RunFrames(1);
    EXPECT_EQ(monedas.text, "40");
    EXPECT_EQ(vidas.text, "4");
}

}  // namespace
}  // namespace lumbre::test
