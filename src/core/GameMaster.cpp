/*
 * Keeps the level's health, pause and game-over state and plays its ending. Update refreshes the
 * labels, settles game over and music, and only then reads the pause and continue keys. After
 * Start fills hp, later changes here go through CambiarSalud, which also sizes the bar; at zero,
 * ObtenerDano starts the death and a timed routine revives her through RecuperacionSalud. Pause
 * and game over are separate flags that meet in AplicarEscalaDeTiempo. FinalDeNivel notes the time
 * played and starts the routine that reveals the end screen in steps and finally enables its
 * button.
 */
#include "core/GameMaster.hpp"

#include <cstdio>
#include <string>

#include "camera_sound/SonidoManagerExtras.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "core/PlayerController.hpp"
#include "language/IdiomaManager.hpp"
#include "language/TextoConMarcas.hpp"
#include "platform/Assists.hpp"
#include "platform/Collider.hpp"
#include "platform/Input.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<GameMaster> GameMaster::sharedInstance;

namespace {
constexpr const char* kBotonPausa = "Pausa_Button";
constexpr int kCorazonesDelNivel = 5;
constexpr float kCaidaMusicaPorSegundo = 0.125f;  // of volume and of pitch, per second of game time
constexpr float kSegundosHastaRecuperarSalud = 2.0f;
// The end screen follows the exit door quickly (she vanishes 1.5 s after the door opens).
constexpr float kSegundosHastaPantallaFinal = 1.6f;
constexpr float kSegundosHastaNivelCompletado = 0.4f;
constexpr float kSegundosHastaPresione = 0.6f;
constexpr const char* kBotonSalto = "A_Button";
constexpr const char* kClaveResumen = "UI_RESUMEN_NIVEL";
constexpr const char* kResumenSinTraducir = "Monedas: {M}   Corazones: {C}/5\nCaídas: {D}   Tiempo: {T}";
constexpr float kSegundosParpadeo = 1.0f;
constexpr Color kBlancoOpaco{1, 1, 1, 1};
constexpr Color kBlancoTransparente{1, 1, 1, 0};

// For a component the object that carries it is switched, while the overload below switches a
// referenced object directly. An unset reference is skipped, so a level may leave out parts of the
// HUD.
template <class T>
void Mostrar(const Ref<T>& ref, bool visible) {
    if (ref) ref->gameObject().SetActive(visible);
}
void Mostrar(const Ref<GameObject>& ref, bool visible) {
    if (ref) ref->SetActive(visible);
}
void PonerTexto(const Ref<Label>& label, std::string text) {
    if (label) label->text = std::move(text);
}
/// The player's own solid shape, the one hazards and triggers see.
Collider* FormaDelJugador(PlayerController& p) { return p.gameObject().GetComponent<Collider>(); }
}  // namespace

void GameMaster::Awake() { sharedInstance.reset(this); }

void GameMaster::Start() {
    audioMaster.reset(GetComponent<AudioSource>());
    Mostrar(pausaText, false);
    Mostrar(panelPausa, false);
    hp = maxHp;
    if (const ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get())
        dineroAlEmpezar_ = registro->dineroDelJuego;
    // Start value for the summary's time, just as dineroAlEmpezar_ is for its coins; both are
    // subtracted at the end.
    segundosAlEmpezar_ = world().time().time;
    Mostrar(finalDeNivelCanvas, false);
    Mostrar(nivelCompletadoText, false);
    Mostrar(presioneText, false);
    if (botonSiguienteNivel) botonSiguienteNivel->interactable = false;
}

void GameMaster::Update() {
    if (const PlayerController* p = PlayerController::sharedInstance.get())
        PonerTexto(puntosCorazonText, std::to_string(p->numeroDeCorazones) + "/" + std::to_string(kCorazonesDelNivel));
    if (const ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get()) {
        PonerTexto(numeroDeVIdasText, std::to_string(registro->numeroDeVIdas));
        PonerTexto(dineroDelJuego, std::to_string(registro->dineroDelJuego));
    }
    // Runs before the pause key is read, so a press in the very frame the lives run out finds
    // detenidoPorGameOver_ set and is ignored.
    GameOver();
    MezclaDeAudio();
    const Input& input = world().input();
    const bool pausaAlFrente = !activo || PanelConElFoco();
    // The key toggles both ways, but an interruption counts only while play is running; otherwise
    // losing focus on the pause screen would resume the game.
    if ((input.GetButtonDown(kBotonPausa) && pausaAlFrente) || (input.Interrupted() && !activo)) PausaElJuego();
    if (input.GetButtonDown(kBotonSalto) || input.GetKeyDown(Key::Enter) || input.GetKeyDown(Key::Space))
        ContinuarTrasElNivel();
}

// Any press continues from the level-complete screen, once: the button then stops answering, so
// the menu focus or a click on it later in the frame cannot lead on a second time.
void GameMaster::ContinuarTrasElNivel() {
    if (continuo_ || !botonSiguienteNivel || !botonSiguienteNivel->interactable) return;
    // Set before Press, so that a call back into this method from the button's action would return
    // at the check above.
    continuo_ = true;
    botonSiguienteNivel->Press();
    botonSiguienteNivel->interactable = false;
}

// A screen opened from the pause screen (the options) has the keyboard's focus: the pause key is
// then that screen's way back, not a resume.
bool GameMaster::PanelConElFoco() const {
    const Image* panel = panelPausa.get();
    // With no panel, or a panel without buttons, there is no focus to judge by, so the pause key
    // keeps working as resume.
    if (!panel) return true;
    bool conBotones = false;
    bool enfocado = false;
    const auto buscar = [&](const auto& self, const GameObject& objeto) -> void {
        if (const Button* boton = objeto.GetComponent<Button>()) {
            conBotones = true;
            enfocado = enfocado || boton->focusedLook;
        }
        for (const GameObject* hijo : objeto.children()) self(self, *hijo);
    };
    // Searches the panel's object and its descendants at every depth; one focused button is
    // enough.
    buscar(buscar, panel->gameObject());
    return !conBotones || enfocado;
}

void GameMaster::OnDestroy() {
    // Time is set running only if this master had stopped it, so a scale set elsewhere is left
    // alone.
    if (activo || detenidoPorGameOver_) world().setTimeScale(1.0f);
}

// Play stands still under the game-over screen, so nothing moves or is collected there; lives
// given back (a rewarded video) hide it and play goes on.
void GameMaster::GameOver() {
    const ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    // Without a record there is no game over, since the count of lives is unknown.
    const bool sinVidas = registro && registro->numeroDeVIdas <= 0;
    Mostrar(gameOverCanvas, sinVidas);
    // The time scale is touched only when the state changes, though this runs every frame.
    if (sinVidas == detenidoPorGameOver_) return;
    detenidoPorGameOver_ = sinVidas;
    AplicarEscalaDeTiempo();
}

// Time runs only when neither flag is set: if lives come back while the game is also paused, it
// stays stopped until the pause ends.
void GameMaster::AplicarEscalaDeTiempo() { world().setTimeScale(activo || detenidoPorGameOver_ ? 0.0f : 1.0f); }

// From five hearts on the level music sinks; once it is silent the second song takes over.
void GameMaster::MezclaDeAudio() {
    const PlayerController* p = PlayerController::sharedInstance.get();
    AudioSource* musica = audioMaster.get();
    if (!p || !musica || p->numeroDeCorazones != kCorazonesDelNivel) return;
    // Pitch and volume lose the same amount, scaled by frame time: a volume of 1 takes 8 s to
    // reach silence, and a frame of 0.02 s takes off 0.0025.
    const float caida = kCaidaMusicaPorSegundo * world().time().deltaTime;
    musica->setPitch(musica->pitch() - caida);
    musica->setVolume(musica->volume() - caida);
    if (musica->volume() <= 0.0f) {
        if (SonidoManagerExtras* sonido = SonidoManagerExtras::sharedInstance.get())
            sonido->ActivarSonidoGeneralSegundaCancion();
    }
}

void GameMaster::CambiarSalud(float delta) {
    // Example with maxHp 2: hp 1.5 and delta -1 give 0.5, a bar scale of 0.25; a further -1 stops
    // at 0.
    hp = Clamp(hp + delta, 0.0f, maxHp);
    if (barraEnergia) {
        GameObject& barra = barraEnergia->gameObject();
        const Vec3 escala = barra.localScale();
        // A maxHp of zero gives an empty bar instead of a division by zero. The height is set to 1
        // and the depth is kept.
        barra.setLocalScale({maxHp > 0.0f ? hp / maxHp : 0.0f, 1.0f, escala.z});
    }
}

void GameMaster::ObtenerDano(float cantidad) {
    if (assists::Invincible(world().settings())) return;  // the hazard's knock-back still comes
    PlayerController* p = PlayerController::sharedInstance.get();
    if (p && p->muerto) return;  // a heroine already dead loses no more health and no more lives
    CambiarSalud(-cantidad);
    // Exact comparison works because the clamp returns its lower bound itself: 0.3 minus 0.5
    // becomes 0, not -0.2.
    if (hp != 0.0f) return;
    if (!p) return;
    ++muertesEnElNivel_;
    p->MuertePersonaje();
    // With her shape off, hazards no longer touch her while she is dead; RecuperacionSalud
    // switches it on again after the wait.
    if (Collider* forma = FormaDelJugador(*p)) forma->setEnabled(false);
    StartRoutine("EsperaRecuperarSalud", EsperaRecuperarSalud());
}

Routine GameMaster::EsperaRecuperarSalud() {
    co_await WaitSeconds(kSegundosHastaRecuperarSalud);
    RecuperacionSalud(maxHp);
}

void GameMaster::RecuperacionSalud(float cantidad) {
    CambiarSalud(cantidad);
    if (PlayerController* p = PlayerController::sharedInstance.get()) {
        if (Collider* forma = FormaDelJugador(*p)) forma->setEnabled(true);
        p->muerto = false;
    }
}

// Changes health alone: unlike RecuperacionSalud, it leaves the player's shape and dead state
// untouched.
void GameMaster::RecuperacionPuntosDeSalud(float cantidad) { CambiarSalud(cantidad); }

void GameMaster::PausaElJuego() {
    const std::int64_t frame = world().time().frameCount;
    // A second request in the same frame would undo the first, so the frame number is remembered.
    // It starts at -1, which matches no real frame.
    if (detenidoPorGameOver_ || frame == frameDeLaUltimaPausa_) return;
    frameDeLaUltimaPausa_ = frame;
    activo = !activo;
    Mostrar(pausaText, activo);
    Mostrar(panelPausa, activo);
    AplicarEscalaDeTiempo();
}

void GameMaster::ReiniciarNivel() { world().LoadScene(world().activeSceneName()); }

void GameMaster::FinalDeNivel() {
    // Taken here, before the routine's waits, so the delay before the end screen is not counted as
    // play.
    segundosDeJuego_ = world().time().time - segundosAlEmpezar_;
    StartRoutine("CorutinaFinalDelNivel", CorutinaFinalDelNivel());
}

void GameMaster::MostrarResumen() {
    if (!resumenText) return;
    const ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    const PlayerController* p = PlayerController::sharedInstance.get();
    // Coins are the gain since Start: 250 then and 310 now show as 60.
    const int monedas = registro ? registro->dineroDelJuego - dineroAlEmpezar_ : 0;
    // Fractions are dropped, not rounded: 125.7 s becomes 125 and prints as 2:05.
    const int segundos = static_cast<int>(segundosDeJuego_);
    char tiempo[16];
    std::snprintf(tiempo, sizeof tiempo, "%d:%02d", segundos / 60, segundos % 60);
    std::string texto = IdiomaManager::Traducido(kClaveResumen, kResumenSinTraducir);
    texto = ReemplazarMarca(texto, "{M}", std::to_string(monedas));
    texto = ReemplazarMarca(texto, "{C}", std::to_string(p ? p->numeroDeCorazones : 0));
    texto = ReemplazarMarca(texto, "{D}", std::to_string(muertesEnElNivel_));
    resumenText->text = ReemplazarMarca(texto, "{T}", tiempo);
}

Routine GameMaster::CorutinaFinalDelNivel() {
    co_await WaitSeconds(kSegundosHastaPantallaFinal);
    MostrarResumen();
    Mostrar(finalDeNivelCanvas, true);
    if (SonidoManagerExtras* sonido = SonidoManagerExtras::sharedInstance.get())
        if (AudioSource* recompensa = sonido->audioEfectoRecompensaExtra.get()) recompensa->Play();
    co_await WaitSeconds(kSegundosHastaNivelCompletado);
    Mostrar(nivelCompletadoText, true);
    co_await WaitSeconds(kSegundosHastaPresione);
    Mostrar(presioneText, true);
    // The button starts to answer one frame after the hint appears, about 2.6 s after the door in
    // all (1.6 + 0.4 + 0.6).
    co_await NextFrame();
    if (botonSiguienteNivel) botonSiguienteNivel->interactable = true;

    // The hint alternates one second visible and one second clear until its object is hidden or
    // gone. The reference is tested again after each wait because the label may have been removed
    // in the meantime.
    while (presioneText && presioneText->gameObject().activeSelf()) {
        presioneText->color = kBlancoOpaco;
        co_await WaitSeconds(kSegundosParpadeo);
        if (!presioneText) break;
        presioneText->color = kBlancoTransparente;
        co_await WaitSeconds(kSegundosParpadeo);
    }
}

void GameMaster::Describe(ClassBuilder<GameMaster>& c) {
    c.field("puntosCorazonText", &GameMaster::puntosCorazonText)
        .field("activo", &GameMaster::activo)
        .field("pausaText", &GameMaster::pausaText)
        .field("panelPausa", &GameMaster::panelPausa)
        .field("barraEnergia", &GameMaster::barraEnergia)
        .field("hp", &GameMaster::hp)
        .field("maxHp", &GameMaster::maxHp)
        .field("numeroDeVIdasText", &GameMaster::numeroDeVIdasText)
        .field("gameOverCanvas", &GameMaster::gameOverCanvas)
        .field("finalDeNivelCanvas", &GameMaster::finalDeNivelCanvas)
        .field("nivelCompletadoText", &GameMaster::nivelCompletadoText)
        .field("presioneText", &GameMaster::presioneText)
        .field("botonSiguienteNivel", &GameMaster::botonSiguienteNivel)
        .field("dineroDelJuego", &GameMaster::dineroDelJuego)
        .field("audioMaster", &GameMaster::audioMaster)
        .field("resumenText", &GameMaster::resumenText)
        .op("ObtenerDano", &GameMaster::ObtenerDano)
        .op("RecuperacionPuntosDeSalud", &GameMaster::RecuperacionPuntosDeSalud)
        .op("RecuperacionSalud", &GameMaster::RecuperacionSalud)
        .op("PausaElJuego", &GameMaster::PausaElJuego)
        .op("ReiniciarNivel", &GameMaster::ReiniciarNivel)
        .op("FinalDeNivel", &GameMaster::FinalDeNivel)
        .op("ContinuarTrasElNivel", &GameMaster::ContinuarTrasElNivel)
        .op("GameOver", &GameMaster::GameOver)
        .op("MezclaDeAudio", &GameMaster::MezclaDeAudio);
}

}  // namespace lumbre
