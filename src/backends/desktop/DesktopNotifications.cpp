/*
 * Holds the scheduled notifications in memory and saves the whole list to a JSON file whenever it
 * changes. The constructor loads the list and drops what fell due while the game was closed. From
 * then on OnFrame() compares fire times with the clock, takes out what is due, saves, and only
 * then shows the toasts and calls the subscribed handlers. Fire times follow clock_, while toasts
 * are timed by the engine's real microseconds. The next identifier is saved with the list, so
 * numbering goes on across runs.
 */
#include "backends/desktop/DesktopNotifications.hpp"

#include <algorithm>
#include <limits>

#include <nlohmann/json.hpp>

#include "backends/desktop/OverlayUi.hpp"
#include "backends/desktop/RefusedFile.hpp"
#include "engine/Engine.hpp"
#include "platform/AtomicFile.hpp"
#include "platform/Ui.hpp"

namespace lumbre::desktop {

namespace {
constexpr int kSortingOrder = 900;  // above the scenes' canvases, below an advert
constexpr float kToastWidth = 540, kToastHeight = 104, kToastGap = 10, kToastTop = 16;
constexpr Color kToastBack{0.09f, 0.1f, 0.14f, 0.94f};
constexpr Color kAccent{1.0f, 0.886f, 0.478f, 1};
constexpr Color kDim{0.62f, 0.65f, 0.72f, 1};
constexpr Color kText{0.9f, 0.92f, 0.96f, 1};

/// An identifier from the file: a whole number from 1 to int's maximum, or the file is refused.
int ReadId(const nlohmann::json& j, const char* key) {
    const nlohmann::json& v = j.at(key);
    // An unsigned number too large for 64 signed bits turns negative in the conversion and so
    // fails the lower bound.
    if (!v.is_number_integer() || v.get<std::int64_t>() < 1 || v.get<std::int64_t>() > std::numeric_limits<int>::max())
        throw std::runtime_error(std::string("\"") + key + "\" is not a whole number from 1 to " +
                                 std::to_string(std::numeric_limits<int>::max()));
    return static_cast<int>(v.get<std::int64_t>());
}

// The keys must stay the same as those FromJson() reads: it requires each of them except purpose,
// so renaming one here alone would make the next start refuse the file.
nlohmann::json ToJson(const DesktopNotifications::Pending& p) {
    const Notification& n = p.notification;
    return {{"id", p.id},           {"channel", p.channelId},   {"title", n.title},
            {"text", n.text},       {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon},
            {"fireTime", n.fireTime.ToText()}, {"purpose", n.purpose}};
}

// Throws on a missing key, a wrong type or an unreadable date. One bad entry therefore makes
// Load() refuse the whole file instead of skipping that entry.
DesktopNotifications::Pending FromJson(const nlohmann::json& j) {
    DesktopNotifications::Pending p;
    p.id = ReadId(j, "id");
    p.channelId = j.at("channel").get<std::string>();
    p.notification.title = j.at("title").get<std::string>();
    p.notification.text = j.at("text").get<std::string>();
    p.notification.smallIcon = j.at("smallIcon").get<std::string>();
    p.notification.largeIcon = j.at("largeIcon").get<std::string>();
    const auto fire = DateTime::Parse(j.at("fireTime").get<std::string>());
    if (!fire) throw std::runtime_error("fecha ilegible: " + j.at("fireTime").get<std::string>());
    p.notification.fireTime = *fire;
    p.notification.purpose = j.value("purpose", "");  // schedules from before purposes existed have none
    return p;
}

Label& ToastLine(World& w, GameObject& toast, const char* name, float y, float height, std::string text,
                 int fontSize, Color color, bool bold) {
    // The line starts 24 units from the toast's left edge and is 500 wide, which leaves 16 free on
    // the right.
    Label& l = MakeOverlayText(w, toast, name, {{0, 0}, {0, 0}, {24, y}, {kToastWidth - 40, height}}, std::move(text),
                               fontSize, color, bold);
    l.align = TextAlign::Left;
    l.shadow = false;
    return l;
}
}  // namespace

DesktopNotifications::DesktopNotifications(std::filesystem::path file, const Clock& clock, Log& log,
                                           Notices& notices)
    : file_(std::move(file)), clock_(clock), log_(log), notices_(notices) {
    Load();
}

void DesktopNotifications::Load() {
    std::error_code ec;
    // symlink_status does not follow links, so a link whose target is missing still counts as
    // present and goes on to be read, instead of passing for a first run.
    if (file_.empty() || !std::filesystem::exists(std::filesystem::symlink_status(file_, ec))) return;
    std::string error;
    const auto text = ReadWholeFile(file_, error);
    try {
        if (!text) throw std::runtime_error(error);
        const auto j = nlohmann::json::parse(*text);
        // Entries gather in a local list that replaces pending_ only after nextId has been read
        // too. A file that fails halfway thus leaves the list empty and nextId_ at 1.
        std::vector<Pending> pending;
        for (const auto& item : j.at("scheduled")) pending.push_back(FromJson(item));
        nextId_ = ReadId(j, "nextId");
        pending_ = std::move(pending);
    } catch (const std::exception& e) {
        constexpr RefusedFileTexts kTexts{"Avisos", "los avisos programados", "The scheduled notifications",
                                          "Se empieza sin avisos.", "Scheduling starts afresh."};
        // When the refused file is still in its place, Store() does nothing for the rest of the
        // run, and the schedule lives in memory only.
        keepOffDisk_ = !SetAsideRefusedFile(file_, e.what(), kTexts, log_, notices_);
        return;
    }
    const DateTime now = clock_.Now();
    // The stable partition keeps the scheduling order that pending() promises. A notification
    // whose time is exactly now counts as missed.
    const auto missed = std::stable_partition(pending_.begin(), pending_.end(),
                                              [&](const Pending& p) { return p.notification.fireTime > now; });
    if (missed == pending_.end()) return;
    for (auto it = missed; it != pending_.end(); ++it)
        log_.Write("Avisos: '" + it->notification.title + "' (id " + std::to_string(it->id) + ") llegó el " +
                   it->notification.fireTime.ToText() + " con el juego cerrado");
    pending_.erase(missed, pending_.end());
    // Saved at once, so the next start does not log the same missed notifications again.
    Store();
}

void DesktopNotifications::Store() {
    if (file_.empty() || keepOffDisk_) return;  // no data folder this run, or a refused file stays
    nlohmann::json scheduled = nlohmann::json::array();
    for (const Pending& p : pending_) scheduled.push_back(ToJson(p));
    const nlohmann::json j = {{"nextId", nextId_}, {"scheduled", scheduled}};
    std::string error;
    // A failed write is only logged: the list in memory stays complete, and the next Store()
    // writes all of it again.
    if (!WriteFileAtomically(file_, j.dump(2), error)) log_.Write("Avisos: no se pudo guardar la lista: " + error);
}

// Identifiers count up and start again at 1 after int's maximum, passing over those still pending.
int DesktopNotifications::TakeId() {
    auto pending = [this](int id) {
        return std::any_of(pending_.begin(), pending_.end(), [id](const Pending& p) { return p.id == id; });
    };
    // With nextId_ at 2147483647 and identifier 1 still pending, this call returns 2147483647 and
    // leaves nextId_ at 1; the next call passes over 1 and returns 2. The loop ends as long as
    // some identifier is free.
    int id = nextId_;
    while (pending(id)) id = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    nextId_ = id == std::numeric_limits<int>::max() ? 1 : id + 1;
    return id;
}

// Registering an id again replaces the earlier channel. Channels are not saved, so each run has to
// register them anew.
void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) { channels_[channel.id] = channel; }

int DesktopNotifications::Schedule(const Notification& notification, std::string_view channelId) {
    // A new notification takes the place of any pending one with the same purpose. Those without a
    // purpose replace nothing and pile up. A fire time already past is accepted and delivered at
    // the next frame.
    if (!notification.purpose.empty())
        std::erase_if(pending_, [&](const Pending& p) { return p.notification.purpose == notification.purpose; });
    const int id = TakeId();
    pending_.push_back({id, std::string(channelId), notification});
    Store();
    log_.Write("Avisos: '" + notification.title + "' programado para el " + notification.fireTime.ToText() +
               " en el canal " + std::string(channelId) + " (id " + std::to_string(id) + ")");
    return id;
}

// The class offers no way to unsubscribe, so whatever a handler captures must stay valid for as
// long as notifications can be delivered.
void DesktopNotifications::SubscribeReceived(ReceivedHandler handler) { handlers_.push_back(std::move(handler)); }

void DesktopNotifications::OnFrame(engine::Engine& engine) {
    for (Toast& t : toasts_)
        if (GameObject* o = t.object.get(); o && engine.realMicros() >= t.untilRealMicros) engine.Destroy(*o);
    // Must follow the loop above, since the entry holds the reference through which the canvas is
    // destroyed. Toasts whose canvas is already gone free their slot here too.
    std::erase_if(toasts_, [&](const Toast& t) { return !t.object || engine.realMicros() >= t.untilRealMicros; });

    const DateTime now = clock_.Now();
    const auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                           [&](const Pending& p) { return p.notification.fireTime > now; });
    if (due == pending_.end()) return;
    // What is due leaves pending_ and the file before any handler runs. A handler may call
    // Schedule(), which changes pending_ and would invalidate iterators into it; and a run that
    // ends during delivery does not deliver the same notification again at the next start.
    std::vector<Pending> arrived(std::make_move_iterator(due), std::make_move_iterator(pending_.end()));
    pending_.erase(due, pending_.end());
    Store();
    for (const Pending& p : arrived) {
        ShowToast(engine, p);
        const ReceivedNotification received{p.id, p.notification.title, p.notification.text, p.channelId};
        // The copy is taken anew for each notification, so a handler added during one delivery
        // hears the next one of the same frame.
        const auto handlers = handlers_;  // a handler may subscribe another
        for (const auto& h : handlers) h(received);
    }
}

void DesktopNotifications::ShowToast(engine::Engine& engine, const Pending& due) {
    // Takes the lowest free slot, so toasts on screen do not move when another expires. Nothing
    // limits their number: those due in one frame all appear together.
    int slot = 0;
    while (std::any_of(toasts_.begin(), toasts_.end(), [slot](const Toast& t) { return t.slot == slot; })) ++slot;
    const auto channel = channels_.find(due.channelId);
    // A channel not registered in this run (it is registered by the scenes that schedule) has no
    // name to show; its id is the game's own, not the player's.
    const std::string header = channel != channels_.end() ? "Lumbrevale · " + channel->second.name : "Lumbrevale";

    GameObject& canvas = MakeOverlayCanvas(engine, "AvisoRecibido", kSortingOrder);
    // Slot 0 starts 16 units from the top, slot 1 at 130 and slot 2 at 244.
    const float y = kToastTop + static_cast<float>(slot) * (kToastHeight + kToastGap);
    const OverlayPlace place{{0.5f, 0}, {0.5f, 0}, {0, y}, {kToastWidth, kToastHeight}};
    GameObject& toast = MakeOverlayBox(engine, canvas, "Aviso", place, kToastBack);
    if (!art_) art_ = LoadOverlayArt(engine.options().assetsDir);
    DressNoticeBox(engine, toast, *art_, kAccent);
    // The three lines take up 8 to 30, 32 to 64 and 66 to 94 of the toast's 104 units, so making
    // one taller means moving those below it.
    ToastLine(engine, toast, "Cabecera", 8, 22, header, 16, kDim, false);
    ToastLine(engine, toast, "TituloAviso", 32, 32, due.notification.title, 24, kText, true);
    ToastLine(engine, toast, "TextoAviso", 66, 28, due.notification.text, 20, kText, false);

    const auto lifetime = static_cast<std::int64_t>(kToastSeconds * 1e6);
    toasts_.push_back({Ref<GameObject>(&canvas), engine.realMicros() + lifetime, slot});
}

}  // namespace lumbre::desktop
