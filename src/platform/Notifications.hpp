#pragma once
// The local notification service of the phone: channels, notifications scheduled for a local
// time, and an event for the notifications that arrive while the game is running.

#include <functional>
#include <string>
#include <string_view>

#include "platform/DateTime.hpp"

namespace lumbre {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;  // Android's scale: 4 = high
};

struct Notification {
    std::string title;
    std::string text;
    std::string smallIcon;  // icon resources of the application package
    std::string largeIcon;
    DateTime fireTime;  // local time
    /// What the notification is for; scheduling one takes any pending one with the same
    /// non-empty purpose off the schedule, so each purpose has at most one pending.
    std::string purpose;
};

/// A notification as it arrives, with the identifier its scheduling returned.
struct ReceivedNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string channelId;
};

class Notifications {
public:
    using ReceivedHandler = std::function<void(const ReceivedNotification&)>;

    virtual ~Notifications() = default;
    /// Registers a channel; registering an id again replaces its settings.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules a notification on a channel, replacing a pending one of the same purpose;
    /// returns its identifier.
    virtual int Schedule(const Notification& notification, std::string_view channelId) = 0;
    /// Adds a handler to the event of notifications received while the game runs. Handlers stay
    /// for the whole run; one added twice is called twice.
    virtual void SubscribeReceived(ReceivedHandler handler) = 0;
};

}  // namespace lumbre
