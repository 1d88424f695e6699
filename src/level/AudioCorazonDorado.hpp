#pragma once
// The golden heart's hum: it sounds while the heroine is inside the trigger area and stops when
// she leaves.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class AudioSource;

class AudioCorazonDorado final : public Component {
public:
    Ref<AudioSource> audioCorazon;  // own sound source, taken at wake

    void Awake() override;
    void Start() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    static void Describe(ClassBuilder<AudioCorazonDorado>& c);
};

}  // namespace lumbre
