/*
 * Keeps five mission counters in step with the settings store through one table, kMisiones, which
 * ties each counter to its flag, threshold and key. Start loads the counters, gameplay raises them
 * in memory, and Update passes each row through Comprobar. Flags are never stored: they follow
 * from the counters at each check. The ContadorDe methods only raise a counter, so their effect
 * reaches the flag and the store at the next check.
 */
#include "progression/MisionesDiarias.hpp"

#include <array>

#include "platform/Registry.hpp"
#include "platform/World.hpp"
#include "platform/Math.hpp"

namespace lumbre {

Ref<MisionesDiarias> MisionesDiarias::sharedInstance;

namespace {

// One row per mission, in mission order: its counter, its flag, the threshold and the key.
struct Mision {
    // Pointers to members let one routine work on whichever counter and flag the row names, on the
    // instance it is given.
    int MisionesDiarias::*contador;
    bool MisionesDiarias::*completa;
    int meta;
    const char* clave;
};

// The check methods pick their rows by index 0 to 4, so the order is fixed. The keys name values
// kept between runs: after changing one, the progress stored under the old key is no longer read.
constexpr std::array<Mision, 5> kMisiones = {{
    {&MisionesDiarias::numeroDePartidasJugadas, &MisionesDiarias::juegaUnaPartida,
     MisionesDiarias::kPartidasJugadasMeta, "mision1"},
    {&MisionesDiarias::numeroDeEnemigosMuertos, &MisionesDiarias::derrota5Enemigos,
     MisionesDiarias::kEnemigosMuertosMeta, "mision2"},
    {&MisionesDiarias::numeroDePartidasGanadas, &MisionesDiarias::pasaUnNivelCompleto,
     MisionesDiarias::kPartidasGanadasMeta, "mision3"},
    {&MisionesDiarias::numeroDeVecesQuePresionaLaRecompensa, &MisionesDiarias::recoge4RecompensasAlDia,
     MisionesDiarias::kRecompensasMeta, "mision4"},
    {&MisionesDiarias::numeroDeMonedasGanadas, &MisionesDiarias::gana30MonedasDeOro,
     MisionesDiarias::kMonedasGanadasMeta, "mision5"},
}};

/// A reached threshold completes the mission and caps the counter; the counter is then stored.
void Comprobar(MisionesDiarias& m, const Mision& mision) {
    int& contador = m.*mision.contador;
    // For enemies, with threshold 5, a count of 7 sets the flag and is cut to 5; a count of 3
    // clears the flag and stays 3. Assigning the flag both ways is what takes it down after a
    // reset to 0.
    const bool alcanzada = contador >= mision.meta;
    m.*mision.completa = alcanzada;
    if (alcanzada) contador = mision.meta;
    m.world().settings().SetInt(mision.clave, contador);
}

}  // namespace

void MisionesDiarias::Awake() {
    if (!sharedInstance) sharedInstance.reset(this);
}

void MisionesDiarias::Start() {
    Settings& settings = world().settings();
    // A key not stored yet leaves the counter at the value it already has, which is passed as the
    // fallback.
    for (const Mision& mision : kMisiones) this->*mision.contador = settings.GetInt(mision.clave, this->*mision.contador);
}

void MisionesDiarias::Update() {
    JuegaUnaPartidaChek();
    Derrota5EnemigosCheck();
    PasaUnNivelCompletoCheck();
    Recoge3RecompensasAlDiaCheck();
    Gana30MonedasDeOroCheck();
}

void MisionesDiarias::OnDestroy() {
    // Only the published instance writes; a second one would overwrite the shared keys with its
    // own counters.
    if (sharedInstance.get() == this) Update();
}

void MisionesDiarias::JuegaUnaPartidaChek() { Comprobar(*this, kMisiones[0]); }
void MisionesDiarias::Derrota5EnemigosCheck() { Comprobar(*this, kMisiones[1]); }
void MisionesDiarias::PasaUnNivelCompletoCheck() { Comprobar(*this, kMisiones[2]); }
void MisionesDiarias::Recoge3RecompensasAlDiaCheck() { Comprobar(*this, kMisiones[3]); }
void MisionesDiarias::Gana30MonedasDeOroCheck() { Comprobar(*this, kMisiones[4]); }

void MisionesDiarias::ContadorDeVecesRecompensa() {
    numeroDeVecesQuePresionaLaRecompensa = SaturatingAdd(numeroDeVecesQuePresionaLaRecompensa, 1);
    world().log().Write("Subio el coso del cofre en una unidad ");
}

void MisionesDiarias::ContadorDeVecesQueJuegaUnaPartida() { numeroDePartidasJugadas = SaturatingAdd(numeroDePartidasJugadas, 1); }
void MisionesDiarias::ContadorDeVecesQueGanaUnaPartida() { numeroDePartidasGanadas = SaturatingAdd(numeroDePartidasGanadas, 1); }

void MisionesDiarias::ReestablecerLasMisiones() {
    Settings& settings = world().settings();
    // Zeroing the store as well as the fields covers either order of Starts: if the panel resets
    // the day before this component's Start runs, Start reads back 0. The flags fall at the next
    // check.
    for (const Mision& mision : kMisiones) {
        this->*mision.contador = 0;
        settings.SetInt(mision.clave, 0);
    }
}

void MisionesDiarias::Describe(ClassBuilder<MisionesDiarias>& c) {
    c.field("numeroDePartidasJugadas", &MisionesDiarias::numeroDePartidasJugadas)
        .field("numeroDeEnemigosMuertos", &MisionesDiarias::numeroDeEnemigosMuertos)
        .field("numeroDePartidasGanadas", &MisionesDiarias::numeroDePartidasGanadas)
        .field("numeroDeVecesQuePresionaLaRecompensa", &MisionesDiarias::numeroDeVecesQuePresionaLaRecompensa)
        .field("numeroDeMonedasGanadas", &MisionesDiarias::numeroDeMonedasGanadas)
        .op("JuegaUnaPartidaChek", &MisionesDiarias::JuegaUnaPartidaChek)
        .op("Derrota5EnemigosCheck", &MisionesDiarias::Derrota5EnemigosCheck)
        .op("PasaUnNivelCompletoCheck", &MisionesDiarias::PasaUnNivelCompletoCheck)
        .op("Recoge3RecompensasAlDiaCheck", &MisionesDiarias::Recoge3RecompensasAlDiaCheck)
        .op("Gana30MonedasDeOroCheck", &MisionesDiarias::Gana30MonedasDeOroCheck)
        .op("ContadorDeVecesRecompensa", &MisionesDiarias::ContadorDeVecesRecompensa)
        .op("ContadorDeVecesQueJuegaUnaPartida", &MisionesDiarias::ContadorDeVecesQueJuegaUnaPartida)
        .op("ContadorDeVecesQueGanaUnaPartida", &MisionesDiarias::ContadorDeVecesQueGanaUnaPartida)
        .op("ReestablecerLasMisiones", &MisionesDiarias::ReestablecerLasMisiones);
}

}  // namespace lumbre
