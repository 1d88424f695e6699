/*
 * Shows a speaker and types one sentence by UTF-8 characters rather than bytes. Start settles the
 * sentence, sets up both labels and then starts the typing routine, which appends to the label at
 * the pace of velocidadDeLasLetras. SegundosDeEscritura gives the matching duration, so it fits
 * the shown text once Start has put the translated sentence in place.
 */
#include "language/DialogosCinematicas.hpp"

#include <cstddef>
#include <string_view>

#include "language/IdiomaManager.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {

constexpr const char* kEspacio = " ";

/// Bytes of the UTF-8 character that starts at `i`, so "ñ" or "¿" is typed as one letter.
std::size_t LargoDeLetra(std::string_view texto, std::size_t i) {
    // Starts at one, so the callers' loops move on even from a stray continuation byte.
    std::size_t largo = 1;
    while (i + largo < texto.size() && (static_cast<unsigned char>(texto[i + largo]) & 0xC0) == 0x80) ++largo;
    return largo;
}

std::size_t ContarLetras(std::string_view texto) {
    std::size_t letras = 0;
    for (std::size_t i = 0; i < texto.size(); i += LargoDeLetra(texto, i)) ++letras;
    return letras;
}

}  // namespace

void DialogosCinematicas::Start() {
    if (const IdiomaManager* manager = IdiomaManager::sharedinstance.get())
        oracionActivaDelDialogo = manager->ObteniendoTextosDic(key, oracionActivaDelDialogo);
    else
        world().log().Write("DialogosCinematicas: no hay un IdiomaManager en la escena para '" + gameObject().name() + "'");

    if (Label* personaje = personajeTexto.get())
        personaje->text = oracionActivaDelPersonaje;
    else
        world().log().Write("DialogosCinematicas: '" + gameObject().name() + "' no tiene personajeTexto");
    if (Label* oracion = oracionTexto.get()) {
        // Typing appends to this leading space, so layoutText carries the same space before the
        // full sentence, and the two strings match once typing ends.
        oracion->text = kEspacio;
        oracion->layoutText = kEspacio + oracionActivaDelDialogo;
    } else
        world().log().Write("DialogosCinematicas: '" + gameObject().name() + "' no tiene oracionTexto");

    StopAllRoutines();
    StartRoutine("LetraPorLetraCorrutina", LetraPorLetraCorrutina());
}

Routine DialogosCinematicas::LetraPorLetraCorrutina() {
    // A copy of its own, so the offsets stay valid if the field is changed while the routine
    // waits.
    const std::string oracion = oracionActivaDelDialogo;
    for (std::size_t i = 0; i < oracion.size();) {
        const std::size_t largo = LargoDeLetra(oracion, i);
        if (Label* label = oracionTexto.get()) label->text.append(oracion, i, largo);
        i += largo;
        co_await WaitSeconds(velocidadDeLasLetras);
    }
}

float DialogosCinematicas::SegundosDeEscritura() const {
    // The wait after the last letter counts too. For example, "¿Qué?" is 7 bytes but 5 letters, so
    // at 0.05 it takes 0.25 seconds.
    return static_cast<float>(ContarLetras(oracionActivaDelDialogo)) * velocidadDeLasLetras;
}

void DialogosCinematicas::Describe(ClassBuilder<DialogosCinematicas>& c) {
    c.field("key", &DialogosCinematicas::key)
        .field("personajeTexto", &DialogosCinematicas::personajeTexto)
        .field("oracionTexto", &DialogosCinematicas::oracionTexto)
        .field("oracionActivaDelPersonaje", &DialogosCinematicas::oracionActivaDelPersonaje)
        .field("oracionActivaDelDialogo", &DialogosCinematicas::oracionActivaDelDialogo)
        .field("velocidadDeLasLetras", &DialogosCinematicas::velocidadDeLasLetras);
}

}  // namespace lumbre
