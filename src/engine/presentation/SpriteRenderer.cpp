/*
 * Names the sprite renderer's fields for the registry: the picture, its two colours, mirroring,
 * drawing order and additive flag. The drawing itself is not done here.
 */
#include "platform/SpriteRenderer.hpp"

#include "platform/Registry.hpp"

namespace lumbre {

void SpriteRenderer::Describe(ClassBuilder<SpriteRenderer>& c) {
    c.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("materialColor", &SpriteRenderer::materialColor)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingOrder", &SpriteRenderer::sortingOrder)
        .field("sortingLayer", &SpriteRenderer::sortingLayer)
        .field("additive", &SpriteRenderer::additive);
}

}  // namespace lumbre
