#pragma once
// A hidden spot: the heroine's entry plays the reward sound; when she leaves, the spot is removed,
// so it is found once.

#include "platform/Component.hpp"

namespace lumbre {

class SecretosOcultos final : public Component {
public:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

}  // namespace lumbre
