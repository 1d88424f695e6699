/*
 * Plays an ambush as a timed routine and undoes it from `Update`. The player's entry starts
 * `CorutinaDesafio`, which raises `elPlayerEstaDentro` so that `Update` sinks the object, and
 * later creates the puffs and the enemies through `CrearEnLosPuntos`. While the player is dead,
 * each `Update` restores the position, the flag and the box, and looks for an enemy to remove. No
 * reference to the enemies is kept, so the name given at creation is the only way back to them.
 */
#include "enemies/DesafioFInalDeNivel.hpp"

#include <string>

#include "core/PlayerController.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr const char* kNombreEnemigo = "ene";     // the link between creation and removal
constexpr float kHundimientoSegundos = 1.0f;
constexpr float kEsperaSegundos = 3.0f;           // switched off, before the puffs
constexpr float kParticulasSegundos = 2.0f;       // from the puffs to the enemies
constexpr float kVidaDeParticulasSegundos = 1.9f;
constexpr float kVelocidadDeHundimiento = 2.0f;   // units per second

// Having no player at all counts as not dead, so it does not set off the reset in `Update`.
bool PlayerMuerto() {
    const PlayerController* p = PlayerController::sharedInstance.get();
    return p && p->muerto;
}
}  // namespace

void DesafioFInalDeNivel::Start() {
    const std::string nombre = "DesafioFInalDeNivel: '" + gameObject().name() + "' ";
    if (!posicionInicial) world().log().Write(nombre + "no tiene posicionInicial");
    if (!puntoA || !puntoB || !puntoC) world().log().Write(nombre + "le falta alguno de puntoA, puntoB, puntoC");
    // Must happen before any sinking: the marker records the place to which `Update` brings the
    // object back.
    if (posicionInicial) posicionInicial->setPosition(gameObject().position());
}

void DesafioFInalDeNivel::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag("Player")) StartRoutine("CorutinaDesafio", CorutinaDesafio());
}

// A player death does not stop a run: its later steps still happen after the reset.
Routine DesafioFInalDeNivel::CorutinaDesafio() {
    elPlayerEstaDentro = true;
    // `Update` does the moving during this wait: one second at 2 units per second sinks the object
    // by about 2 units.
    co_await WaitSeconds(kHundimientoSegundos);

    elPlayerEstaDentro = false;
    if (auto* caja = GetComponent<BoxCollider>()) caja->setEnabled(false);
    co_await WaitSeconds(kEsperaSegundos);

    // Counted from the entry, the sinking ends at 1 s, the puffs appear at 4 s and the enemies at
    // 6 s. Each puff lives 1.9 s, so it goes at about 5.9 s, just before its enemy arrives.
    CrearEnLosPuntos(particulasEnemigo, false);
    co_await WaitSeconds(kParticulasSegundos);

    CrearEnLosPuntos(enemigo, true);
}

void DesafioFInalDeNivel::CrearEnLosPuntos(const Prefab& plantilla, bool comoEnemigo) {
    if (!plantilla) return;
    for (const Ref<GameObject>* punto : {&puntoA, &puntoB, &puntoC}) {
        // An empty point costs only its own copy; the remaining points are still used.
        if (!*punto) continue;
        GameObject* copia = world().Instantiate(plantilla, (*punto)->position());
        if (!copia) continue;
        // Enemies get no timed removal, so they need the name by which `Update` finds them. Puffs
        // keep their own name and are left to their timer.
        if (comoEnemigo)
            copia->setName(kNombreEnemigo);
        else
            world().Destroy(*copia, kVidaDeParticulasSegundos);
    }
}

void DesafioFInalDeNivel::Update() {
    GameObject& o = gameObject();
    // Sinking comes before the death check, so in a frame where both apply the reset below has the
    // last word on the position.
    if (elPlayerEstaDentro) o.Translate({0, -kVelocidadDeHundimiento * world().time().deltaTime, 0});
    if (!PlayerMuerto()) return;
    if (posicionInicial) o.setPosition(posicionInicial->position());
    elPlayerEstaDentro = false;
    if (auto* caja = GetComponent<BoxCollider>()) caja->setEnabled(true);
    // `Find` gives one object at a time, so clearing three enemies takes several frames with the
    // player dead. It goes by name alone, so another object called "ene" would be removed too.
    if (GameObject* ene = world().Find(kNombreEnemigo)) world().Destroy(*ene);
}

void DesafioFInalDeNivel::Describe(ClassBuilder<DesafioFInalDeNivel>& c) {
    c.field("elPlayerEstaDentro", &DesafioFInalDeNivel::elPlayerEstaDentro)
        .field("enemigo", &DesafioFInalDeNivel::enemigo)
        .field("particulasEnemigo", &DesafioFInalDeNivel::particulasEnemigo)
        .field("puntoA", &DesafioFInalDeNivel::puntoA)
        .field("puntoB", &DesafioFInalDeNivel::puntoB)
        .field("puntoC", &DesafioFInalDeNivel::puntoC)
        .field("posicionInicial", &DesafioFInalDeNivel::posicionInicial);
}

}  // namespace lumbre
