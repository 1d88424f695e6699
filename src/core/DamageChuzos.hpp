#pragma once
// Touch damage for spikes and anything else that hurts on contact: takes health through the
// level master, then knocks the player away from the hazard.

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class DamageChuzos final : public Component {
public:
    float damage = 0;  // health taken per touch, in units of GameMaster::maxHp

    void OnTriggerEnter(Collider& other) override;

    static void Describe(ClassBuilder<DamageChuzos>& c);
};

}  // namespace lumbre
