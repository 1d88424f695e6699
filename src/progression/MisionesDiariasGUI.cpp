/*
 * Runs the daily cycle of the missions panel on top of the shared MisionesDiarias instance. Each
 * tick writes the counters to the labels, sets the reward button from the completion flags, then
 * advances the reset moment and starts a new day when midnight has just gone by. The claimed mark
 * links the parts: ActivarBotonMetodo raises it, CompletoLasMisionesDiarias hides the button while
 * it is up, and ReiniciarElDia lowers it. The mark and the reset moment are kept in settings, so
 * Start can catch a midnight that was missed.
 */
#include "progression/MisionesDiariasGUI.hpp"

#include <optional>
#include <string>

#include "platform/Animator.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"
#include "progression/MisionesDiarias.hpp"

namespace lumbre {

Ref<MisionesDiariasGUI> MisionesDiariasGUI::sharedInstance;

namespace {

constexpr const char* kClaveHora = "hora";
constexpr const char* kClaveRecompensa = "activandoRec";

void MostrarProgreso(const Ref<Label>& label, int contador, int meta) {
    if (label) label->text = std::to_string(contador) + "/" + std::to_string(meta);
}

}  // namespace

void MisionesDiariasGUI::Awake() {
    if (!sharedInstance) sharedInstance.reset(this);
}

void MisionesDiariasGUI::Start() {
    Settings& settings = world().settings();
    // Read whatever "hora" holds: an unreadable reset moment must not let today's reward be claimed again.
    seActivoElBotonDeRecompensaDiaria = settings.GetInt(kClaveRecompensa, 0);
    const std::optional<DateTime> guardada = DateTime::Parse(settings.GetString(kClaveHora));
    if (!guardada) return;  // first launch: the first frame tick picks the coming midnight
    // A past target is not moved here; the first tick does that. With a stored Tuesday 00:00 and a
    // start on Tuesday at 09:00, the day has to be reset now, since the tick itself resets only
    // within a second of midnight.
    target = *guardada;
    // A midnight passed while the panel was not running.
    if (target <= world().clock().Now()) ReiniciarElDia();
}

void MisionesDiariasGUI::Update() {
    TextosDeMisiones();
    CompletoLasMisionesDiarias();
    TiemposReestablecidos();
    // Tested after TiemposReestablecidos, so a reset in this same tick brings the button back at
    // once.
    if (seActivoElBotonDeRecompensaDiaria == 0) {
        if (botonParaRecompensa) botonParaRecompensa->setEnabled(true);
        EstadoAnimacionBoton(false);
    }
}

void MisionesDiariasGUI::TextosDeMisiones() {
    const MisionesDiarias* m = MisionesDiarias::sharedInstance.get();
    if (!m) return;
    MostrarProgreso(resultadoMision1, m->numeroDePartidasJugadas, MisionesDiarias::kPartidasJugadasMeta);
    MostrarProgreso(resultadoMision2, m->numeroDeEnemigosMuertos, MisionesDiarias::kEnemigosMuertosMeta);
    MostrarProgreso(resultadoMision3, m->numeroDePartidasGanadas, MisionesDiarias::kPartidasGanadasMeta);
    MostrarProgreso(resultadoMision4, m->numeroDeVecesQuePresionaLaRecompensa, MisionesDiarias::kRecompensasMeta);
    MostrarProgreso(resultadoMision5, m->numeroDeMonedasGanadas, MisionesDiarias::kMonedasGanadasMeta);
}

bool MisionesDiariasGUI::CompletoLasMisionesDiarias() {
    const MisionesDiarias* m = MisionesDiarias::sharedInstance.get();
    // Without a missions instance the result is false and the button is not interactable.
    const bool completas = m && m->juegaUnaPartida && m->derrota5Enemigos && m->pasaUnNivelCompleto &&
                           m->recoge4RecompensasAlDia && m->gana30MonedasDeOro;
    if (botonParaRecompensa) botonParaRecompensa->interactable = completas;
    // Interactable follows the missions alone; the claimed mark adds the opening animation and
    // hides the button, which stays hidden until Update sees the mark at 0.
    if (completas && seActivoElBotonDeRecompensaDiaria == 1) {
        EstadoAnimacionBoton(true);
        if (botonParaRecompensa) botonParaRecompensa->setEnabled(false);
    }
    return completas;
}

void MisionesDiariasGUI::TiemposReestablecidos() {
    const DateTime ahora = world().clock().Now();
    // The next reset is never more than a day away; one further off was stored while the clock
    // was set forward, and would stop the resets for good. It becomes the coming midnight.
    if (target.Ticks() - ahora.Ticks() > DateTime::kTicksPerDay) target = ahora.Date().AddDays(1);
    // With target on Monday 00:00 and now on Wednesday 10:00, the 58 hours between hold 2 whole
    // days, plus 1 gives 3, so target becomes Thursday 00:00. The default earliest date goes the
    // same way and lands on the coming midnight.
    if (target <= ahora) {
        // The first whole number of days after `target` that lies after now.
        const std::int64_t dias = (ahora.Ticks() - target.Ticks()) / DateTime::kTicksPerDay + 1;
        target = target.AddDays(static_cast<int>(dias));
    }
    remainingTime = TimeSpan(target.Ticks() - ahora.Ticks());

    using namespace std::chrono;
    // The casts cut off fractions: 0.3 s past midnight leaves 23:59:59.7, which reads as 23, 59
    // and 59 and resets the day. This has to follow the advance of target, which makes the
    // remainder jump back to almost a day.
    const auto horas = duration_cast<hours>(remainingTime).count() % 24;
    const auto minutos = duration_cast<minutes>(remainingTime).count() % 60;
    const auto segundos = duration_cast<seconds>(remainingTime).count() % 60;
    if (horas == 23 && minutos == 59 && segundos == 59) ReiniciarElDia();  // midnight passed < 1 s ago

    // Stored each tick so that the next Start can tell whether this moment has passed.
    const std::string texto = target.ToText();
    world().settings().SetString(kClaveHora, texto);
    world().log().Debug(texto);
}

void MisionesDiariasGUI::ActivarBotonMetodo() {
    seActivoElBotonDeRecompensaDiaria = 1;
    // Stored at once, before the reward that follows it reaches save.dat.
    world().settings().SetInt(kClaveRecompensa, 1);
    world().settings().Save();
}

void MisionesDiariasGUI::ReiniciarElDia() {
    seActivoElBotonDeRecompensaDiaria = 0;
    // The claimed mark is lowered and stored even when there is no missions instance to reset.
    if (MisionesDiarias* m = MisionesDiarias::sharedInstance.get()) m->ReestablecerLasMisiones();
    world().settings().SetInt(kClaveRecompensa, 0);
}

void MisionesDiariasGUI::EstadoAnimacionBoton(bool abriendo) {
    if (!botonParaRecompensa) return;
    if (auto* anim = botonParaRecompensa->gameObject().GetComponent<Animator>()) anim->SetBool("Abriendo", abriendo);
}

void MisionesDiariasGUI::Describe(ClassBuilder<MisionesDiariasGUI>& c) {
    c.field("resultadoMision1", &MisionesDiariasGUI::resultadoMision1)
        .field("resultadoMision2", &MisionesDiariasGUI::resultadoMision2)
        .field("resultadoMision3", &MisionesDiariasGUI::resultadoMision3)
        .field("resultadoMision4", &MisionesDiariasGUI::resultadoMision4)
        .field("resultadoMision5", &MisionesDiariasGUI::resultadoMision5)
        .field("botonParaRecompensa", &MisionesDiariasGUI::botonParaRecompensa)
        .field("seActivoElBotonDeRecompensaDiaria", &MisionesDiariasGUI::seActivoElBotonDeRecompensaDiaria)
        .op("TextosDeMisiones", &MisionesDiariasGUI::TextosDeMisiones)
        .op("TiemposReestablecidos", &MisionesDiariasGUI::TiemposReestablecidos)
        .op("ActivarBotonMetodo", &MisionesDiariasGUI::ActivarBotonMetodo);
}

}  // namespace lumbre
