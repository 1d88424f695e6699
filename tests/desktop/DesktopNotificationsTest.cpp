// The desktop build's notification stand-in: the schedule kept in the data folder across runs,
// a notification due while the game runs raises the event and shows a toast for a few seconds,
// one due while the game was closed is dropped, a damaged file is kept aside and the player told.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "backends/desktop/DesktopNotifications.hpp"
#include "engine/presentation/UiLayout.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

constexpr DateTime kDiez{2026, 6, 15, 10, 0, 0};

std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

Notification Aviso(DateTime cuando, std::string titulo = "Continua tu aventura") {
    return {std::move(titulo), "Ve por mas calabozos", "icon_smalllv", "icon_largelv", cuando, ""};
}

/// Hands the engine's frames to the service of the current run.
struct Reenvio final : engine::FrameService {
    void OnFrame(engine::Engine& engine) override {
        if (actual) actual->OnFrame(engine);
    }
    desktop::DesktopNotifications* actual = nullptr;
};

struct Escena {
    Escena() {
        h.engine().addFrameService(reenvio);
        h.clock().Set(kDiez);
        Arrancar();
    }
    /// The service as a new run of the game finds it.
    void Arrancar() {
        avisos = std::make_unique<desktop::DesktopNotifications>(archivo, h.clock(), h.log(), h.notices());
        reenvio.actual = avisos.get();
        avisos->SubscribeReceived([this](const ReceivedNotification& n) { recibidos.push_back(n); });
    }
    /// The toasts on screen, top to bottom.
    std::vector<engine::UiElement> Toasts() {
        std::vector<engine::UiElement> out;
        for (const engine::UiElement& e : engine::LayoutUi(h.engine()))
            if (e.object->name() == "Aviso") out.push_back(e);
        return out;
    }
    Reenvio reenvio;
    Harness h;
    std::filesystem::path archivo = h.dataDir() / "notifications.json";
    std::unique_ptr<desktop::DesktopNotifications> avisos;
    std::vector<ReceivedNotification> recibidos;
};

TEST(DesktopNotifications, TheScheduleIsLoggedAndSurvivesARestart) {
    Escena e;
    EXPECT_EQ(e.avisos->Schedule(Aviso(kDiez.AddSeconds(10800)), "channel_id"), 1);
    EXPECT_TRUE(
        e.h.log().Contains("'Continua tu aventura' programado para el 15/06/2026 13:00:00 en el canal channel_id"));

    e.Arrancar();
    ASSERT_EQ(e.avisos->pending().size(), 1u);
    EXPECT_EQ(e.avisos->pending()[0].id, 1);
    EXPECT_EQ(e.avisos->pending()[0].channelId, "channel_id");
    EXPECT_EQ(e.avisos->pending()[0].notification.fireTime, (DateTime{2026, 6, 15, 13, 0, 0}));
    EXPECT_EQ(e.avisos->pending()[0].notification.largeIcon, "icon_largelv");
    EXPECT_EQ(e.avisos->Schedule(Aviso(kDiez), "channel_id"), 2) << "identifiers go on from the last run";
}

TEST(DesktopNotifications, ANotificationReplacesThePendingOneOfItsPurposeAlsoAfterARestart) {
    Escena e;
    Notification volver = Aviso(kDiez.AddSeconds(10800));
    volver.purpose = "volver";
    e.avisos->Schedule(volver, "channel_id");
    e.avisos->Schedule(Aviso(kDiez.AddSeconds(60), "Otro"), "channel_id");  // no purpose: kept
    e.Arrancar();
    volver.fireTime = kDiez.AddSeconds(11000);
    const int id = e.avisos->Schedule(volver, "channel_id");
    ASSERT_EQ(e.avisos->pending().size(), 2u);
    EXPECT_EQ(e.avisos->pending()[0].notification.title, "Otro");
    EXPECT_EQ(e.avisos->pending()[1].id, id);
    EXPECT_EQ(e.avisos->pending()[1].notification.fireTime, kDiez.AddSeconds(11000));
}

TEST(DesktopNotifications, ADueNotificationArrivesOnceWithAToastThatGoesAway) {
    Escena e;
    e.avisos->RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 4});
    e.avisos->Schedule(Aviso(kDiez.AddSeconds(2)), "channel_id");
    e.avisos->Schedule(Aviso(kDiez.AddSeconds(2), "Otra vez"), "channel_id");

    e.h.RunSeconds(1.5);
    EXPECT_TRUE(e.recibidos.empty());
    EXPECT_TRUE(e.Toasts().empty());

    e.h.RunSeconds(1);
    ASSERT_EQ(e.recibidos.size(), 2u);
    EXPECT_EQ(e.recibidos[0].id, 1);
    EXPECT_EQ(e.recibidos[0].title, "Continua tu aventura");
    EXPECT_EQ(e.recibidos[0].text, "Ve por mas calabozos");
    EXPECT_EQ(e.recibidos[0].channelId, "channel_id");
    EXPECT_EQ(e.recibidos[1].title, "Otra vez");
    const auto toasts = e.Toasts();
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_GE(toasts[1].box.y, toasts[0].box.y + toasts[0].box.h) << "the second toast sits below the first";
    EXPECT_TRUE(e.avisos->pending().empty());

    e.h.RunSeconds(desktop::DesktopNotifications::kToastSeconds);
    EXPECT_TRUE(e.Toasts().empty());
    EXPECT_EQ(e.recibidos.size(), 2u);
    e.Arrancar();
    EXPECT_TRUE(e.avisos->pending().empty()) << "a delivered notification is gone from the file";
}

// The toast's header names the channel by the name it was registered with, and never shows the
// game's internal channel id to the player (a scene that registers no channel, after a restart).
TEST(DesktopNotifications, TheToastHeaderNamesARegisteredChannelAndNeverItsId) {
    struct Caso {
        bool registrado;
        const char* cabecera;
    };
    for (const Caso& c : {Caso{true, "Lumbrevale · Default Channel"}, Caso{false, "Lumbrevale"}}) {
        Escena e;
        if (c.registrado) e.avisos->RegisterChannel({"channel_id", "Default Channel", "Generic notifications", 4});
        e.avisos->Schedule(Aviso(kDiez.AddSeconds(1)), "channel_id");
        e.h.RunSeconds(1.5);
        const GameObject* cabecera = e.h.FindAnywhere("Cabecera");
        ASSERT_NE(cabecera, nullptr) << c.cabecera;
        EXPECT_EQ(cabecera->GetComponent<Label>()->text, c.cabecera);
    }
}

TEST(DesktopNotifications, ANotificationDueWhileTheGameWasClosedIsDroppedAtStart) {
    Escena e;
    e.avisos->Schedule(Aviso(kDiez.AddSeconds(10800)), "channel_id");
    e.h.clock().Set(kDiez.AddSeconds(4 * 3600));
    e.recibidos.clear();

    e.Arrancar();
    e.h.RunFrames(2);
    EXPECT_TRUE(e.avisos->pending().empty());
    EXPECT_TRUE(e.recibidos.empty());
    EXPECT_TRUE(e.Toasts().empty());
    EXPECT_TRUE(e.h.log().Contains("con el juego cerrado"));
}

// A damaged schedule is moved aside untouched before anything writes the file again, and the
// player is told where the copy is.
TEST(DesktopNotifications, ADamagedFileIsKeptAsideAndSchedulingStartsAfresh) {
    const char* damaged[] = {
        "{\"nextId\": 4, \"scheduled\": [{\"id\": 1",
        "{\"nextId\": 1e20, \"scheduled\": []}",
        "{\"nextId\": 2147483648, \"scheduled\": []}",
        "{\"nextId\": 0, \"scheduled\": []}",
        ("{\"nextId\": 4, \"scheduled\": [{\"id\": 99999999999, \"channel\": \"c\", \"title\": \"t\", "
         "\"text\": \"x\", \"smallIcon\": \"s\", \"largeIcon\": \"l\", \"fireTime\": \"15/06/2026 11:00:00\"}]}"),
    };
    for (const char* text : damaged) {
        SCOPED_TRACE(text);
        Escena e;
        std::ofstream(e.archivo) << text;
        e.Arrancar();
        EXPECT_TRUE(e.h.log().Contains("dañado"));
        EXPECT_TRUE(e.avisos->pending().empty());
        EXPECT_EQ(e.avisos->Schedule(Aviso(kDiez.AddDays(1)), "channel_id"), 1);
        const std::filesystem::path aside = e.archivo.string() + ".rejected";
        EXPECT_EQ(ReadAll(aside), text);
        EXPECT_TRUE(e.h.notices().Contains("The scheduled notifications could not be read. A copy is at " +
                                           aside.string()));
        e.Arrancar();
        EXPECT_EQ(e.avisos->pending().size(), 1u) << "the new schedule is kept";
    }
}

// When the damaged file cannot be moved aside (here every name for a copy is taken), it is never
// written over.
TEST(DesktopNotifications, ADamagedFileThatCannotBeMovedIsNeverWrittenOver) {
    Escena e;
    std::ofstream(e.archivo) << "{\"nextId\": 0";
    for (int n = 1; n <= 1000; ++n)
        std::ofstream(e.archivo.string() + ".rejected" + (n == 1 ? std::string() : "-" + std::to_string(n)));
    e.Arrancar();
    e.avisos->Schedule(Aviso(kDiez.AddDays(1)), "channel_id");
    EXPECT_EQ(ReadAll(e.archivo), "{\"nextId\": 0");
    EXPECT_TRUE(e.h.notices().Contains("could not be read nor moved aside: it will not be written over"));
}

TEST(DesktopNotifications, IdentifiersStartAgainAfterTheLargestAndSkipPendingOnes) {
    Escena e;
    std::ofstream(e.archivo) << "{\"nextId\": 2147483647, \"scheduled\": [{\"id\": 1, \"channel\": \"c\", "
                                "\"title\": \"t\", \"text\": \"x\", \"smallIcon\": \"s\", \"largeIcon\": \"l\", "
                                "\"fireTime\": \"15/06/2026 11:00:00\"}]}";
    e.Arrancar();
    ASSERT_EQ(e.avisos->pending().size(), 1u);
    EXPECT_EQ(e.avisos->Schedule(Aviso(kDiez.AddDays(1)), "channel_id"), 2147483647);
    EXPECT_EQ(e.avisos->Schedule(Aviso(kDiez.AddDays(1)), "channel_id"), 2);
}

}  // namespace
}  // namespace lumbre::test
