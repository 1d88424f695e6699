/*
 * Plays a cinematic as one routine that steps through the shots. Awake hides all shots and
 * illustrations, Start launches the routine, and each pass swaps the illustration and the shot,
 * then waits for a time worked out from the shot's caption. The end actions belong to the same
 * routine, so they run only if it reaches its end.
 */
#include "language/SecuenciaCinematica.hpp"

#include <cstddef>

#include "language/DialogosCinematicas.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void SecuenciaCinematica::Awake() {
    for (const auto* lista : {&tomas, &ilustraciones})
        for (const Ref<GameObject>& objeto : *lista)
            if (GameObject* o = objeto.get()) o->SetActive(false);
}

void SecuenciaCinematica::Start() {
    if (tomas.empty()) world().log().Write("SecuenciaCinematica: '" + gameObject().name() + "' no tiene tomas");
    StartRoutine("Reproducir", Reproducir());
}

Routine SecuenciaCinematica::Reproducir() {
    co_await WaitSeconds(esperaInicial);
    Ref<GameObject> tomaAnterior, ilustracionAnterior;
    // With illustrations A, A, B and four shots, A stays up for the first two, B appears with the
    // third and remains for the fourth. An empty shot list goes straight to the end actions after
    // the initial wait.
    for (std::size_t i = 0; i < tomas.size(); ++i) {
        if (i < ilustraciones.size()) Cambiar(ilustracionAnterior, ilustraciones[i]);
        Cambiar(tomaAnterior, tomas[i]);
        // The caption starts on the next frame tick and takes the sentence of the current language.
        co_await NextFrame();
        const GameObject* toma = tomas[i].get();
        // An empty entry in `tomas` still takes its turn, lasting the reading pause alone.
        co_await WaitSeconds(toma ? SegundosDeToma(*toma) : segundosDeLectura);
    }
    // The last shot is still active when these messages go out.
    for (const ButtonAction& accion : alTerminar)
        if (GameObject* destino = accion.target.get()) world().SendMessage(*destino, accion.operation, accion.arg);
}

// Also drops the end actions, since they sit at the end of the stopped routine.
void SecuenciaCinematica::Detener() { StopRoutines("Reproducir"); }

void SecuenciaCinematica::Cambiar(Ref<GameObject>& anterior, const Ref<GameObject>& siguiente) {
    // Returning early keeps a repeated object active without an off and on cycle.
    if (anterior.get() == siguiente.get()) return;
    if (GameObject* o = anterior.get()) o->SetActive(false);
    if (GameObject* o = siguiente.get()) o->SetActive(true);
    anterior = siguiente;
}

float SecuenciaCinematica::SegundosDeToma(const GameObject& toma) const {
    const DialogosCinematicas* dialogo = toma.GetComponentInChildren<DialogosCinematicas>();
    // A caption that types for 3 s with the default 2.5 s pause gives 5.5 s.
    return segundosDeLectura + (dialogo ? dialogo->SegundosDeEscritura() : 0.0f);
}

void SecuenciaCinematica::Describe(ClassBuilder<SecuenciaCinematica>& c) {
    c.field("tomas", &SecuenciaCinematica::tomas)
        .field("ilustraciones", &SecuenciaCinematica::ilustraciones)
        .field("esperaInicial", &SecuenciaCinematica::esperaInicial)
        .field("segundosDeLectura", &SecuenciaCinematica::segundosDeLectura)
        .field("alTerminar", &SecuenciaCinematica::alTerminar)
        .op("Detener", &SecuenciaCinematica::Detener);
}

}  // namespace lumbre
