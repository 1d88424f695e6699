#include "level/PlataformaFalling.hpp"

#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

namespace {
bool EsLaHeroina(const GameObject& o) {
    for (const GameObject* parte = &o; parte; parte = parte->parent())
        if (parte->CompareTag("Player")) return true;
    return false;
}
}  // namespace

void PlataformaFalling::Start() {
    rb2d.reset(GetComponent<Body>());
    bc2d.reset(GetComponent<BoxCollider>());
    startPosition = gameObject().position();
}

// The heroine lands with her feet, a shape on an untagged child of the object tagged "Player".
void PlataformaFalling::OnCollisionEnter(Collider& other) {
    if (EsLaHeroina(other.gameObject())) Invoke("Fall", fallDelay);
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
