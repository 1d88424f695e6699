// The reward frames: the hit kind plays the frame's hit animation, the other kinds only log.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/TinyLevel.hpp"
#include "progression/MarcosManager.hpp"

namespace lumbre::test {
namespace {

// golpe is the expected value of the "Golpe" parameter after the call, and linea the exact text
// expected in the log.
struct Accion {
    const char* name;
    int tipo;
    bool golpe;
    const char* linea;  // nullptr = nothing logged
};

void PrintTo(const Accion& a, std::ostream* os) { *os << a.name << ": AccionMarco(" << a.tipo << ")"; }

class AccionMarco : public ::testing::TestWithParam<Accion> {};

TEST_P(AccionMarco, PlaysTheHitOrLogs) {
    const Accion& p = GetParam();
    Harness h;
    GameObject& o = h.Create("Marco");
    auto& anim = o.AddComponent<Animator>();
    anim.controller = ParametrosDeAnimacion({"Golpe"});
    auto& marco = o.AddComponent<MarcosManager>();
    h.RunFrames(1);
    // Drops whatever was logged while starting, so the comparison below covers the call alone.
    h.log().Clear();

    marco.AccionMarco(p.tipo);
    EXPECT_EQ(anim.GetBool("Golpe"), p.golpe);
    if (p.linea) {
        // Compares the whole log, so a second line would fail the test as well as a wrong one.
        EXPECT_EQ(h.log().lines(), std::vector<std::string>{p.linea});
    } else {
        EXPECT_TRUE(h.log().lines().empty());
    }
}

// Kinds 3 and -1 lie on either side of the known range 0 to 2 and must be ignored without
// animation or log line.
INSTANTIATE_TEST_SUITE_P(
    Tipos, AccionMarco,
    ::testing::Values(Accion{"HitFrame", 0, true, nullptr},
                      Accion{"CoinFrame", 1, false, "esta usando el caso MarcoMonedaDelJuego"},
                      Accion{"RewardFrame", 2, false, "Epaaaaa ganamos una recompensa!!!!!!!!!!!!!!!!"},
                      Accion{"UnknownKind", 3, false, nullptr}, Accion{"NegativeKind", -1, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MarcosManager, TheLastFrameToWakeIsRegistered) {
    Harness h;
    h.Create("Primero").AddComponent<MarcosManager>();
    auto& segundo = h.Create("Segundo").AddComponent<MarcosManager>();
    // Both objects are alive and no frame has run: registration happens on waking, and a later
    // frame replaces the earlier one.
    EXPECT_EQ(MarcosManager::sharedInstance.get(), &segundo);
}

TEST(MarcosManager, AFrameShownByTheSamePressPlaysItsHit) {
    Harness h;
    GameObject& o = h.Create("Marco");
    // Deactivated before the components are added, so the frame that runs next does not start
    // them. The hit must therefore work without anything prepared by the start.
    o.SetActive(false);
    o.AddComponent<Animator>().controller = ParametrosDeAnimacion({"Golpe"});
    o.AddComponent<MarcosManager>();
    h.RunFrames(1);
    o.SetActive(true);  // shown and hit before its start
    o.GetComponent<MarcosManager>()->AccionMarco(0);
    EXPECT_TRUE(o.GetComponent<Animator>()->GetBool("Golpe"));
}

}  // namespace
}  // namespace lumbre::test
