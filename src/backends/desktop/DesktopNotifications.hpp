#pragma once
// The local notification service of the desktop build: scheduled notifications are kept in a
// small JSON file in the data folder (so they survive a restart), each scheduling is logged, and
// one whose time comes while the game runs raises the received event and shows a toast at the
// top of the screen for a few seconds. Those whose time passed while the game was closed are
// logged and dropped at start, as a phone would have shown them outside the game.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backends/desktop/OverlayUi.hpp"
#include "engine/Backends.hpp"
#include "platform/Notifications.hpp"
#include "platform/Ref.hpp"

namespace lumbre {
class Clock;
class GameObject;
class Log;
class Notices;
}  // namespace lumbre

namespace lumbre::desktop {

class DesktopNotifications final : public Notifications, public engine::FrameService {
public:
    static constexpr double kToastSeconds = 5;  // real seconds

    /// Reads the schedule left by earlier runs from `file`. A damaged one is moved aside as
    /// "<file>.rejected", the player is told, and scheduling starts afresh; one that cannot be moved
    /// is never written over. An empty `file` keeps the schedule in memory only.
    DesktopNotifications(std::filesystem::path file, const Clock& clock, Log& log, Notices& notices);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Schedule(const Notification& notification, std::string_view channelId) override;
    void SubscribeReceived(ReceivedHandler handler) override;

    /// Delivers the notifications that are due and takes down toasts that have been up long enough.
    void OnFrame(engine::Engine& engine) override;

    struct Pending {
        int id = 0;
        std::string channelId;
        Notification notification;
    };
    /// The notifications still to come, in scheduling order.
    const std::vector<Pending>& pending() const { return pending_; }

private:
    void Load();
    void Store();
    int TakeId();
    void ShowToast(engine::Engine& engine, const Pending& due);

    std::filesystem::path file_;
    const Clock& clock_;
    Log& log_;
    Notices& notices_;
    std::optional<OverlayArt> art_;  // read at the first toast shown
    bool keepOffDisk_ = false;  // a refused file could not be moved aside
    std::map<std::string, NotificationChannel, std::less<>> channels_;
    std::vector<Pending> pending_;
    int nextId_ = 1;
    std::vector<ReceivedHandler> handlers_;
    struct Toast {
        Ref<GameObject> object;
        std::int64_t untilRealMicros = 0;
        int slot = 0;  // rows from the top of the screen
    };
    std::vector<Toast> toasts_;
};

}  // namespace lumbre::desktop
