/*
 * Runs a two-state switch whose one flag, `tipoObjetoBool`, drives both the button's colour and
 * the choice of block group. `Update` paints the button from the flag, then looks for a press; a
 * press acts on the flag's present value and flips it afterwards. Trigger events only record
 * whether the player is near, and `Update` needs that record before it takes a press.
 */
#include "level/BotonAccion.hpp"

#include <string>

#include "platform/AudioSource.hpp"
#include "platform/CameraImpulseSource.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr Color kColorGrupoA{0.34f, 1, 0, 1};
constexpr Color kColorGrupoB{1, 0, 0.71f, 1};
constexpr Color kColorOscuro{0.25f, 0.25f, 0.25f, 1};
constexpr Color kColorClaro{1, 1, 1, 1};
constexpr int kOrdenSolido = 1;
constexpr int kOrdenPasable = -7;

// Switches a whole group at once: solid blocks get their box, the bright colour and order 1;
// passable ones lose the box, darken and are drawn behind at order -7. Empty references are
// skipped, and a block lacking its box or its sprite still gets the other half.
void PonerBloques(const std::vector<Ref<GameObject>>& bloques, bool solidos) {
    for (const Ref<GameObject>& ref : bloques) {
        GameObject* bloque = ref.get();
        if (!bloque) continue;
        if (auto* box = bloque->GetComponent<BoxCollider>()) box->setEnabled(solidos);
        if (auto* sprite = bloque->GetComponent<SpriteRenderer>()) {
            sprite->color = solidos ? kColorClaro : kColorOscuro;
            sprite->sortingOrder = solidos ? kOrdenSolido : kOrdenPasable;
        }
    }
}
}  // namespace

void BotonAccion::Awake() {
    audioBotonAccion.reset(GetComponent<AudioSource>());
    spriteButton.reset(GetComponentInChildren<SpriteRenderer>());
}

void BotonAccion::Start() {
    elPlayerEstaEnLaZona = false;
    temblorCamara.reset(GetComponent<CameraImpulseSource>());
    AvisarDatosQueFaltan();
}

// Only logs: a switch with incomplete data keeps running, and the later steps skip what is
// missing. Just the data of the chosen action is looked at.
void BotonAccion::AvisarDatosQueFaltan() {
    const std::string quien = "BotonAccion: a '" + gameObject().name() + "' ";
    Log& log = world().log();
    if (elegirAccion == VarianteDeLaAccion::instanciaObjeto && (!aparicionObjeto || !puntoInstancia))
        log.Write(quien + "le falta aparicionObjeto o puntoInstancia");
    if (elegirAccion != VarianteDeLaAccion::aparicionBloques) return;
    for (const auto* grupo : {&objetosTipoA, &objetosTipoB})
        for (const Ref<GameObject>& bloque : *grupo)
            if (bloque && (!bloque->GetComponent<BoxCollider>() || !bloque->GetComponent<SpriteRenderer>()))
                log.Write(quien + "el bloque '" + bloque->name() + "' no tiene BoxCollider y SpriteRenderer");
}

void BotonAccion::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) elPlayerEstaEnLaZona = true;
}

void BotonAccion::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("Player")) elPlayerEstaEnLaZona = false;
}

void BotonAccion::Update() {
    ColorDelBoton();
    const Input& input = world().input();
    if (!elPlayerEstaEnLaZona || !(input.GetKeyDown(Key::B) || input.GetButtonDown("B_Button"))) return;
    Actuar();
    // Flipped after `Actuar`, which reads it: from true, the first press makes A solid and B
    // passable, the second B solid and A passable. The new colour shows from the next `Update`.
    tipoObjetoBool = !tipoObjetoBool;
    if (temblorCamara) temblorCamara->GenerateImpulse();
}

void BotonAccion::ColorDelBoton() {
    if (spriteButton) spriteButton->color = tipoObjetoBool ? kColorGrupoA : kColorGrupoB;
}

// Leaves the flag alone, so calling it by name, without `Update`, repeats the same block state.
void BotonAccion::Actuar() {
    if (audioBotonAccion) audioBotonAccion->PlayOneShot(audioSuitch);
    switch (elegirAccion) {
        case VarianteDeLaAccion::instanciaObjeto:
            if (aparicionObjeto && puntoInstancia) world().Instantiate(aparicionObjeto, puntoInstancia->position());
            break;
        case VarianteDeLaAccion::aparicionBloques:
            // The two calls take opposite values, so the groups end in opposite states. `Start`
            // does not apply them: until the first press the blocks stand as the level placed
            // them.
            PonerBloques(objetosTipoA, tipoObjetoBool);
            PonerBloques(objetosTipoB, !tipoObjetoBool);
            break;
    }
}

void BotonAccion::Describe(ClassBuilder<BotonAccion>& c) {
    c.field("elPlayerEstaEnLaZona", &BotonAccion::elPlayerEstaEnLaZona)
        .field("aparicionObjeto", &BotonAccion::aparicionObjeto)
        .field("puntoInstancia", &BotonAccion::puntoInstancia)
        .field("elegirAccion", &BotonAccion::elegirAccion)
        .field("objetosTipoA", &BotonAccion::objetosTipoA)
        .field("objetosTipoB", &BotonAccion::objetosTipoB)
        .field("tipoObjetoBool", &BotonAccion::tipoObjetoBool)
        .field("spriteButton", &BotonAccion::spriteButton)
        .field("audioBotonAccion", &BotonAccion::audioBotonAccion)
        .field("audioSuitch", &BotonAccion::audioSuitch)
        .field("temblorCamara", &BotonAccion::temblorCamara)
        .op("Actuar", &BotonAccion::Actuar)
        .op("ColorDelBoton", &BotonAccion::ColorDelBoton);
}

}  // namespace lumbre
