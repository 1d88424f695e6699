#include "level/PlataformaFalling.hpp"

#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

void PlataformaFalling::Start() {
    rb2d.reset(GetComponent<Body>());
    bc2d.reset(GetComponent<BoxCollider>());
    startPosition = gameObject().position();
}

void PlataformaFalling::OnCollisionEnter(Collider& other) {
    // The toucher is the object of the body the shape belongs to: the heroine stands on the box
    // of her feet sensor, a child object of hers.
    const Body* cuerpo = other.attachedBody();
    const GameObject& quien = cuerpo ? cuerpo->gameObject() : other.gameObject();
    if (quien.CompareTag("Player")) Invoke("Fall", fallDelay);
    Invoke("Respawn", fallDelay + respawnDelay);
}

void PlataformaFalling::Fall() {
    if (rb2d) rb2d->setType(BodyType::Dynamic);
    if (bc2d) bc2d->setTrigger(true);
}

void PlataformaFalling::Respawn() {
    gameObject().setPosition(startPosition);
    if (rb2d) {
        rb2d->setType(BodyType::Kinematic);
        rb2d->setVelocity({0, 0});
    }
    if (bc2d) bc2d->setTrigger(false);
}

void PlataformaFalling::Describe(ClassBuilder<PlataformaFalling>& c) {
    c.field("fallDelay", &PlataformaFalling::fallDelay)
        .field("respawnDelay", &PlataformaFalling::respawnDelay)
        .field("startPosition", &PlataformaFalling::startPosition)
        .field("rb2d", &PlataformaFalling::rb2d)
        .field("bc2d", &PlataformaFalling::bc2d)
        .op("Fall", &PlataformaFalling::Fall)
        .op("Respawn", &PlataformaFalling::Respawn);
}

}  // namespace lumbre
