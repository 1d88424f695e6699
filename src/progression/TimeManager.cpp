#include "progression/TimeManager.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "language/IdiomaManager.hpp"
#include "platform/Animator.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"
#include "progression/MisionesDiarias.hpp"

namespace lumbre {

Ref<TimeManager> TimeManager::sharedInstance;

namespace {

constexpr const char* kClaveApertura = "SiguienteRecompensaAbierta";
constexpr std::uint64_t kTicksPorMilisegundo = 10'000;
constexpr float kMilisegundosPorSegundo = 1000;
constexpr long long kSegundosPorHora = 3600;
constexpr long long kSegundosPorMinuto = 60;

constexpr const char* kClaveListo = "UI_RECOMPENSA_TIEMPO_LISTO";
constexpr const char* kTextoListo = "¡Recompensa Lista!";
constexpr const char* kClaveFalta = "UI_RECOMPENSA_TIEMPO_FALTA";
constexpr const char* kTextoFalta = "Siguiente Recompensa: \n";

/// The whole text as an unsigned decimal number, or nothing.
std::optional<std::uint64_t> LeerTicks(std::string_view texto) {
    if (texto.empty()) return std::nullopt;
    std::uint64_t ticks = 0;
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), ticks);
    if (error != std::errc{} || fin != texto.data() + texto.size()) return std::nullopt;
    return ticks;
}

std::uint64_t TicksAhora(World& world) { return static_cast<std::uint64_t>(world.clock().Now().Ticks()); }

}  // namespace

void TimeManager::Awake() {
    if (!sharedInstance) sharedInstance.reset(this);
}

void TimeManager::Start() {
    anim.reset(GetComponent<Animator>());
    recompensa_Boton.reset(GetComponent<Button>());
    recompensa_textoPro.reset(GetComponentInChildren<Label>());
    if (!recompensa_Boton)
        world().log().Write("TimeManager: el objeto '" + gameObject().name() + "' no tiene un Button para abrir el cofre");
    if (!recompensa_textoPro)
        world().log().Write("TimeManager: el objeto '" + gameObject().name() + "' no tiene un Label para el tiempo");

    // Never opened (or unreadable): the button keeps its scene state and the first tick makes it ready.
    const std::optional<std::uint64_t> guardada = LeerTicks(world().settings().GetString(kClaveApertura));
    if (!guardada) return;
    siguienteRecompensaAbierta = *guardada;
    if (!LaRecompensaEstaLista() && recompensa_Boton) recompensa_Boton->interactable = false;
}

void TimeManager::Update() {
    Button* boton = recompensa_Boton.get();
    if (!boton || boton->interactable) return;
    if (LaRecompensaEstaLista()) {
        boton->interactable = true;
        return;
    }
    MostrarCuentaAtras(SegundosRestantes());
}

float TimeManager::SegundosRestantes() const {
    // Unsigned on purpose: a stored time later than now (the clock set back) wraps to a huge
    // elapsed time, and the chest is ready at once.
    const std::uint64_t transcurridos = TicksAhora(world()) - siguienteRecompensaAbierta;
    const auto milisegundos = static_cast<float>(static_cast<double>(transcurridos / kTicksPorMilisegundo));
    return (tiempoEsperaEsDe - milisegundos) / kMilisegundosPorSegundo;
}

bool TimeManager::LaRecompensaEstaLista() {
    if (SegundosRestantes() >= 0) return false;
    if (Label* texto = recompensa_textoPro.get()) texto->text = IdiomaManager::Traducido(kClaveListo, kTextoListo);
    return true;
}

void TimeManager::MostrarCuentaAtras(float segundos) {
    Label* texto = recompensa_textoPro.get();
    if (!texto) return;
    // Rounded to the whole second before the split, so 59.6 s left reads 0 : 01 : 00: a clock
    // never shows 60 seconds.
    const long long total = std::llround(segundos);
    const long long horas = total / kSegundosPorHora;
    const long long minutos = total % kSegundosPorHora / kSegundosPorMinuto;
    const long long segs = total % kSegundosPorMinuto;
    char reloj[64];
    std::snprintf(reloj, sizeof reloj, "%lld : %02lld : %02lld", horas, minutos, segs);
    texto->text = IdiomaManager::Traducido(kClaveFalta, kTextoFalta) + reloj;
}

void TimeManager::RecompensaClick() {
    if (Animator* a = anim.get()) a->SetTrigger("CofreAbierto");
    siguienteRecompensaAbierta = TicksAhora(world());
    if (MisionesDiarias* misiones = MisionesDiarias::sharedInstance.get()) misiones->ContadorDeVecesRecompensa();
    // Stored at once: the chest's reward reaches save.dat right after this, and a game killed in
    // between must not find the chest ready again.
    world().settings().SetString(kClaveApertura, std::to_string(siguienteRecompensaAbierta));
    world().settings().Save();
    if (Button* boton = recompensa_Boton.get()) boton->interactable = false;
}

void TimeManager::Describe(ClassBuilder<TimeManager>& c) {
    c.field("tiempoEsperaEsDe", &TimeManager::tiempoEsperaEsDe).op("RecompensaClick", &TimeManager::RecompensaClick);
}

}  // namespace lumbre
