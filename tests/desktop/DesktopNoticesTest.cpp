// The desktop build's on-screen messages: shown in the chosen language over the scene for a few
// real seconds, at most a few at once with the rest waiting, a repeated message shown once.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backends/desktop/DesktopNotices.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ui.hpp"
#include "support/Harness.hpp"

namespace lumbre::test {
namespace {

// Drives the message service through a harness engine and reads back the labels it puts in the
// scene. Show logs and queues a message, a frame turns queued ones into boxes under a root object,
// and running past kNoticeSeconds takes them down and lets waiting ones up. A test must therefore
// run a frame after Show before looking at the screen.
struct Escena {
    Escena() { h.engine().addFrameService(avisos); }
    /// The texts of the messages on screen.
    std::vector<std::string> EnPantalla() {
        std::vector<std::string> out;
        for (GameObject* root : h.engine().Roots())
            if (root->name() == "AvisoEnPantalla")
                for (GameObject* caja : root->children())
                    for (GameObject* parte : caja->children())
                        if (auto* l = parte->GetComponent<Label>()) out.push_back(l->text);
        return out;
    }
    Harness h;
    desktop::DesktopNotices avisos{h.log()};
};

TEST(DesktopNotices, AMessageIsLoggedShownInTheChosenLanguageAndTakenDownAfterItsTime) {
    Escena e;
    e.h.settings().SetInt("idIdioma", 2);
    e.avisos.Show("No se pudo leer la partida", "The save could not be read");
    // The log gets the Spanish text even though the player reads the English one.
    EXPECT_TRUE(e.h.log().Contains("Aviso en pantalla: No se pudo leer la partida"));
    e.h.RunFrames(1);
    EXPECT_EQ(e.EnPantalla(), std::vector<std::string>{"The save could not be read"});
    e.h.RunSeconds(desktop::DesktopNotices::kNoticeSeconds + 0.1);
    EXPECT_TRUE(e.EnPantalla().empty());
}

TEST(DesktopNotices, MessagesStayAcrossASceneLoad) {
    Escena e;
    e.avisos.Show("uno", "one");
    e.h.RunFrames(1);
    ASSERT_TRUE(e.h.LoadScene("Menu"));
    e.h.RunFrames(1);
    EXPECT_EQ(e.EnPantalla(), std::vector<std::string>{"uno"});
}

TEST(DesktopNotices, AtMostAFewAreUpAtOnceTheRestWaitAndARepeatIsShownOnce) {
    Escena e;
    for (int i = 0; i < 5; ++i) e.avisos.Show("aviso " + std::to_string(i), "notice");
    e.avisos.Show("aviso 0", "notice");
    for (int i = 0; i < 50; ++i) e.avisos.Show("muchos " + std::to_string(i), "many");
    e.h.RunFrames(1);
    EXPECT_EQ(e.avisos.onScreen(), desktop::DesktopNotices::kMaxOnScreen);
    // The queue fills before any frame runs, so it stops at kMaxWaiting and later messages are
    // dropped; the frame then moves kMaxOnScreen of them to the screen.
    EXPECT_EQ(e.avisos.waiting(), desktop::DesktopNotices::kMaxWaiting - desktop::DesktopNotices::kMaxOnScreen);
    e.h.RunSeconds(desktop::DesktopNotices::kNoticeSeconds + 0.1);
    // Messages 0 to 2 have expired and the next three follow in order. Had the repeated "aviso 0"
    // been queued, it would stand where "muchos 0" does.
    EXPECT_EQ(e.EnPantalla(), (std::vector<std::string>{"aviso 3", "aviso 4", "muchos 0"}));
}

}  // namespace
}  // namespace lumbre::test
