#pragma once
// The iron ball at the end of a chain (the chain's joints are level data): put at a fixed x at
// start, then pushed along its own up axis every frame to keep the chain moving.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Body;

class CadenaBolaDeHierro final : public Component {
public:
    Ref<Body> rb2d;             // own body, taken at start
    float fuerza = 1;           // strength of the push
    float posicionForce = -5;   // world x of the start position (y and z are 0)

    void Start() override;
    void Update() override;

    static void Describe(ClassBuilder<CadenaBolaDeHierro>& c);
};

}  // namespace lumbre
