#pragma once
// Draws one sprite frame at its object's transform, in world space.

#include <string>

#include "platform/Assets.hpp"
#include "platform/Component.hpp"

namespace lumbre {

template <class C> class ClassBuilder;

class SpriteRenderer final : public Component {
public:
    SpriteRef sprite;
    Color color{1, 1, 1, 1};          // the sprite colour
    Color materialColor{1, 1, 1, 1};  // the material's own colour; multiplies with `color`
    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;             // higher draws on top
    int sortingLayer = 0;             // compared before sortingOrder
    bool additive = false;            // glow-like blending

    static void Describe(ClassBuilder<SpriteRenderer>& c);
};

}  // namespace lumbre
