// The pushable box: the keyboard key B, while the player stands in the box's area, shoves it
// away from the player once per press, whatever the frame rate; "B_Button" does not.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "core/TinyLevel.hpp"
#include "level/MoverCaja.hpp"

namespace lumbre::test {
namespace {

// Each test places a box at x 8, puts the player beside it or leaves her away, sends a press and
// lets a second pass. Two signs are then read: how often the box's line stands in the log, and how
// far the box has moved along x. The log tells one accepted press from two, while the distance
// shows the direction and size of the shove.
constexpr Vec3 kCaja{8, 0.5f, 0};
constexpr const char* kLinea = "Està pulsando el boton B";

GameObject& PonerCaja(Harness& h) {
    return Armar(h, "Caja", kCaja, [](GameObject& o) {
        auto& body = o.AddComponent<Body>();
        // The drag brakes the box after a shove, which helps keep the distance after one second
        // within the limits the tests expect.
        body.linearDrag = 3;
        o.AddComponent<BoxCollider>();
        // The first box is the solid body and this second one is only the area that senses the
        // player. It is 2.4 wide around x 8, so it reaches from 6.8 to 9.2 and takes in the
        // players placed at 7 and 9.
        auto& zona = o.AddComponent<BoxCollider>();
        zona.isTrigger = true;
        zona.size = {2.4f, 1.4f};
        zona.offset = {0, 0.2f};
        o.AddComponent<MoverCaja>();
    });
}

// Only lines equal to the whole text are counted, so other log output does not disturb the result.
long Lineas(Harness& h) { return std::count(h.log().lines().begin(), h.log().lines().end(), kLinea); }

void PulsarB(Harness& h, double frameSeconds) {
    Input& input = h.engine().mutableInput();
    input.SetKey(Key::B, true);
    h.RunFrames(1, frameSeconds);
    input.SetKey(Key::B, false);
    h.RunFrames(1, frameSeconds);
}

struct Empuje {
    const char* name;
    float ladoDelJugador;  // the player's x beside the box
    double frameSeconds;
};

void PrintTo(const Empuje& e, std::ostream* os) {
    *os << "player at x " << e.ladoDelJugador << ", frames of " << e.frameSeconds << " s";
}

class MoverCajaEmpuje : public ::testing::TestWithParam<Empuje> {};

TEST_P(MoverCajaEmpuje, EveryPressShovesTheBoxAwayFromThePlayerOnce) {
    const Empuje e = GetParam();
    Harness h;
    TinyLevel nivel(h);
    GameObject& caja = PonerCaja(h);
    h.RunSeconds(0.5);
    nivel.Llevar({e.ladoDelJugador, 0.7f, 0});
    h.RunSeconds(0.2);
    // The start is read after the player has arrived and settled, so that only movement after this
    // point is measured.
    const float antes = caja.position().x;

    // Frames shorter than a physics step often run none; longer ones may run two.
    for (int i = 0; i < 20; ++i) h.RunFrames(1, e.frameSeconds);
    PulsarB(h, e.frameSeconds);
    EXPECT_EQ(Lineas(h), 1);
    h.RunSeconds(1.0);
    // The sign turns "away from the player" into a positive distance: with her at 9 it is -1, so a
    // box pushed from 8 to 7 counts as +1.
    const float lado = kCaja.x > e.ladoDelJugador ? 1.0f : -1.0f;
    EXPECT_GT((caja.position().x - antes) * lado, 0.5f);
    EXPECT_LT((caja.position().x - antes) * lado, 1.5f);  // one shove, not two
}

INSTANTIATE_TEST_SUITE_P(Sides, MoverCajaEmpuje,
                         ::testing::Values(Empuje{"FromTheLeft", 7.0f, 1.0 / 60}, Empuje{"FromTheRight", 9.0f, 1.0 / 60},
                                           Empuje{"FastFrames", 7.0f, 1.0 / 240}, Empuje{"SlowFrames", 7.0f, 1.0 / 30}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(MoverCaja, TheVirtualButtonAndPressesAwayFromTheBoxPushNothing) {
    Harness h;
    TinyLevel nivel(h);
    GameObject& caja = PonerCaja(h);
    h.RunSeconds(0.5);
    // This press and the button below share the final check, so neither may add a line or move the
    // box.
    PulsarB(h, Harness::kFrameSeconds);  // the player is far away

    nivel.Llevar({7, 0.7f, 0});
    h.RunSeconds(0.2);
    Input& input = h.engine().mutableInput();
    input.SetButton("B_Button", "test", true);
    h.RunFrames(2);
    input.SetButton("B_Button", "test", false);
    h.RunSeconds(1.0);
    EXPECT_EQ(Lineas(h), 0);
    EXPECT_NEAR(caja.position().x, kCaja.x, 0.01f);
}

// The key goes down and up entirely while time stands still. The second that runs afterwards shows
// that the press was dropped and not saved up for the end of the pause.
TEST(MoverCaja, NoShoveWhilePaused) {
    Harness h;
    TinyLevel nivel(h);
    GameObject& caja = PonerCaja(h);
    h.RunSeconds(0.5);
    nivel.Llevar({7, 0.7f, 0});
    h.RunSeconds(0.2);
    h.engine().setTimeScale(0);
    PulsarB(h, Harness::kFrameSeconds);
    h.engine().setTimeScale(1);
    h.RunSeconds(1.0);
    EXPECT_EQ(Lineas(h), 0);
    EXPECT_NEAR(caja.position().x, kCaja.x, 0.01f);
}

}  // namespace
}  // namespace lumbre::test
