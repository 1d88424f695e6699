// The daily missions: counters capped at their thresholds and stored, read back at start, reset.

#include <gtest/gtest.h>

#include "progression/MisionesDiarias.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// Pointers to members let one loop check all five missions: contador picks the counter, completa
// its flag, clave the settings key and meta the threshold.
struct Mision {
    int MisionesDiarias::*contador;
    bool MisionesDiarias::*completa;
    const char* clave;
    int meta;
};

// The thresholds are repeated here by hand, so a change to one in MisionesDiarias has to be made
// in this table too.
const Mision kMisiones[] = {
    {&MisionesDiarias::numeroDePartidasJugadas, &MisionesDiarias::juegaUnaPartida, "mision1", 3},
    {&MisionesDiarias::numeroDeEnemigosMuertos, &MisionesDiarias::derrota5Enemigos, "mision2", 5},
    {&MisionesDiarias::numeroDePartidasGanadas, &MisionesDiarias::pasaUnNivelCompleto, "mision3", 1},
    {&MisionesDiarias::numeroDeVecesQuePresionaLaRecompensa, &MisionesDiarias::recoge4RecompensasAlDia, "mision4", 3},
    {&MisionesDiarias::numeroDeMonedasGanadas, &MisionesDiarias::gana30MonedasDeOro, "mision5", 30},
};

// Runs no frame, so a caller can still set fields or settings before the start reads them.
MisionesDiarias& Crear(Harness& h) { return h.Create("Misiones").AddComponent<MisionesDiarias>(); }

TEST(MisionesDiarias, EachCounterStopsAtItsThresholdAndIsStored) {
    for (const Mision& m : kMisiones) {
        SCOPED_TRACE(m.clave);
        // Tries zero, one below, exactly at and above the threshold. For "mision5" that is 0, 29,
        // 30 and 37, expected as 0, 29, 30 and 30. Each value gets a new Harness so that no stored
        // counter carries over.
        for (int valor : {0, m.meta - 1, m.meta, m.meta + 7}) {
            Harness h;
            MisionesDiarias& misiones = Crear(h);
            h.RunFrames(1);
            // Written after the first frame, since the start may load a stored value over it.
            misiones.*m.contador = valor;
            h.RunFrames(1);
            const int esperado = std::min(valor, m.meta);
            EXPECT_EQ(misiones.*m.contador, esperado) << valor;
            EXPECT_EQ(misiones.*m.completa, valor >= m.meta) << valor;
            EXPECT_EQ(h.settings().GetInt(m.clave, -1), esperado) << valor;
        }
    }
}

TEST(MisionesDiarias, CoinWorthTenOverTwentyFiveShowsThirty) {
    Harness h;
    MisionesDiarias& misiones = Crear(h);
    h.RunFrames(1);
    misiones.numeroDeMonedasGanadas = 25;
    h.RunFrames(1);
    EXPECT_FALSE(misiones.gana30MonedasDeOro);
    misiones.numeroDeMonedasGanadas += 10;
    // The counter is a plain field and can pass its threshold between frames: 25 + 10 reads 35
    // here, and the next tick brings it down to 30 and sets the flag.
    EXPECT_EQ(misiones.numeroDeMonedasGanadas, 35);
    h.RunFrames(1);
    EXPECT_EQ(misiones.numeroDeMonedasGanadas, 30);
    EXPECT_TRUE(misiones.gana30MonedasDeOro);
    EXPECT_EQ(h.settings().GetInt("mision5", -1), 30);
}

TEST(MisionesDiarias, StartReadsTheStoredCountersAndKeepsItsOwnWhereNoneIsStored) {
    Harness h;
    h.settings().SetInt("mision2", 4);
    h.settings().SetInt("mision5", 12);
    MisionesDiarias& misiones = Crear(h);
    // No "mision1" is stored, so the start must keep this 2 instead of taking 0, and the same
    // frame writes it to the settings.
    misiones.numeroDePartidasJugadas = 2;
    h.RunFrames(1);
    EXPECT_EQ(misiones.numeroDeEnemigosMuertos, 4);
    EXPECT_EQ(misiones.numeroDeMonedasGanadas, 12);
    EXPECT_EQ(misiones.numeroDePartidasJugadas, 2);
    EXPECT_EQ(h.settings().GetInt("mision1", -1), 2);
}

// The flags are worked out from the counters on each tick, so right after the reset they still say
// complete while counters and keys are 0. Code that reads a flag in that gap sees the old state.
TEST(MisionesDiarias, ResetClearsCountersAndKeysAtOnceAndFlagsAtTheNextTick) {
    Harness h;
    MisionesDiarias& misiones = Crear(h);
    h.RunFrames(1);
    for (const Mision& m : kMisiones) misiones.*m.contador = m.meta;
    h.RunFrames(1);
    misiones.ReestablecerLasMisiones();
    for (const Mision& m : kMisiones) {
        EXPECT_EQ(misiones.*m.contador, 0) << m.clave;
        EXPECT_EQ(h.settings().GetInt(m.clave, -1), 0) << m.clave;
        EXPECT_TRUE(misiones.*m.completa) << m.clave;
    }
    h.RunFrames(1);
    for (const Mision& m : kMisiones) EXPECT_FALSE(misiones.*m.completa) << m.clave;
}

// No frame runs after the three calls, so each counter has to rise inside the call itself.
TEST(MisionesDiarias, RaisingOperationsAndTheChestLine) {
    Harness h;
    MisionesDiarias& misiones = Crear(h);
    h.RunFrames(1);
    misiones.ContadorDeVecesQueJuegaUnaPartida();
    misiones.ContadorDeVecesQueGanaUnaPartida();
    misiones.ContadorDeVecesRecompensa();
    EXPECT_EQ(misiones.numeroDePartidasJugadas, 1);
    EXPECT_EQ(misiones.numeroDePartidasGanadas, 1);
    EXPECT_EQ(misiones.numeroDeVecesQuePresionaLaRecompensa, 1);
    EXPECT_TRUE(h.log().Contains("Subio el coso del cofre en una unidad "));
}

// The first object keeps the shared slot while it lives; a second one does not replace it, unlike
// MarcosManager, where the latest wins.
TEST(MisionesDiarias, TheFirstLiveOneIsPublished) {
    Harness h;
    MisionesDiarias& primera = Crear(h);
    GameObject& otra = h.Create("Otra");
    otra.AddComponent<MisionesDiarias>();
    EXPECT_EQ(MisionesDiarias::sharedInstance.get(), &primera);
    h.engine().Destroy(primera.gameObject());
    h.RunFrames(1);
    // Empty although the second object is still alive: it is not promoted when the first goes. The
    // slot is filled again when a new object is created.
    EXPECT_FALSE(MisionesDiarias::sharedInstance);
    MisionesDiarias& tercera = Crear(h);
    EXPECT_EQ(MisionesDiarias::sharedInstance.get(), &tercera);
}

}  // namespace
}  // namespace lumbre::test
