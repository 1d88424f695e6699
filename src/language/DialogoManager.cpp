#include "language/DialogoManager.hpp"

#include <algorithm>

#include "language/IdiomaManager.hpp"
#include "language/TextoConControles.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Input.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr const char* kBotonAccion = "B_Button";
constexpr float kEsperaAntesDelAviso = 0.2f;  // seconds between the last letter's wait and the prompt

// Sentences are typed and measured a letter at a time, not a UTF-8 byte at a time (¿, ñ, é).
std::size_t BytesDeLetra(const std::string& s, std::size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    const std::size_t n = c < 0xC0 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    return std::min(n, s.size() - i);
}

std::size_t ContarLetras(const std::string& s) {
    std::size_t letras = 0;
    for (const char ch : s)
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++letras;
    return letras;
}

void Escribir(const Ref<Label>& label, const std::string& text) {
    if (Label* l = label.get()) l->text = text;
}
}  // namespace

Ref<DialogoManager> DialogoManager::sharedInstance;

void DialogoManager::Awake() {
    if (!sharedInstance) sharedInstance.reset(this);
}

void DialogoManager::Start() {
    if (dialogoPanel) dialogoPanel->SetActive(false);
    nombreParticipanteSentences = {};
    sentences = {};
    myAudio.reset(GetComponent<AudioSource>());
    boxCol.reset(GetComponent<BoxCollider>());
    activoDIalogo = true;
    Escribir(displayTextSiguiente, "");
    ComprobarDatos();
}

void DialogoManager::ComprobarDatos() {
    const std::string quien = "DialogoManager " + gameObject().name() + ": ";
    Log& log = world().log();
    if (!dialogoPanel) log.Write(quien + "falta el panel dialogoPanel");
    if (!nombreParticipante) log.Write(quien + "falta el texto nombreParticipante");
    if (!displayText) log.Write(quien + "falta el texto displayText");
    if (!displayTextSiguiente) log.Write(quien + "falta el texto displayTextSiguiente");
    if (!boxCol) log.Write(quien + "no tiene un BoxCollider que sirva de zona del dialogo");
    if (dialogo.participantesDelDialogo.size() < dialogo.sentenceList.size())
        log.Write(quien + "el dialogo '" + dialogo.nombre + "' tiene " + std::to_string(dialogo.sentenceList.size()) +
                  " frases y solo " + std::to_string(dialogo.participantesDelDialogo.size()) +
                  " participantes; las frases sin participante no se muestran");
}

void DialogoManager::Update() {
    if (jugadorDentro_ && PideAvanzar()) Avanzar();
    if (boxCol) boxCol->setEnabled(activoDIalogo);
}

void DialogoManager::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    jugadorDentro_ = true;
    if (dialogoPanel) dialogoPanel->SetActive(true);
    ComenzarDialogo();
}

void DialogoManager::OnTriggerExit(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    jugadorDentro_ = false;
    if (dialogoPanel) dialogoPanel->SetActive(false);
    StopAllRoutines();
}

bool DialogoManager::PideAvanzar() const {
    // Nothing moves on while the game is paused (no physics step, no trigger stay). The key moves
    // on at any moment; the on-screen button only once the sentence is all typed.
    if (world().time().timeScale <= 0) return false;
    const Input& input = world().input();
    return input.GetKeyDown(Key::B) || (input.GetButtonDown(kBotonAccion) && TextoMostrado() == activeSentence);
}

void DialogoManager::Avanzar() {
    DisplaySiguienteSentence();
    // Right after a new sentence starts the label holds one letter; after the last one it holds
    // the whole sentence, so the next press closes the conversation.
    if (ContarLetras(TextoMostrado()) >= dialogo.sentenceList.size()) {
        if (dialogoPanel) dialogoPanel->SetActive(false);
        activoDIalogo = false;
    }
}

void DialogoManager::ComenzarDialogo() {
    nombreParticipanteSentences = {};
    sentences = {};
    for (const std::string& nombre : dialogo.participantesDelDialogo) nombreParticipanteSentences.push(nombre);
    for (const std::string& frase : dialogo.sentenceList) sentences.push(frase);
    DisplaySiguienteSentence();
}

void DialogoManager::DisplaySiguienteSentence() {
    if (sentences.empty()) {
        Escribir(displayText, activeSentence);  // a typewriter still running goes on
        return;
    }
    // Level data writes text keys; a plain sentence shows as written. Its marks name the controls
    // of the device she is played with.
    activeSentence = ConControlesActuales(IdiomaManager::Traducido(sentences.front(), sentences.front()), world());
    sentences.pop();
    if (nombreParticipanteSentences.empty()) return;  // a sentence without its speaker is not shown
    activePersonajeDialogoSen =
        IdiomaManager::Traducido(nombreParticipanteSentences.front(), nombreParticipanteSentences.front());
    nombreParticipanteSentences.pop();

    Escribir(displayText, activeSentence);
    Escribir(nombreParticipante, activePersonajeDialogoSen);
    StopAllRoutines();
    StartRoutine("TipoDeSentences", TipoDeSentences(activeSentence));
}

Routine DialogoManager::TipoDeSentences(std::string sentence) {
    Escribir(displayText, "");
    if (Label* label = displayText.get()) label->layoutText = sentence;
    const std::size_t letras = ContarLetras(sentence);
    for (std::size_t i = 0; i < sentence.size();) {
        const std::size_t bytes = BytesDeLetra(sentence, i);
        if (Label* label = displayText.get()) label->text += sentence.substr(i, bytes);
        i += bytes;
        if (myAudio && speakSound) myAudio->PlayOneShot(speakSound);
        co_await WaitSeconds(typingSpeed);
        if (ContarLetras(TextoMostrado()) == letras) {
            co_await WaitSeconds(kEsperaAntesDelAviso);
            Escribir(displayTextSiguiente,
                     ConControlesActuales(IdiomaManager::Traducido(dialogo.dialogoSiguiente, dialogo.dialogoSiguiente), world()));
        } else {
            Escribir(displayTextSiguiente, "");
        }
    }
}

std::string DialogoManager::TextoMostrado() const {
    const Label* label = displayText.get();
    return label ? label->text : std::string();
}

void DialogoManager::Describe(ClassBuilder<DialogoManager>& c) {
    c.field("dialogo", &DialogoManager::dialogo)
        .field("dialogoPanel", &DialogoManager::dialogoPanel)
        .field("nombreParticipante", &DialogoManager::nombreParticipante)
        .field("displayText", &DialogoManager::displayText)
        .field("displayTextSiguiente", &DialogoManager::displayTextSiguiente)
        .field("typingSpeed", &DialogoManager::typingSpeed)
        .field("speakSound", &DialogoManager::speakSound)
        .field("activoDIalogo", &DialogoManager::activoDIalogo)
        .op("ComenzarDialogo", &DialogoManager::ComenzarDialogo)
        .op("DisplaySiguienteSentence", &DialogoManager::DisplaySiguienteSentence);
}

}  // namespace lumbre
