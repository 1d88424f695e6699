#pragma once
// A conversation spot from the shipped template beside the heroine of a tiny level, for the
// dialogue tests: the heroine is put inside, near or away from it at once, and the key B or the
// on-screen "B_Button" is held for one frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/TinyLevel.hpp"
#include "engine/data/AssetCatalog.hpp"
#include "language/ActivarDialogoPar.hpp"
#include "language/DialogoManager.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/Ui.hpp"

namespace lumbre::test {

enum class Pulsar { Tecla, Boton };

/// A conversation with a speaker per sentence: "Anselmo", "Cartel", "Anselmo", ...
inline Dialogo Charla(std::vector<std::string> frases) {
    Dialogo d;
    d.nombre = "Prueba";
    for (std::size_t i = 0; i < frases.size(); ++i) d.participantesDelDialogo.push_back(i % 2 ? "Cartel" : "Anselmo");
    d.sentenceList = std::move(frases);
    d.dialogoSiguiente = "Pulsa B";
    return d;
}

inline std::size_t Letras(const std::string& s) {
    return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

struct Conversacion {
    static constexpr Vec3 kLugar{10, 0, 0};
    static constexpr Vec3 kDentro{10, 0.7f, 0};  // inside the conversation's area and the spot's
    static constexpr Vec3 kCerca{12.5f, 0.7f, 0};  // inside the spot's area only
    static constexpr Vec3 kLejos{3, 0.7f, 0};
    static constexpr float kLetra = 0.1f;  // typingSpeed: six frames a letter

    Conversacion(Harness& harness, Dialogo dialogo)
        : h(harness), nivel(harness), catalogo(LUMBRE_SOURCE_ASSETS, harness.engine().registry()) {
        std::string error;
        Prefab plantilla = catalogo.Template("prefabs/dialogo.json", error);
        EXPECT_TRUE(plantilla) << error;
        spot = h.engine().Instantiate(plantilla, kLugar);
        manager = spot->GetComponentInChildren<DialogoManager>();
        par = spot->GetComponent<ActivarDialogoPar>();
        manager->dialogo = std::move(dialogo);
        manager->typingSpeed = kLetra;
        h.RunSeconds(0.3);  // the heroine lands away from it
    }

    /// Puts the heroine there; the trigger areas notice her at the next physics step.
    void Llevar(Vec3 to) {
        nivel.Llevar(to);
        h.RunFrames(3);
    }
    void Pulsa(Pulsar como) {
        Input& input = h.engine().mutableInput();
        const auto poner = [&](bool held) {
            if (como == Pulsar::Tecla)
                input.SetKey(Key::B, held);
            else
                input.SetButton("B_Button", "test", held);
        };
        poner(true);
        h.RunFrames(1);
        poner(false);
    }
    /// Runs frames until the current sentence is typed completely.
    void HastaCompleta() {
        for (int i = 0; i < 600 && Texto() != manager->activeSentence; ++i) h.RunFrames(1);
        ASSERT_EQ(Texto(), manager->activeSentence);
    }

    std::string Texto() const { return manager->displayText->text; }
    std::string Nombre() const { return manager->nombreParticipante->text; }
    std::string Aviso() const { return manager->displayTextSiguiente->text; }
    bool PanelVisible() const { return manager->dialogoPanel->activeSelf(); }

    Harness& h;
    TinyLevel nivel;
    data::AssetCatalog catalogo;
    GameObject* spot = nullptr;
    DialogoManager* manager = nullptr;
    ActivarDialogoPar* par = nullptr;
};

}  // namespace lumbre::test
