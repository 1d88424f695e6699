#pragma once
// A local notification service for tests: it records channels and scheduled notifications, and
// the test makes notifications arrive.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/Notifications.hpp"

namespace lumbre::headless {

class ScriptedNotifications final : public Notifications {
public:
    struct Scheduled {
        int id = 0;
        Notification notification;
        std::string channelId;
    };

    void RegisterChannel(const NotificationChannel& channel) override { channels_[channel.id] = channel; }
    int Schedule(const Notification& notification, std::string_view channelId) override {
        if (!notification.purpose.empty())
            std::erase_if(scheduled_, [&](const Scheduled& s) { return s.notification.purpose == notification.purpose; });
        scheduled_.push_back({nextId_, notification, std::string(channelId)});
        return nextId_++;
    }
    void SubscribeReceived(ReceivedHandler handler) override { handlers_.push_back(std::move(handler)); }

    // --- what the test drives --------------------------------------------------------------
    /// A notification arrives while the game runs.
    void Receive(const ReceivedNotification& notification) {
        const auto handlers = handlers_;
        for (const auto& h : handlers) h(notification);
    }

    const std::map<std::string, NotificationChannel, std::less<>>& channels() const { return channels_; }
    /// The notifications pending, in scheduling order.
    const std::vector<Scheduled>& scheduled() const { return scheduled_; }
    std::size_t subscriptions() const { return handlers_.size(); }

private:
    std::map<std::string, NotificationChannel, std::less<>> channels_;
    std::vector<Scheduled> scheduled_;
    std::vector<ReceivedHandler> handlers_;
    int nextId_ = 1;
};

}  // namespace lumbre::headless
