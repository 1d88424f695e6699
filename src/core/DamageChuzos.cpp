#include "core/DamageChuzos.hpp"

#include "core/GameMaster.hpp"
#include "platform/Collider.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

void DamageChuzos::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // Damage first: a fatal touch starts the death and still throws the player back.
    if (auto* master = GameMaster::sharedInstance.get()) master->ObtenerDano(damage);
    world().SendMessage(other.gameObject(), "EnemyKnockBack", Arg{gameObject().position().x});
}

void DamageChuzos::Describe(ClassBuilder<DamageChuzos>& c) { c.field("damage", &DamageChuzos::damage); }

}  // namespace lumbre
