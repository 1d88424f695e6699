/*
 * Plays the part of an advert service with test panels and limits how often each rewarded
 * placement is shown, keeping the showings in a history file. Show just records a request or
 * queues a failure. OnFrame does the work in a fixed order: it closes a panel that has reported
 * its result, opens a requested one, then delivers the queued events to the listeners. Game time
 * is stopped on opening and restored on closing. Nothing is ready until Initialize has been
 * called.
 */
#include "backends/desktop/DesktopAdverts.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "backends/desktop/AdvertPanel.hpp"
#include "backends/desktop/RefusedFile.hpp"
#include "engine/Engine.hpp"
#include "platform/AtomicFile.hpp"
#include "platform/DateTime.hpp"
#include "platform/Services.hpp"

namespace lumbre::desktop {

namespace {
// The game's stored language choice: 2 = English, anything else shows the panel in Spanish.
constexpr const char* kLanguageKey = "idIdioma";
constexpr int kEnglish = 2;

constexpr std::string_view kRewardedPrefix = "rewarded";  // "rewardedVideo", "rewardedVideoDinero"
// Widened before multiplying, so that the product is computed in 64 bits.
constexpr auto kWindowTicks =
    static_cast<std::int64_t>(DesktopAdverts::kLimitWindowSeconds) * DateTime::kTicksPerSecond;

bool IsRewarded(std::string_view placementId) { return placementId.starts_with(kRewardedPrefix); }

const char* ResultName(ShowResult r) {
    switch (r) {
        case ShowResult::Finished: return "visto entero";
        case ShowResult::Skipped: return "saltado";
        case ShowResult::Failed: break;
    }
    return "fallido";
}
}  // namespace

DesktopAdverts::DesktopAdverts(Log& log, Notices& notices, const Clock& clock, std::filesystem::path historyFile)
    : log_(log), notices_(notices), clock_(clock), historyFile_(std::move(historyFile)) {
    LoadHistory();
}

// One line per placement: its id, then the ticks of each showing. A damaged file is set aside
// whole; the lines that could be read still count towards the limit.
void DesktopAdverts::LoadHistory() {
    std::error_code ec;
    // symlink_status does not follow links, so a link with a missing target goes on to be read
    // instead of passing for an absent history.
    if (historyFile_.empty() || !std::filesystem::exists(std::filesystem::symlink_status(historyFile_, ec))) return;
    std::string why;
    const auto text = ReadWholeFile(historyFile_, why);
    std::istringstream in(text.value_or(""));
    std::string line;
    for (int number = 1; text && std::getline(in, line); ++number) {
        std::istringstream words(line);
        std::string placement, word;
        words >> placement;
        std::deque<std::int64_t> times;
        // An empty line has no placement and so counts as damage.
        bool readable = !placement.empty();
        while (readable && words >> word) {
            std::int64_t ticks = 0;
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), ticks);
            // The number must take up the whole word: "123x" parses as 123 but stops before the x,
            // so it is refused. The value is still pushed below, but the whole line is then
            // dropped.
            readable = error == std::errc() && end == word.data() + word.size();
            times.push_back(ticks);
        }
        if (!readable) {
            // Keeps the first reason found; later bad lines are skipped without replacing it.
            if (why.empty()) why = "línea " + std::to_string(number) + " ilegible";
            continue;
        }
        shownAt_[placement] = std::move(times);
    }
    if (why.empty()) return;
    constexpr RefusedFileTexts kTexts{"Anuncios", "las veces que se vieron los anuncios",
                                      "The record of adverts watched", "Se usa lo que se pudo leer.",
                                      "What could be read is used."};
    // If the file could not be set aside, StoreHistory must not write over it; the limit then
    // works from memory alone.
    keepOffDisk_ = !SetAsideRefusedFile(historyFile_, why, kTexts, log_, notices_);
}

void DesktopAdverts::StoreHistory() {
    if (historyFile_.empty() || keepOffDisk_) return;
    std::ostringstream out;
    for (const auto& [placement, times] : shownAt_) {
        out << placement;
        for (const std::int64_t t : times) out << ' ' << t;
        out << '\n';
    }
    std::string error;
    // A failed save is logged and nothing more: the showings in memory still count towards the
    // limit.
    if (!WriteFileAtomically(historyFile_, out.str(), error))
        log_.Write("Anuncios: no se pudo guardar el historial: " + error);
}

// Keeps the stored order, oldest first as showings are appended, which SecondsUntilReady relies
// on. A showing exactly one window old no longer counts.
std::deque<std::int64_t> DesktopAdverts::RecentShowings(std::string_view placementId) const {
    auto it = shownAt_.find(placementId);
    if (it == shownAt_.end()) return {};
    const std::int64_t now = clock_.Now().Ticks();
    std::deque<std::int64_t> recent;
    // A showing "in the future" (the clock set back) counts as recent until its hour is over.
    for (const std::int64_t t : it->second)
        if (now - t < kWindowTicks) recent.push_back(t);
    return recent;
}

double DesktopAdverts::SecondsUntilReady(std::string_view placementId) const {
    if (!IsRewarded(placementId)) return 0;
    const std::deque<std::int64_t> recent = RecentShowings(placementId);
    if (static_cast<int>(recent.size()) < kRewardedPerHour) return 0;
    // The showing that has to expire before the count drops below the limit. With a limit of 3 and
    // 5 recent showings it is recent[2]: once that one and the two before it are out, 2 remain.
    const std::int64_t freeAt = recent[recent.size() - kRewardedPerHour] + kWindowTicks;
    const double seconds = static_cast<double>(freeAt - clock_.Now().Ticks()) / DateTime::kTicksPerSecond;
    // The clock is read again after RecentShowings, so the window may have ended in between and
    // left a negative wait.
    return std::max(seconds, 0.0);
}

void DesktopAdverts::Initialize(std::string_view gameId, bool testMode) {
    if (started_) return;
    started_ = true;
    testMode_ = testMode;
    log_.Write("Anuncios: servicio de prueba de escritorio iniciado para el juego " + std::string(gameId) +
               (testMode ? " (modo de prueba)" : ""));
}

// Holds a bare pointer, so a listener has to be removed before it is destroyed. One added twice is
// told twice, and RemoveListener drops both entries.
void DesktopAdverts::AddListener(AdvertsListener& listener) { listeners_.push_back(&listener); }

void DesktopAdverts::RemoveListener(AdvertsListener& listener) { std::erase(listeners_, &listener); }

bool DesktopAdverts::IsReady(std::string_view placementId) const {
    // shown_ stays set until CloseShown runs, so nothing is ready between the press on the button
    // and the next OnFrame.
    return started_ && !requested_ && shown_.empty() && SecondsUntilReady(placementId) <= 0;
}

void DesktopAdverts::Show(std::string_view placementId) {
    if (IsReady(placementId)) {
        requested_ = std::string(placementId);
        return;
    }
    // IsReady has just said no, so once the first two causes are ruled out, an advert is on screen
    // or already requested.
    const std::string why = !started_                              ? "el servicio no se ha iniciado"
                            : SecondsUntilReady(placementId) > 0 ? "ya se vio las veces permitidas en una hora"
                                                                 : "ya hay un anuncio en pantalla";
    const std::string message = "Anuncios: '" + std::string(placementId) + "' no está listo: " + why;
    log_.Write(message);
    // Queued rather than sent, so no listener is called from inside Show. The error carries the
    // message, while the finish carries the placement's id.
    events_.push_back({Event::Kind::Error, message});
    events_.push_back({Event::Kind::Finish, std::string(placementId), ShowResult::Failed});
}

void DesktopAdverts::OnFrame(engine::Engine& engine) {
    if (closedWith_) CloseShown(engine, *closedWith_);
    if (requested_) OpenRequested(engine);
    // Comes last so that events from this frame's closing or opening go out at once. An advert
    // requested by a listener here opens on the next frame.
    Deliver();
}

void DesktopAdverts::OpenRequested(engine::Engine& engine) {
    shown_ = *requested_;
    requested_.reset();
    timeScaleBefore_ = engine.time().timeScale;
    engine.setTimeScale(0);
    const bool english = engine.settings().GetInt(kLanguageKey, 0) == kEnglish;
    // The handler just notes the result, so the panel is not destroyed in the middle of its own
    // Close. It captures this, so this object must outlive the panel.
    AdvertPanel& panel =
        AdvertPanel::Open(engine, shown_, testMode_, english, [this](ShowResult r) { closedWith_ = r; });
    panel_.reset(&panel.gameObject());
    log_.Write("Anuncios: se muestra el anuncio de prueba '" + shown_ + "'");
    // Counted on opening, so a skipped advert uses up a showing too. Starting from RecentShowings
    // also drops expired entries from what is stored.
    if (IsRewarded(shown_)) {
        std::deque<std::int64_t> recent = RecentShowings(shown_);
        recent.push_back(clock_.Now().Ticks());
        shownAt_[shown_] = std::move(recent);
        StoreHistory();
    }
    events_.push_back({Event::Kind::Start, shown_});
}

void DesktopAdverts::CloseShown(engine::Engine& engine, ShowResult result) {
    // Left set, it would make the next OnFrame close again. The result was passed by value, so
    // clearing it here loses nothing.
    closedWith_.reset();
    if (GameObject* panel = panel_.get()) engine.Destroy(*panel);
    panel_.reset();
    engine.setTimeScale(timeScaleBefore_);
    log_.Write("Anuncios: anuncio de prueba '" + shown_ + "' " + ResultName(result));
    events_.push_back({Event::Kind::Finish, shown_, result});
    // IsReady needs shown_ to be empty, so the id is copied before clearing. A rewarded placement
    // that has reached its limit gets no Ready event here.
    const std::string closed = shown_;
    shown_.clear();
    if (IsReady(closed)) events_.push_back({Event::Kind::Ready, closed});
}

void DesktopAdverts::Deliver() {
    std::vector<Event> events;
    // Listeners may call Show, which adds to events_; swapping first keeps this loop's list
    // unchanged and leaves the new events for the next frame.
    events.swap(events_);
    for (const Event& e : events) {
        // A listener may come or go while it is told something.
        const std::vector<AdvertsListener*> listeners = listeners_;
        for (AdvertsListener* l : listeners) {
            // Skips a listener removed by an earlier one during this same event, since its pointer
            // may no longer be valid. One added meanwhile hears from the next event on.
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
