// Local notifications: the channel and the notification due three hours after each start, and
// the log entry written for each subscription when a notification arrives while the game runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "platform/GameObject.hpp"
#include "progression/NotificationManager.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr DateTime kDiezEnPunto{2026, 6, 15, 10, 0, 0};

void Arrancar(Harness& h, DateTime ahora) {
    h.clock().Set(ahora);
    h.Create("Notificaciones").AddComponent<NotificationManager>();
    h.RunFrames(1, 0);  // a frame without time, so the start sees the clock as set
}

TEST(NotificationManager, StartRegistersTheChannelAndSchedulesTheNotificationThreeHoursAhead) {
    Harness h;
    Arrancar(h, kDiezEnPunto);

    ASSERT_EQ(h.notifications().channels().count("channel_id"), 1u);
    const NotificationChannel& canal = h.notifications().channels().at("channel_id");
    EXPECT_EQ(canal.name, "Default Channel");
    EXPECT_EQ(canal.description, "Generic notifications");
    EXPECT_EQ(canal.importance, 4);

    ASSERT_EQ(h.notifications().scheduled().size(), 1u);
    const auto& aviso = h.notifications().scheduled()[0];
    EXPECT_EQ(aviso.channelId, "channel_id");
    EXPECT_EQ(aviso.notification.title, "Continua tu aventura");
    EXPECT_EQ(aviso.notification.text, "Ve por mas calabozos");
    EXPECT_EQ(aviso.notification.smallIcon, "icon_smalllv");
    EXPECT_EQ(aviso.notification.largeIcon, "icon_largelv");
    EXPECT_EQ(aviso.notification.fireTime, (DateTime{2026, 6, 15, 13, 0, 0}));
    EXPECT_TRUE(h.log().Contains("Salio el mensaje en el celular"));
    EXPECT_EQ(h.notifications().subscriptions(), 1u);
}

TEST(NotificationManager, EveryStartReplacesThePendingNotification) {
    Harness h;
    Arrancar(h, kDiezEnPunto);
    Arrancar(h, DateTime{2026, 6, 15, 10, 30, 0});

    const auto& avisos = h.notifications().scheduled();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].notification.fireTime, (DateTime{2026, 6, 15, 13, 30, 0}));
}

// Five visits to the shipped menu leave one notification due, three hours after the last visit.
TEST(NotificationManager, FiveMenuVisitsLeaveOneNotificationPending) {
    Harness h;
    h.settings().SetInt("Cambio", 1);
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(h.LoadScene("Menu"));
        h.RunFrames(2);
    }
    const auto& avisos = h.notifications().scheduled();
    ASSERT_EQ(avisos.size(), 1u);
    EXPECT_EQ(avisos[0].notification.title, "Continua tu aventura");
}

struct Visitas {
    int cargasDelMenu;
};

void PrintTo(const Visitas& v, std::ostream* os) { *os << "the menu loaded " << v.cargasDelMenu << " times"; }

class NotificationManagerRecibidas : public ::testing::TestWithParam<Visitas> {};

// The handler is subscribed again by every menu load and outlives the menu that subscribed it.
TEST_P(NotificationManagerRecibidas, EachSubscriptionLogsAnArrivingNotificationOnce) {
    Harness h;
    for (int i = 0; i < GetParam().cargasDelMenu; ++i) {
        ASSERT_TRUE(h.LoadScene("Menu"));
        h.RunFrames(1);
    }
    ASSERT_TRUE(h.LoadScene("MapaDeEcsenarios"));
    h.RunFrames(1);
    h.log().Clear();

    h.notifications().Receive({7, "Continua tu aventura", "Ve por mas calabozos", "channel_id"});

    const std::string entrada =
        "Notification received : 7\n\n Notification received: \n .Title: Continua tu aventura\n"
        " .Body: Ve por mas calabozos\n .Channel: channel_id";
    const auto& lineas = h.log().lines();
    EXPECT_EQ(std::count(lineas.begin(), lineas.end(), entrada), GetParam().cargasDelMenu);
    EXPECT_EQ(lineas.size(), static_cast<std::size_t>(GetParam().cargasDelMenu));
}

INSTANTIATE_TEST_SUITE_P(MenuLoads, NotificationManagerRecibidas, ::testing::Values(Visitas{1}, Visitas{2}),
                         [](const auto& info) { return "Menu" + std::to_string(info.param.cargasDelMenu) + "Times"; });

}  // namespace
}  // namespace lumbre::test
