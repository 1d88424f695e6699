/*
 * Sets up local notifications at each start: first the channel, then a notice timed from the
 * current clock, then a handler that logs what arrives. The channel comes first because Android
 * shows a notification only through a registered channel. The three steps are also listed as
 * operations, so each can be called on its own.
 */
#include "progression/NotificationManager.hpp"

#include <string>

#include "platform/Notifications.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
// Used both to register the channel and to schedule on it; the two must agree.
constexpr const char* kCanalId = "channel_id";
constexpr int kImportanciaAlta = 4;  // Android's high notification importance
// Every start schedules the come-back notice again; it replaces the one still pending.
constexpr const char* kPropositoVolver = "volver";

// The handler outlives the component that subscribes it: it writes to the log of the run.
Notifications::ReceivedHandler RegistroDeAvisos(Log& log) {
    // The lambda holds a reference to the log and nothing of the component, so it stays valid
    // after the component is destroyed, as long as the log lives.
    return [&log](const ReceivedNotification& aviso) {
        log.Write("Notification received : " + std::to_string(aviso.id) + "\n" + "\n Notification received: " +
                  "\n .Title: " + aviso.title + "\n .Body: " + aviso.text + "\n .Channel: " + aviso.channelId);
    };
}
}  // namespace

void NotificationManager::Start() {
    CreateNotificationChannel();
    SendNotification();
    HandleNotificationRecibidasMientrasLaAplicacionSeEjecuta();
}

void NotificationManager::CreateNotificationChannel() {
    NotificationChannel canal;
    canal.id = kCanalId;
    canal.name = "Default Channel";
    canal.description = "Generic notifications";
    canal.importance = kImportanciaAlta;
    world().notifications().RegisterChannel(canal);
}

void NotificationManager::SendNotification() {
    Notification aviso;
    aviso.title = "Continua tu aventura";
    aviso.text = "Ve por mas calabozos";
    aviso.smallIcon = "icon_smalllv";
    aviso.largeIcon = "icon_largelv";
    // Counted from now: a start at 14:00 gives a notice at 17:00.
    aviso.fireTime = world().clock().Now().AddSeconds(kSegundosHastaElAviso);
    aviso.purpose = kPropositoVolver;
    world().notifications().Schedule(aviso, kCanalId);
    // Written when the notice is scheduled, not when it appears.
    world().log().Write("Salio el mensaje en el celular");
}

void NotificationManager::HandleNotificationRecibidasMientrasLaAplicacionSeEjecuta() {
    world().notifications().SubscribeReceived(RegistroDeAvisos(world().log()));
}

void NotificationManager::Describe(ClassBuilder<NotificationManager>& c) {
    c.op("CreateNotificationChannel", &NotificationManager::CreateNotificationChannel)
        .op("SendNotification", &NotificationManager::SendNotification)
        .op("HandleNotificationRecibidasMientrasLaAplicacionSeEjecuta",
            &NotificationManager::HandleNotificationRecibidasMientrasLaAplicacionSeEjecuta);
}

}  // namespace lumbre
