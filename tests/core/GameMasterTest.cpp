// The level master: health and its bar, the HUD, pause, game over, the music fade into the second
// song and the end-of-level sequence.

#include "core/GameMaster.hpp"

#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>

#include <gtest/gtest.h>

#include "core/NivelDePrueba.hpp"
#include "persistence/DataSave.hpp"

namespace lumbre {
namespace {

using test::Harness;
using test::NivelDePrueba;

// Runs the level master in a test level with the heroine standing on the ground, and checks what
// it does to health, lives, screens, time scale and music. Tests act by calling the master, by
// changing the record or the heroine's hearts, or through the input, then run frames and read the
// scene back. Health changes show at once, while the counters, the game-over screen and the timed
// sequences follow as frames run. The timed checks look just before and just after each moment, so
// the order and length of the runs matter.
class NivelConJugador : public ::testing::Test {
protected:
    void SetUp() override {
        nivel.emplace(h);
        player = &nivel->CrearJugador();
        h.RunFrames(1);
        ASSERT_TRUE(nivel->CorrerHasta([&] { return nivel->EnElSuelo(); }, 3.0));
        master = nivel->master;
    }
    // The bar shows health as its horizontal scale: 1 is full, 0 is empty.
    float Barra() const { return nivel->barra->gameObject().localScale().x; }

    Harness h;
    // Optional because the level needs the harness and is built only in SetUp. Being declared
    // after the harness, it is destroyed before it.
    std::optional<NivelDePrueba> nivel;
    PlayerController* player = nullptr;
    GameMaster* master = nullptr;
};

TEST_F(NivelConJugador, StartsWithFullHealthAndTheEndScreensHidden) {
    EXPECT_EQ(GameMaster::sharedInstance.get(), master);
    EXPECT_EQ(master->hp, master->maxHp);
    EXPECT_FALSE(nivel->pausa->gameObject().activeSelf());
    EXPECT_FALSE(nivel->panelPausa->gameObject().activeSelf());
    EXPECT_FALSE(nivel->finalDeNivel->activeSelf());
    EXPECT_FALSE(nivel->nivelCompletado->gameObject().activeSelf());
    EXPECT_FALSE(nivel->presione->gameObject().activeSelf());
    EXPECT_FALSE(nivel->siguiente->interactable);
}

// A sequence of health changes starting from full health, with the health and fate expected at the
// end.
struct CasoDeSalud {
    const char* name;
    std::vector<float> cambios;  // negative = a hit, positive = a potion
    float hp;
    bool muere;
};

void PrintTo(const CasoDeSalud& c, std::ostream* os) {
    *os << c.name << ":";
    for (float cambio : c.cambios) *os << " " << (cambio < 0 ? "hit " : "potion ") << (cambio < 0 ? -cambio : cambio);
    *os << ", health " << c.hp << (c.muere ? ", dies" : "");
}

class Salud : public ::testing::TestWithParam<CasoDeSalud> {};

// No frame runs between the changes and the checks, so health, the bar, the death and the lost
// life must all be settled inside the calls themselves.
TEST_P(Salud, HitsAndPotionsStayWithinFullHealthAndTheBarFollows) {
    Harness h;
    NivelDePrueba nivel(h);
    PlayerController& player = nivel.CrearJugador();
    h.RunFrames(1);
    for (float c : GetParam().cambios) {
        if (c < 0)
            nivel.master->ObtenerDano(-c);
        else
            nivel.master->RecuperacionPuntosDeSalud(c);
    }
    EXPECT_FLOAT_EQ(nivel.master->hp, GetParam().hp);
    EXPECT_FLOAT_EQ(nivel.barra->gameObject().localScale().x, GetParam().hp);
    // Only the width follows health; the height stays.
    EXPECT_FLOAT_EQ(nivel.barra->gameObject().localScale().y, 1.0f);
    EXPECT_EQ(player.muerto, GetParam().muere);
    EXPECT_EQ(nivel.registro->numeroDeVIdas, GetParam().muere ? 2 : 3);
}

// Starting from 1: a hit of 0.75 and a potion of 0.5 leave 0.75, while a hit of 0.25 and the same
// potion would make 1.25 and stop at 1.
INSTANTIATE_TEST_SUITE_P(GameMaster, Salud,
                         ::testing::Values(CasoDeSalud{"OneHit", {-0.25f}, 0.75f, false},
                                           CasoDeSalud{"FourHitsKill", {-0.25f, -0.25f, -0.25f, -0.25f}, 0.0f, true},
                                           CasoDeSalud{"HugeHitStopsAtZero", {-5.0f}, 0.0f, true},
                                           CasoDeSalud{"PotionAfterAHit", {-0.75f, 0.5f}, 0.75f, false},
                                           CasoDeSalud{"PotionStopsAtFull", {-0.25f, 0.5f}, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NivelConJugador, AfterADeathHealthIsFullAgainInTwoSeconds) {
    master->ObtenerDano(1);
    EXPECT_EQ(Barra(), 0.0f);
    // Brackets the two seconds: still zero at 1.9, full again at 2.05.
    h.RunSeconds(1.9);
    EXPECT_EQ(master->hp, 0.0f);
    h.RunSeconds(0.15);
    EXPECT_EQ(master->hp, master->maxHp);
    EXPECT_EQ(Barra(), 1.0f);
    EXPECT_FALSE(player->muerto);
}

TEST_F(NivelConJugador, TheHudMirrorsHeartsLivesAndCoinsEveryFrame) {
    player->numeroDeCorazones = 3;
    nivel->registro->numeroDeVIdas = 4;
    nivel->registro->dineroDelJuego = 250;
    // The texts are refreshed by the frame, not by the change of the values, so one has to run
    // first.
    h.RunFrames(1);
    EXPECT_EQ(nivel->corazones->text, "3/5");
    EXPECT_EQ(nivel->vidas->text, "4");
    EXPECT_EQ(nivel->dinero->text, "250");
}

TEST_F(NivelConJugador, ADeathAtZeroLivesIsSavedAsZero) {
    nivel->registro->numeroDeVIdas = 0;
    // With no lives left the count must stay at 0 instead of going to -1, in the record and in the
    // file.
    master->ObtenerDano(5);
    EXPECT_EQ(nivel->registro->numeroDeVIdas, 0);
    // Read before another frame runs, so the save must be complete when the hit returns.
    std::ifstream f(nivel->guardado->filePath, std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    DataSave guardado;
    std::string error;
    ASSERT_TRUE(ReadDataSave(bytes, guardado, error)) << error;
    EXPECT_EQ(guardado.numeroDeVIdas, 0);
    h.RunFrames(2);
    EXPECT_EQ(nivel->vidas->text, "0");
}

// Spikes under a dead heroine keep hitting her for the two seconds before she comes back.
TEST_F(NivelConJugador, HitsWhileDeadCostNoMoreLives) {
    const int vidas = nivel->registro->numeroDeVIdas;
    master->ObtenerDano(master->maxHp);
    ASSERT_TRUE(player->muerto);
    EXPECT_EQ(nivel->registro->numeroDeVIdas, vidas - 1);
    // One hit per frame for half of the wait. The hits must neither take lives nor put off her
    // return, which is due by the end of the 1.5 seconds below.
    for (int i = 0; i < 60; ++i) {
        master->ObtenerDano(1);
        h.RunFrames(1);
    }
    EXPECT_EQ(nivel->registro->numeroDeVIdas, vidas - 1);
    h.RunSeconds(1.5);
    EXPECT_FALSE(player->muerto);
    EXPECT_EQ(master->hp, master->maxHp);
}

TEST_F(NivelConJugador, PausingStopsTheGameUnderneathAndPausingAgainResumes) {
    // The axis is held through the whole test, so standing still proves the pause and moving
    // afterwards proves the resume.
    nivel->Eje(1);
    master->PausaElJuego();
    EXPECT_TRUE(master->activo);
    EXPECT_EQ(h.engine().time().timeScale, 0.0f);
    EXPECT_TRUE(nivel->pausa->gameObject().activeSelf());
    EXPECT_TRUE(nivel->panelPausa->gameObject().activeSelf());
    const Vec3 antes = nivel->Posicion();
    nivel->registro->dineroDelJuego = 40;
    // Frames still run here, but with a time scale of 0 the game does not advance.
    h.RunSeconds(0.5);
    EXPECT_EQ(nivel->Posicion(), antes);
    EXPECT_EQ(nivel->dinero->text, "40") << "the counters stay up to date while paused";

    master->PausaElJuego();
    EXPECT_FALSE(master->activo);
    EXPECT_EQ(h.engine().time().timeScale, 1.0f);
    EXPECT_FALSE(nivel->pausa->gameObject().activeSelf());
    EXPECT_FALSE(nivel->panelPausa->gameObject().activeSelf());
    h.RunSeconds(0.5);
    EXPECT_GT(nivel->Posicion().x, antes.x);
}

// Esc, P and a gamepad's Start feed one pause button, which toggles; losing the window's focus or
// a gamepad only ever pauses.
TEST_F(NivelConJugador, ThePauseButtonTogglesAndAnInterruptionOnlyPauses) {
    // A press and its release each get a frame, so that the next call is seen as a new press and
    // not as a button still held.
    Input& input = h.engine().mutableInput();
    const auto pulsarPausa = [&] {
        input.SetButton("Pausa_Button", "test", true);
        h.RunFrames(1);
        input.SetButton("Pausa_Button", "test", false);
        h.RunFrames(1);
    };
    pulsarPausa();
    EXPECT_TRUE(master->activo);
    EXPECT_TRUE(nivel->panelPausa->gameObject().activeSelf());
    EXPECT_EQ(h.engine().time().timeScale, 0.0f);
    // Already paused, so an interruption treated as a toggle would wrongly resume here.
    input.ReportInterruption();
    h.RunFrames(1);
    EXPECT_TRUE(master->activo) << "an interruption never resumes";
    pulsarPausa();
    EXPECT_FALSE(master->activo);
    EXPECT_EQ(h.engine().time().timeScale, 1.0f);

    nivel->Eje(1);
    input.ReportInterruption();
    h.RunFrames(1);
    EXPECT_TRUE(master->activo) << "focus loss pauses";
    // The axis is held, so an unchanged position shows that the interruption really stops play.
    const Vec3 antes = nivel->Posicion();
    h.RunSeconds(0.5);
    EXPECT_EQ(nivel->Posicion(), antes);
}

// A jump pressed on the pause screen is not carried out when play resumes.
TEST_F(NivelConJugador, AJumpPressedWhilePausedIsNotCarriedOut) {
    master->PausaElJuego();
    // Pressed and released within the pause, with frames run before resuming, so a remembered
    // press would show as upward speed.
    nivel->Saltar();
    nivel->SoltarSalto();
    h.RunFrames(2);
    master->PausaElJuego();
    h.RunSeconds(0.2);
    EXPECT_LT(std::abs(nivel->Velocidad().y), 0.1f);
    EXPECT_TRUE(player->grounded);
}

TEST_F(NivelConJugador, TheGameOverScreenShowsExactlyWhileNoLivesAreLeftAndPlayStandsStillUnderIt) {
    nivel->registro->numeroDeVIdas = 0;
    h.RunFrames(1);
    EXPECT_TRUE(nivel->gameOver->activeSelf());
    // Position is compared with the axis held and a jump pressed, so both directions would show
    // play leaking through.
    const Vec3 antes = nivel->Posicion();
    nivel->Eje(1);
    nivel->Saltar();
    h.RunSeconds(0.3);
    EXPECT_NEAR(nivel->Posicion().x, antes.x, 1e-4f) << "play stands still underneath";
    EXPECT_NEAR(nivel->Posicion().y, antes.y, 1e-4f);
    master->PausaElJuego();
    EXPECT_FALSE(master->activo) << "the game-over screen is not paused over";
    // Giving lives back is enough: the next frame hides the screen, and the axis still held
    // carries her on.
    nivel->registro->numeroDeVIdas = 3;
    h.RunFrames(1);
    EXPECT_FALSE(nivel->gameOver->activeSelf());
    h.RunSeconds(0.3);
    EXPECT_GT(nivel->Posicion().x, antes.x + 0.5f) << "play goes on once lives are back";
}

TEST_F(NivelConJugador, FiveHeartsFadeTheMusicOverEightSecondsIntoTheSecondSong) {
    EXPECT_FALSE(nivel->segundaCancion->enabled());
    player->numeroDeCorazones = 5;
    // Half of the eight seconds brings both volume and pitch from 1 to 0.5.
    h.RunSeconds(4.0);
    EXPECT_NEAR(nivel->musica->volume(), 0.5f, 0.01f);
    EXPECT_NEAR(nivel->musica->pitch(), 0.5f, 0.01f);
    EXPECT_FALSE(nivel->segundaCancion->enabled());

    master->PausaElJuego();
    // These two seconds must not count towards the eight.
    h.RunSeconds(2.0);
    EXPECT_NEAR(nivel->musica->volume(), 0.5f, 0.01f) << "no fade while paused";
    master->PausaElJuego();

    // Unpaused time reaches 7.9 seconds here and 8.05 after the next run, so the second song must
    // begin in between, once the first is at exactly 0.
    h.RunSeconds(3.9);
    EXPECT_FALSE(nivel->segundaCancion->enabled());
    h.RunSeconds(0.15);
    EXPECT_EQ(nivel->musica->volume(), 0.0f);
    EXPECT_TRUE(nivel->segundaCancion->enabled());
    EXPECT_TRUE(nivel->segundaCancion->isPlaying());
}

// The fade asks for a count equal to five, not at least five, so both neighbours must leave the
// music alone.
TEST(GameMaster, OnlyExactlyFiveHeartsFadeTheMusic) {
    for (int corazones : {4, 6}) {
        Harness h;
        NivelDePrueba nivel(h);
        nivel.CrearJugador().numeroDeCorazones = corazones;
        h.RunSeconds(3.0);
        EXPECT_EQ(nivel.musica->volume(), 1.0f) << corazones;
        EXPECT_EQ(nivel.musica->pitch(), 1.0f) << corazones;
    }
}

// The runs add up to 5.95 and 6.05, then 7.95 and 8.05, then 11.95 and 12.05 seconds, one check on
// each side of every moment. Changing one run shifts all the later ones.
TEST_F(NivelConJugador, TheEndOfLevelShowsItsScreensAt6And8And12SecondsThenBlinks) {
    master->FinalDeNivel();
    h.RunSeconds(5.95);
    EXPECT_FALSE(nivel->finalDeNivel->activeSelf());
    h.RunSeconds(0.1);
    EXPECT_TRUE(nivel->finalDeNivel->activeSelf());
    // The reward sound comes with the first screen.
    EXPECT_TRUE(nivel->recompensa->isPlaying());
    EXPECT_FALSE(nivel->nivelCompletado->gameObject().activeSelf());

    h.RunSeconds(1.9);
    EXPECT_FALSE(nivel->nivelCompletado->gameObject().activeSelf());
    h.RunSeconds(0.1);
    EXPECT_TRUE(nivel->nivelCompletado->gameObject().activeSelf());
    EXPECT_FALSE(nivel->presione->gameObject().activeSelf());

    h.RunSeconds(3.9);
    EXPECT_FALSE(nivel->presione->gameObject().activeSelf());
    h.RunSeconds(0.1);
    EXPECT_TRUE(nivel->presione->gameObject().activeSelf());
    // The button becomes usable shortly after the label shows, not with it, hence the two extra
    // frames.
    h.RunFrames(2);
    EXPECT_TRUE(nivel->siguiente->interactable);
    EXPECT_EQ(nivel->presione->color.a, 1.0f);
    // The label's alpha switches between 1 and 0 once a second, so two seconds make a full blink.
    h.RunSeconds(1.0);
    EXPECT_EQ(nivel->presione->color.a, 0.0f);
    h.RunSeconds(1.0);
    EXPECT_EQ(nivel->presione->color.a, 1.0f);

    nivel->presione->gameObject().SetActive(false);
    // Blinking on for two seconds would bring the alpha back to 1. Finding 0 shows that it changed
    // once more and then stopped.
    h.RunSeconds(2.0);
    EXPECT_EQ(nivel->presione->color.a, 0.0f) << "a hidden label ends the blinking";
}

}  // namespace
}  // namespace lumbre
