/*
 * Turns the contacts of the foot shape into the player's grounded flag and her parenting to
 * platforms. Start must find the player first; without her the callbacks do nothing. Enter deals
 * with platforms alone, Stay confirms both kinds of surface, and Exit undoes what they set.
 */
#include "core/CheckGround.hpp"

#include "core/PlayerController.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"

namespace lumbre {

namespace {
constexpr const char* kTagSuelo = "Ground";
constexpr const char* kTagPlataforma = "Plataform";

// She rides the platform: carried while on it, let go if the platform is removed under her.
void Montar(PlayerController& p, GameObject& plataforma) {
    p.gameObject().SetParent(&plataforma);
    p.gameObject().setRidesParent(true);
}

void OcultarObjetoDobleSalto(PlayerController& p) {
    if (GameObject* objeto = p.ObjetoDobleSalto.get()) objeto->SetActive(false);
}
}  // namespace

void CheckGround::Start() {
    player.reset(GetComponentInParent<PlayerController>());
    rb2d.reset(GetComponentInParent<Body>());
}

void CheckGround::OnCollisionEnter(Collider& other) {
    PlayerController* p = player.get();
    if (!p || !other.gameObject().CompareTag(kTagPlataforma)) return;
    Montar(*p, other.gameObject());
    p->grounded = true;
    OcultarObjetoDobleSalto(*p);
}

// Landing on ground is noticed here, one physics step after the contact begins.
void CheckGround::OnCollisionStay(Collider& other) {
    PlayerController* p = player.get();
    if (!p) return;
    if (other.gameObject().CompareTag(kTagSuelo)) {
        p->grounded = true;
        OcultarObjetoDobleSalto(*p);
    } else if (other.gameObject().CompareTag(kTagPlataforma)) {
        // Mounting is repeated while contact lasts because leaving one platform clears the parent
        // even if she still touches another; the next Stay on that other one restores both the
        // parent and grounded.
        Montar(*p, other.gameObject());
        p->grounded = true;
    }
}

void CheckGround::OnCollisionExit(Collider& other) {
    PlayerController* p = player.get();
    if (!p) return;
    if (other.gameObject().CompareTag(kTagSuelo)) {
        p->grounded = false;
    } else if (other.gameObject().CompareTag(kTagPlataforma)) {
        p->grounded = false;
        // Parent and riding flag are cleared together, the reverse of Montar, so she stops
        // following a platform she has left.
        p->gameObject().SetParent(nullptr);
        p->gameObject().setRidesParent(false);
    }
}

void CheckGround::Describe(ClassBuilder<CheckGround>& c) {
    c.field("player", &CheckGround::player).field("rb2d", &CheckGround::rb2d);
}

}  // namespace lumbre
