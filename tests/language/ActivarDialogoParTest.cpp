// The spot around a conversation: its marker plays while the heroine is near, and the key B
// there switches a finished conversation on again, which then starts from its first sentence.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "language/Conversacion.hpp"

namespace lumbre::test {
namespace {

const std::vector<std::string> kFrases = {"Hola.", "Salta con A."};

/// Walks in and ends the conversation with the key.
void Terminar(Conversacion& c) {
    // The first press cuts the first sentence short and moves to the second; the next one closes
    // the conversation. This count fits the two sentences above, so changing their number means
    // changing the presses.
    c.Llevar(Conversacion::kDentro);
    c.Pulsa(Pulsar::Tecla);
    c.Pulsa(Pulsar::Tecla);
    // A fatal assertion in a helper leaves the helper alone, not the test that called it, so a
    // test that depends on the closed state may want its own check.
    ASSERT_FALSE(c.manager->activoDIalogo);
    // The conversation's area goes off a frame after the closing press, so these frames let it
    // settle before the test goes on.
    c.h.RunFrames(2);
}

TEST(ActivarDialogoPar, TheMarkerPlaysOnlyWhileTheHeroineIsNear) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    ParticleEmitter* marca = c.par->particulas.get();
    ASSERT_NE(marca, nullptr);
    EXPECT_EQ(c.par->dialogomanager.get(), c.manager);
    EXPECT_FALSE(marca->isPlaying());

    // This place is 2.5 to the side of the spot: inside the marker's area but outside the smaller
    // one that opens the panel.
    c.Llevar(Conversacion::kCerca);
    EXPECT_TRUE(marca->isPlaying());
    EXPECT_FALSE(c.PanelVisible());  // near is not yet in the conversation
    c.Llevar(Conversacion::kLejos);
    EXPECT_FALSE(marca->isPlaying());
}

// One kind of press and whether it should switch the conversation on again.
struct Rearme {
    const char* name;
    Pulsar como;
    bool rearma;
};

void PrintTo(const Rearme& r, std::ostream* os) { *os << r.name; }

class ActivarDialogoParRearme : public ::testing::TestWithParam<Rearme> {};

TEST_P(ActivarDialogoParRearme, BAtTheSpotStartsTheFinishedConversationAgain) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    Terminar(c);
    ASSERT_FALSE(c.PanelVisible());

    c.Pulsa(GetParam().como);
    // The heroine has not moved since the end. These frames let the area come back on and notice
    // her standing in it, which opens the panel without walking in again.
    h.RunFrames(3);
    EXPECT_EQ(c.manager->activoDIalogo, GetParam().rearma);
    EXPECT_EQ(c.manager->boxCol->enabled(), GetParam().rearma);
    EXPECT_EQ(c.PanelVisible(), GetParam().rearma);
    if (GetParam().rearma) {
        EXPECT_EQ(c.Nombre(), "Anselmo");
        EXPECT_EQ(c.manager->activeSentence, kFrases[0]);
    }
}

INSTANTIATE_TEST_SUITE_P(Pulsaciones, ActivarDialogoParRearme,
                         ::testing::Values(Rearme{"Key", Pulsar::Tecla, true},
                                           Rearme{"OnScreenButton", Pulsar::Boton, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ActivarDialogoPar, ThePressThatEndsTheConversationDoesNotStartItAgain) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    Terminar(c);
    // She stays in the spot with the key up for a whole second, long enough for a late restart to
    // show.
    h.RunSeconds(1);
    EXPECT_FALSE(c.manager->activoDIalogo);
    EXPECT_FALSE(c.PanelVisible());
}

TEST(ActivarDialogoPar, WhileTheGameIsPausedBSwitchesNothingOn) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    Terminar(c);
    // Time stops after the conversation has ended, because walking in and closing need physics
    // steps that a time scale of 0 would hold back.
    h.engine().setTimeScale(0);
    c.Pulsa(Pulsar::Tecla);
    h.RunFrames(2);
    EXPECT_FALSE(c.manager->activoDIalogo);
}

TEST(ActivarDialogoPar, AwayFromTheSpotBSwitchesNothingOn) {
    Harness h;
    Conversacion c(h, Charla(kFrases));
    Terminar(c);
    c.Llevar(Conversacion::kLejos);
    c.Pulsa(Pulsar::Tecla);
    h.RunFrames(2);
    EXPECT_FALSE(c.manager->activoDIalogo);

    c.Llevar(Conversacion::kDentro);  // its area is off: walking in opens nothing
    EXPECT_FALSE(c.PanelVisible());
}

TEST(ActivarDialogoPar, WithoutAConversationItSaysSo) {
    Harness h;
    TinyLevel nivel(h);
    // The component is added alone, without the template's conversation or particles, so its
    // references stay empty. The log line is compared whole, including the object's name "Rincon".
    ZonaTrigger(h, "Rincon", "Untagged", Conversacion::kLugar, {4, 2},
                [](GameObject& o) { o.AddComponent<ActivarDialogoPar>(); });
    h.RunFrames(2);
    const auto& lines = h.log().lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "ActivarDialogoPar Rincon: no hay ningun DialogoManager que reactivar"),
              lines.end());
    nivel.Llevar(Conversacion::kLugar + Vec3{0, 0.7f, 0});
    h.engine().mutableInput().SetKey(Key::B, true);
    h.RunFrames(3);  // no conversation, no particles: nothing to do, nothing breaks
}

}  // namespace
}  // namespace lumbre::test
