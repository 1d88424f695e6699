#pragma once
// The menu music: a persistent object that keeps playing across the menu scenes and removes
// itself as soon as none of them is loaded. The first live copy wins; later copies remove theirs.

#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

class MusicaMenuNoDestruible final : public Component {
public:
    static Ref<MusicaMenuNoDestruible> sharedInstance;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace lumbre
