// The dialogue sandbox: the old guide and the sign hold their conversations, one speaker for
// each sentence and each closable by pressing; the heroine running up to the guide opens his.

#include <gtest/gtest.h>

#include "language/Conversacion.hpp"
#include "language/IdiomaManager.hpp"
#include "platform/GameObject.hpp"

namespace lumbre::test {
namespace {

DialogoManager* ManagerDe(Harness& h, const char* spot) {
    GameObject* o = h.engine().Find(spot);
    return o ? o->GetComponentInChildren<DialogoManager>() : nullptr;
}

TEST(SandboxDialogo, BothConversationsAreWholeAndTheGuideTalksWhenTheHeroineRunsUp) {
    Harness h;
    ASSERT_TRUE(h.LoadScene("SandboxDialogo"));
    h.RunSeconds(0.5);
    for (const char* spot : {"DialogoGuia", "DialogoCartel"}) {
        SCOPED_TRACE(spot);
        DialogoManager* m = ManagerDe(h, spot);
        ASSERT_NE(m, nullptr);
        const Dialogo& d = m->dialogo;
        ASSERT_GE(d.sentenceList.size(), 2u);
        EXPECT_EQ(d.participantesDelDialogo.size(), d.sentenceList.size());
        const std::string ultima = IdiomaManager::Traducido(d.sentenceList.back(), d.sentenceList.back());
        EXPECT_GE(Letras(ultima), d.sentenceList.size());  // a press can close it
        EXPECT_FALSE(d.dialogoSiguiente.empty());
        EXPECT_FALSE(m->dialogoPanel->activeSelf());
    }

    DialogoManager& guia = *ManagerDe(h, "DialogoGuia");
    Input& input = h.engine().mutableInput();
    input.SetAxis("Horizontal", "test", 1);
    for (int i = 0; i < 300 && !guia.dialogoPanel->activeSelf(); ++i) h.RunFrames(1);
    input.SetAxis("Horizontal", "test", 0);
    ASSERT_TRUE(guia.dialogoPanel->activeSelf());
    EXPECT_EQ(guia.nombreParticipante->text, "Don Anselmo");
    const std::string primera = IdiomaManager::Traducido(guia.dialogo.sentenceList[0], "");
    EXPECT_EQ(primera.rfind(guia.displayText->text, 0), 0u) << guia.displayText->text;

    h.RunSeconds(0.5);  // she comes to a stop inside his area
    for (std::size_t i = 0; i < guia.dialogo.sentenceList.size(); ++i) {
        input.SetKey(Key::B, true);
        h.RunFrames(1);
        input.SetKey(Key::B, false);
        h.RunFrames(1);
    }
    EXPECT_FALSE(guia.dialogoPanel->activeSelf());
    EXPECT_FALSE(guia.activoDIalogo);
    EXPECT_TRUE(ManagerDe(h, "DialogoCartel")->activoDIalogo);
}

}  // namespace
}  // namespace lumbre::test
