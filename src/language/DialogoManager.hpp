#pragma once
// A conversation of a level: when the heroine walks into its trigger area the dialogue panel
// opens with a speaker name and a sentence typed letter by letter with a speaking sound; B moves
// on, and after the last sentence the panel closes and the conversation switches itself off
// (ActivarDialogoPar can switch it on again).

#include <queue>
#include <string>

#include "language/Dialogo.hpp"
#include "platform/Assets.hpp"
#include "platform/Component.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class AudioSource;
class BoxCollider;
class Label;

class DialogoManager final : public Component {
public:
    /// The first live manager; later ones stay unpublished.
    static Ref<DialogoManager> sharedInstance;

    Dialogo dialogo;
    std::queue<std::string> nombreParticipanteSentences;  // speakers still to show
    std::queue<std::string> sentences;                    // sentences still to show
    Ref<GameObject> dialogoPanel;                         // hidden at start
    Ref<Label> nombreParticipante;
    Ref<Label> displayText;           // the sentence being typed
    Ref<Label> displayTextSiguiente;  // the prompt under a completely typed sentence
    std::string activePersonajeDialogoSen;
    std::string activeSentence;
    float typingSpeed = 0.04f;        // game seconds between two letters
    Ref<AudioSource> myAudio;         // own, taken at start
    AudioClipRef speakSound;          // played once per typed letter
    /// Armed: the trigger area is on only while this is true. Written by ActivarDialogoPar.
    bool activoDIalogo = true;
    Ref<BoxCollider> boxCol;          // own trigger area, taken at start

    /// (Re)starts the conversation from its first sentence.
    void ComenzarDialogo();
    /// Shows the next sentence, or the whole current one at once when none is left.
    void DisplaySiguienteSentence();
    /// The typewriter: types `sentence` into displayText a letter at a time.
    Routine TipoDeSentences(std::string sentence);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    static void Describe(ClassBuilder<DialogoManager>& c);

private:
    bool PideAvanzar() const;
    void Avanzar();
    void ComprobarDatos();
    std::string TextoMostrado() const;

    // The heroine is inside the trigger area (between its enter and exit). B is read at the
    // frame tick while she is and the game runs: trigger stays come with physics steps, and a
    // frame may have none (the press would be lost) or several (one press would skip a sentence).
    bool jugadorDentro_ = false;
};

}  // namespace lumbre
