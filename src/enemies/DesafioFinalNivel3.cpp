/*
 * Lets the player's entry create one object, and uses her death to clear it away and allow the
 * next. The entry switches the trigger area off, which keeps it to one copy per arming, and
 * `Update` switches it on again while she is dead. The two sides share no pointer, only the name
 * given to the copy.
 */
#include "enemies/DesafioFinalNivel3.hpp"

#include <string>

#include "core/PlayerController.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr const char* kNombreObjeto = "objetoParaDestruir";  // the link between creation and removal
}  // namespace

void DesafioFinalNivel3::Start() {
    boxCol.reset(GetComponent<BoxCollider>());
    const std::string nombre = "DesafioFinalNivel3: '" + gameObject().name() + "' ";
    if (!objetoDesafio) world().log().Write(nombre + "no tiene objetoDesafio");
    if (!puntoInstancia) world().log().Write(nombre + "no tiene puntoInstancia");
}

void DesafioFinalNivel3::OnTriggerEnter(Collider& other) {
    // The references are tested before anything changes, so an entry with either of them missing
    // leaves the area on.
    if (!other.gameObject().CompareTag("Player") || !objetoDesafio || !puntoInstancia) return;
    GameObject* copia = world().Instantiate(objetoDesafio, puntoInstancia->position());
    if (boxCol) boxCol->setEnabled(false);
    if (copia) copia->setName(kNombreObjeto);
}

void DesafioFinalNivel3::Update() {
    const PlayerController* p = PlayerController::sharedInstance.get();
    // With no player the area and the object are left as they are.
    if (!p || !p->muerto) return;
    if (boxCol) boxCol->setEnabled(true);
    // This runs on every frame of the death. Once the copy is gone `Find` returns null and only
    // the re-arming repeats.
    if (GameObject* objeto = world().Find(kNombreObjeto)) world().Destroy(*objeto);
}

void DesafioFinalNivel3::Describe(ClassBuilder<DesafioFinalNivel3>& c) {
    c.field("objetoDesafio", &DesafioFinalNivel3::objetoDesafio)
        .field("boxCol", &DesafioFinalNivel3::boxCol)
        .field("puntoInstancia", &DesafioFinalNivel3::puntoInstancia);
}

}  // namespace lumbre
