// The reward chest on the fake wall clock: the lock after an opening, the countdown text, the
// wait kept across restarts in the settings store, and the openings counted for mission 4.

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "core/TinyLevel.hpp"
#include "language/IdiomaManager.hpp"
#include "platform/Ui.hpp"
#include "progression/MisionesDiarias.hpp"
#include "progression/TimeManager.hpp"

namespace lumbre::test {
namespace {

// The store holds the time of the last opening under this key, as decimal ticks, although the
// key's name speaks of the next reward.
constexpr const char* kClave = "SiguienteRecompensaAbierta";
constexpr const char* kListo = "¡Recompensa Lista!";
constexpr const char* kFalta = "Siguiente Recompensa: \n";
// The product is 10,800,000, below 2^24, so a float holds it exactly and the expected countdowns
// need no tolerance.
constexpr float kTresHorasMs = 3 * 3600 * 1000;
const DateTime kAhora{2026, 6, 15, 14, 0, 0};

std::string Ticks(const DateTime& t) { return std::to_string(t.Ticks()); }

/// The chest as the map carries it: button, animation and a child label, its button not
/// interactable in the scene (unless asked) so that the first tick decides.
struct Cofre {
    // Button and manager are added inside the callback given to Armar, the label only afterwards,
    // as a child of the finished object. The three pointers refer to components that live in the
    // harness's engine, so they must not be used once the object has been destroyed.
    Cofre(Harness& h, float esperaMs, bool interactableEnEscena = false) {
        GameObject& o = Armar(h, "Cofre", {}, [&](GameObject& c) {
            c.AddComponent<Animator>().controller = ParametrosDeAnimacion({"CofreAbierto"});
            boton = &c.AddComponent<Button>();
            boton->interactable = interactableEnEscena;
            cofre = &c.AddComponent<TimeManager>();
            cofre->tiempoEsperaEsDe = esperaMs;
        });
        texto = &h.Create("TextoCofre", {}, &o).AddComponent<Label>();
        texto->text = "texto de la escena";
    }
    bool Abierto() const { return cofre->anim->GetBool("CofreAbierto"); }

    TimeManager* cofre = nullptr;
    Button* boton = nullptr;
    Label* texto = nullptr;
};

/// One frame tick with the wall clock at `t` exactly.
void TickA(Harness& h, const DateTime& t) {
    // The frame has zero length because RunFrames moves the clock before the engine ticks. With
    // the usual 1/60 s, a tick meant for 5 s would come at about 5.017 s, and the case with
    // exactly no time left would already find the chest unlocked.
    h.clock().Set(t);
    h.RunFrames(1, 0.0);
}

void Quitar(Harness& h, const char* nombre) {
    // The result of Find is dereferenced unchecked, so an active object of that name must exist.
    // The frame that follows has zero length and leaves the clock where it was.
    h.engine().Destroy(*h.engine().Find(nombre));
    h.RunFrames(1, 0.0);
}

TEST(TimeManager, NeverOpenedTheFirstTickMakesTheChestReady) {
    Harness h;
    h.clock().Set(kAhora);
    Cofre c(h, kTresHorasMs);
    TickA(h, kAhora);
    EXPECT_EQ(c.cofre->siguienteRecompensaAbierta, 0u);
    EXPECT_TRUE(c.boton->interactable);
    EXPECT_EQ(c.texto->text, kListo);
    EXPECT_EQ(TimeManager::sharedInstance.get(), c.cofre);
}

TEST(TimeManager, OpeningAnimatesCountsStoresTheTimeAndLocks) {
    Harness h;
    h.clock().Set(kAhora);
    auto& misiones = h.Create("Misiones").AddComponent<MisionesDiarias>();
    Cofre c(h, kTresHorasMs);
    TickA(h, kAhora);

    c.cofre->RecompensaClick();
    EXPECT_TRUE(c.Abierto());
    EXPECT_EQ(c.cofre->siguienteRecompensaAbierta, static_cast<std::uint64_t>(kAhora.Ticks()));
    EXPECT_EQ(h.settings().GetString(kClave, ""), Ticks(kAhora));
    EXPECT_FALSE(c.boton->interactable);
    EXPECT_EQ(misiones.numeroDeVecesQuePresionaLaRecompensa, 1);
    EXPECT_TRUE(h.log().Contains("Subio el coso del cofre en una unidad "));

    // One second into the wait 10,799,000 ms are left, which is 2 h 59 min 59 s.
    TickA(h, kAhora.AddSeconds(1));
    EXPECT_EQ(c.texto->text, std::string(kFalta) + "2 : 59 : 59");
    // The default of -1 tells a missing key from a stored 0.
    EXPECT_EQ(h.settings().GetInt("mision4", -1), 1);
}

TEST(TimeManager, AFiveSecondWaitCountsDownAndEndsJustAfterZero) {
    Harness h;
    h.clock().Set(kAhora);
    Cofre c(h, 5000);
    TickA(h, kAhora);
    c.cofre->RecompensaClick();

    TickA(h, kAhora);
    EXPECT_EQ(c.texto->text, std::string(kFalta) + "0 : 00 : 05");
    // 2.6 s are left and the seconds go to the nearest whole one, so the label reads 03 where
    // truncation would give 02.
    TickA(h, kAhora.AddSeconds(2.4));
    EXPECT_EQ(c.texto->text, std::string(kFalta) + "0 : 00 : 03");
    TickA(h, kAhora.AddSeconds(5));  // exactly no time left: still locked
    EXPECT_EQ(c.texto->text, std::string(kFalta) + "0 : 00 : 00");
    EXPECT_FALSE(c.boton->interactable);
    // One millisecond beyond the wait is enough: the lock ends when the time left drops below
    // zero, not when it reaches zero.
    TickA(h, kAhora.AddSeconds(5.001));
    EXPECT_TRUE(c.boton->interactable);
    EXPECT_EQ(c.texto->text, kListo);
}

struct Cuenta {
    const char* name;
    std::int64_t transcurridosMs;  // since the opening, of a three-hour wait
    const char* reloj;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Cuenta; otherwise a failing case is printed as raw bytes.
void PrintTo(const Cuenta& c, std::ostream* os) {
    *os << c.name << ": " << c.transcurridosMs << " ms after the opening reads " << c.reloj;
}

class CuentaAtras : public ::testing::TestWithParam<Cuenta> {};

TEST_P(CuentaAtras, ShowsHoursMinutesAndRoundedSeconds) {
    const Cuenta& p = GetParam();
    Harness h;
    // The opening is written straight into the store before the chest exists, as if an earlier run
    // had made it. Moving the opening back, not the clock forward, lets each case tick at kAhora.
    h.settings().SetString(kClave, std::to_string(kAhora.Ticks() - p.transcurridosMs * DateTime::kTicksPerMillisecond));
    Cofre c(h, kTresHorasMs);
    TickA(h, kAhora);
    EXPECT_FALSE(c.boton->interactable);
    EXPECT_EQ(c.texto->text, std::string(kFalta) + p.reloj);
}

// Each text follows from 10,800,000 ms less the time gone by. 3,291,000 leaves 7,509 s, or 2 h 5
// min 9 s. 10,740,400 leaves 59.6 s, which has to become 60 before the split into minutes, or the
// seconds field would read 60. 10,789,500 leaves 10.5 s and expects 11; rounding ties to even
// would give 10.
INSTANTIATE_TEST_SUITE_P(
    TresHoras, CuentaAtras,
    ::testing::Values(Cuenta{"JustOpened", 0, "3 : 00 : 00"}, Cuenta{"NoLeadingZeroOnHours", 3'291'000, "2 : 05 : 09"},
                      Cuenta{"OneHourAndFourTenthsOfASecond", 7'199'600, "1 : 00 : 00"},
                      Cuenta{"RemainderOf59_6CarriesIntoTheMinute", 10'740'400, "0 : 01 : 00"},
                      Cuenta{"RemainderOf59_6CarriesIntoTheHour", 3'600'400, "2 : 00 : 00"},
                      Cuenta{"HalfASecondRoundsUp", 10'789'500, "0 : 00 : 11"},
                      Cuenta{"ExactlyNothingLeft", 10'800'000, "0 : 00 : 00"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TimeManager, TheWaitGoesOnAcrossARestartAndEndsWhileClosed) {
    Harness h;
    h.clock().Set(kAhora);
    {
        Cofre c(h, kTresHorasMs);
        TickA(h, kAhora);
        c.cofre->RecompensaClick();
        // Removing the chest stands for closing the game: the component goes, while the settings
        // belong to the harness and stay for the next chest.
        Quitar(h, "Cofre");
    }
    {
        h.clock().Set(kAhora.AddSeconds(3600));
        Cofre c(h, kTresHorasMs, true);  // the start locks it whatever the scene says
        TickA(h, kAhora.AddSeconds(3600));
        EXPECT_FALSE(c.boton->interactable);
        EXPECT_EQ(c.texto->text, std::string(kFalta) + "2 : 00 : 00");
        // This is a new component that was never clicked, so the value can only have come from the
        // store.
        EXPECT_EQ(c.cofre->siguienteRecompensaAbierta, static_cast<std::uint64_t>(kAhora.Ticks()));
        Quitar(h, "Cofre");
    }
    const DateTime despues = kAhora.AddSeconds(3 * 3600 + 1);
    h.clock().Set(despues);
    Cofre c(h, kTresHorasMs);
    TickA(h, despues);
    EXPECT_TRUE(c.boton->interactable);
    EXPECT_EQ(c.texto->text, kListo);
    // Becoming ready leaves the stored opening in place; here it is still the one from 14:00:00.
    EXPECT_EQ(h.settings().GetString(kClave, ""), Ticks(kAhora));
}

struct Guardado {
    const char* name;
    const char* texto;  // nullptr = no key
};

// Both branches build a std::string, and the null test comes first because constructing one from a
// null pointer is undefined.
void PrintTo(const Guardado& g, std::ostream* os) {
    *os << g.name << ": " << (g.texto ? std::string("\"") + g.texto + "\"" : std::string("no key"));
}

class AperturaIlegible : public ::testing::TestWithParam<Guardado> {};

TEST_P(AperturaIlegible, CountsAsNeverOpened) {
    Harness h;
    h.clock().Set(kAhora);
    if (GetParam().texto) h.settings().SetString(kClave, GetParam().texto);
    Cofre c(h, kTresHorasMs);
    TickA(h, kAhora);
    // A chest opened long ago would be ready too, so only the zero shows that the text was refused
    // as a whole and not read up to its first bad character.
    EXPECT_EQ(c.cofre->siguienteRecompensaAbierta, 0u);
    EXPECT_TRUE(c.boton->interactable);
    EXPECT_EQ(c.texto->text, kListo);
}

INSTANTIATE_TEST_SUITE_P(Claves, AperturaIlegible,
                         ::testing::Values(Guardado{"Absent", nullptr}, Guardado{"Empty", ""}, Guardado{"Words", "mañana"},
                                           Guardado{"Negative", "-5"}, Guardado{"TrailingLetters", "638000000000000000x"},
                                           Guardado{"TooLarge", "99999999999999999999999"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TimeManager, AClockSetBackBeforeTheOpeningMakesTheChestReadyAtOnce) {
    Harness h;
    h.clock().Set(kAhora);
    // The stored opening is 14:10 while the clock says 14:00. Plain subtraction would leave 3 h 10
    // min, longer than a full wait.
    h.settings().SetString(kClave, Ticks(kAhora.AddSeconds(600)));
    Cofre c(h, kTresHorasMs);
    TickA(h, kAhora);
    EXPECT_TRUE(c.boton->interactable);
    EXPECT_EQ(c.texto->text, kListo);
}

TEST(TimeManager, EachOpeningRaisesMissionFourWhichStopsAtThree) {
    Harness h;
    h.clock().Set(kAhora);
    auto& misiones = h.Create("Misiones").AddComponent<MisionesDiarias>();
    Cofre c(h, 5000);
    DateTime t = kAhora;
    // Openings fall at 0, 6, 12 and 18 s, each 6 s step outlasting the 5 s wait. The fourth still
    // has to find the button unlocked: only the mission's count stops, at min(4, 3) = 3.
    for (int apertura = 1; apertura <= 4; ++apertura) {
        TickA(h, t);
        ASSERT_TRUE(c.boton->interactable) << apertura;
        c.cofre->RecompensaClick();
        TickA(h, t);
        EXPECT_EQ(misiones.numeroDeVecesQuePresionaLaRecompensa, std::min(apertura, 3)) << apertura;
        t = t.AddSeconds(6);
    }
    EXPECT_TRUE(misiones.recoge4RecompensasAlDia);
    EXPECT_EQ(h.settings().GetInt("mision4", -1), 3);
}

TEST(TimeManager, TextsComeFromTheCurrentLanguage) {
    Harness h;
    h.clock().Set(kAhora);
    // The language is chosen before the chest is created, so the chest's first tick already has to
    // use it.
    Armar(h, "Idiomas", {}, [](GameObject& o) { o.AddComponent<IdiomaManager>().idiomaActual = IdiomaManager::Idioma::eng; });
    Cofre c(h, 5000);
    TickA(h, kAhora);
    EXPECT_EQ(c.texto->text, "Reward ready!");
    c.cofre->RecompensaClick();
    TickA(h, kAhora.AddSeconds(1));
    EXPECT_EQ(c.texto->text, "Next reward: \n0 : 00 : 04");
}

TEST(TimeManager, AChestWithoutButtonOrLabelSaysSoAndStillOpens) {
    Harness h;
    h.clock().Set(kAhora);
    auto& cofre = h.Create("CofreRoto").AddComponent<TimeManager>();
    TickA(h, kAhora);
    EXPECT_TRUE(h.log().Contains("TimeManager: el objeto 'CofreRoto' no tiene un Button para abrir el cofre"));
    EXPECT_TRUE(h.log().Contains("TimeManager: el objeto 'CofreRoto' no tiene un Label para el tiempo"));
    // There is no Button to press, so the handler is called directly. The object has no Animator
    // either, and the opening time must still reach the store.
    cofre.RecompensaClick();
    TickA(h, kAhora.AddSeconds(1));
    EXPECT_EQ(h.settings().GetString(kClave, ""), Ticks(kAhora));
}

}  // namespace
}  // namespace lumbre::test
