/*
 * Registers the presentation components, each under a text name equal to its class name. The world
 * components come first, then those of the screen interface.
 */
#include "engine/Registration.hpp"
#include "platform/Animator.hpp"
#include "platform/Camera.hpp"
#include "platform/CameraImpulseSource.hpp"
#include "platform/Light2D.hpp"
#include "platform/ParticleEmitter.hpp"
#include "platform/Registry.hpp"
#include "platform/ShowHide.hpp"
#include "platform/SpriteRenderer.hpp"
#include "platform/TileLayer.hpp"
#include "platform/TouchControls.hpp"
#include "platform/Ui.hpp"

namespace lumbre {

// The names are plain strings the compiler cannot check against the classes, so renaming a class
// does not change its registered name. A new component of this layer needs its own line here.
void register_presentation_components(Registry& registry) {
    // World: sprites and their animation, effects, cameras, the level's tiles and backdrops.
    registry.Add<SpriteRenderer>("SpriteRenderer");
    registry.Add<Animator>("Animator");
    registry.Add<ParticleEmitter>("ParticleEmitter");
    registry.Add<Light2D>("Light2D");
    registry.Add<Camera>("Camera");
    registry.Add<CameraImpulseSource>("CameraImpulseSource");
    registry.Add<TileLayer>("TileLayer");
    // Declared together with TileLayer, so it has no header of its own above.
    registry.Add<BackgroundLayer>("BackgroundLayer");

    // Screen-space interface.
    registry.Add<Canvas>("Canvas");
    registry.Add<UiRect>("UiRect");
    registry.Add<Image>("Image");
    registry.Add<Label>("Label");
    registry.Add<Button>("Button");
    registry.Add<TouchControls>("TouchControls");
    registry.Add<ShowHide>("ShowHide");
}

}  // namespace lumbre
