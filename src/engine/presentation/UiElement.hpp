#pragma once
// One laid-out piece of the screen-space interface: an object and its rectangle in logical pixels.

#include "platform/Math.hpp"

namespace lumbre {
class GameObject;
}

namespace lumbre::engine {

struct UiBox {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 centre() const { return {x + w / 2, y + h / 2}; }
};

struct UiElement {
    GameObject* object = nullptr;
    UiBox box;
    const GameObject* canvas = nullptr;  // the outermost canvas it is drawn on
};

}  // namespace lumbre::engine
