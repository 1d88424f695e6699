#include "backends/desktop/DesktopAdverts.hpp"

#include <algorithm>

#include "backends/desktop/AdvertPanel.hpp"
#include "engine/Engine.hpp"

namespace lumbre::desktop {

namespace {
// The game's stored language choice: 2 = English, anything else shows the panel in Spanish.
constexpr const char* kLanguageKey = "idIdioma";
constexpr int kEnglish = 2;

const char* ResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Finished: return "visto entero";
        case ShowResult::Skipped: return "saltado";
        case ShowResult::Failed: break;
    }
    return "fallido";
}
}  // namespace

void DesktopAdverts::Initialize(std::string_view gameId, bool testMode) {
    if (started_) return;
    started_ = true;
    testMode_ = testMode;
    log_.Write("Anuncios: servicio de prueba de escritorio iniciado para el juego " + std::string(gameId) +
               (testMode ? " (modo de prueba)" : ""));
}

void DesktopAdverts::AddListener(AdvertsListener& listener) { listeners_.push_back(&listener); }

void DesktopAdverts::RemoveListener(AdvertsListener& listener) { std::erase(listeners_, &listener); }

bool DesktopAdverts::IsReady(std::string_view /*placementId*/) const {
    return started_ && !requested_ && shown_.empty();
}

void DesktopAdverts::Show(std::string_view placementId) {
    if (IsReady(placementId)) {
        requested_ = std::string(placementId);
        return;
    }
    const std::string why = started_ ? "ya hay un anuncio en pantalla" : "el servicio no se ha iniciado";
    const std::string message = "Anuncios: '" + std::string(placementId) + "' no está listo: " + why;
    log_.Write(message);
    events_.push_back({Event::Kind::Error, message});
    events_.push_back({Event::Kind::Finish, std::string(placementId), ShowResult::Failed});
}

void DesktopAdverts::OnFrame(engine::Engine& engine) {
    if (closedWith_) CloseShown(engine, *closedWith_);
    if (requested_) OpenRequested(engine);
    Deliver();
}

void DesktopAdverts::OpenRequested(engine::Engine& engine) {
    shown_ = *requested_;
    requested_.reset();
    timeScaleBefore_ = engine.time().timeScale;
    engine.setTimeScale(0);
    const bool english = engine.settings().GetInt(kLanguageKey, 0) == kEnglish;
    AdvertPanel& panel =
        AdvertPanel::Open(engine, shown_, testMode_, english, [this](ShowResult r) { closedWith_ = r; });
    panel_.reset(&panel.gameObject());
    log_.Write("Anuncios: se muestra el anuncio de prueba '" + shown_ + "'");
    events_.push_back({Event::Kind::Start, shown_});
}

void DesktopAdverts::CloseShown(engine::Engine& engine, ShowResult result) {
    closedWith_.reset();
    if (GameObject* panel = panel_.get()) engine.Destroy(*panel);
    panel_.reset();
    engine.setTimeScale(timeScaleBefore_);
    log_.Write("Anuncios: anuncio de prueba '" + shown_ + "' " + ResultName(result));
    events_.push_back({Event::Kind::Finish, shown_, result});
    events_.push_back({Event::Kind::Ready, shown_});
    shown_.clear();
}

void DesktopAdverts::Deliver() {
    std::vector<Event> events;
    events.swap(events_);
    for (const Event& e : events) {
        // A listener may come or go while it is told something.
        const std::vector<AdvertsListener*> listeners = listeners_;
        for (AdvertsListener* l : listeners) {
            if (std::find(listeners_.begin(), listeners_.end(), l) == listeners_.end()) continue;
            switch (e.kind) {
                case Event::Kind::Ready: l->OnAdvertReady(e.text); break;
                case Event::Kind::Error: l->OnAdvertError(e.text); break;
                case Event::Kind::Start: l->OnAdvertStart(e.text); break;
                case Event::Kind::Finish: l->OnAdvertFinish(e.text, e.result); break;
            }
        }
    }
}

}  // namespace lumbre::desktop
