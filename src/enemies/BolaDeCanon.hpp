#pragma once
// A cannon ball: flies straight along its own x axis at a constant speed, and is spent on the
// heroine it strikes, so one ball never hurts her twice.

#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Collider;

class BolaDeCanon final : public Component {
public:
    float velocidad = 3;  // units per second along its own x axis; negative flies the other way

    void Update() override;
    void OnTriggerEnter(Collider& other) override;

    static void Describe(ClassBuilder<BolaDeCanon>& c);

private:
    bool gastada_ = false;  // it has struck the heroine
};

}  // namespace lumbre
