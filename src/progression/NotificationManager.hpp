#pragma once
// Brings the player back: registers the notification channel and schedules a local notification
// three hours after each of its starts, and logs the notifications that arrive while the game
// runs. The texts are Spanish only.

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class NotificationManager final : public Component {
public:
    static constexpr double kSegundosHastaElAviso = 10800;  // 3 hours, the reward chest's wait too

    void CreateNotificationChannel();
    /// Schedules one more notification three hours from now; earlier ones stay scheduled.
    void SendNotification();
    /// Adds the logging handler to the service's event again: each subscription logs every arrival once.
    void HandleNotificationRecibidasMientrasLaAplicacionSeEjecuta();

    void Start() override;
    static void Describe(ClassBuilder<NotificationManager>& c);
};

}  // namespace lumbre
