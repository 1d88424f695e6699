#pragma once
// The level's main camera: follows the player smoothly within the level's bounds (riding high
// while a closed heart door waits), rests on the heart door while it opens, and can be shaken.
// Vertically it follows the height she stands at, so small jumps leave the view still, and it
// never lets her leave the screen (falls, high jumps, respawns) except while it rests on the door.
// It looks down when she drops below where she last stood, or stands still at the edge of a drop,
// so a deep pit shows before she is in it.

#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Math.hpp"
#include "platform/Ref.hpp"

#include <vector>

namespace lumbre {

template <class C> class ClassBuilder;
class Body;
class PlayerController;
class TileLayer;

class CameraFollow final : public Component {
public:
    /// Added to the smoothed height in every step while a heart door is live.
    static constexpr float kElevacionUnidades = 0.2f;
    /// Largest random move of one shake on each axis, in units.
    static constexpr float kTerremotoUnidades = 1.0f;

    Ref<GameObject> follow;  // the player
    Vec2 minCamPos{};        // lowest camera x and y
    Vec2 maxCamPos{};        // highest camera x and y
    float smoothTime = 0.3f; // seconds
    Vec2 velocity{};         // the smoothing's speed state on x and y
    Ref<GameObject> puertaCorazonFollow;  // where the camera looks while the heart door opens
    float vel = 3.0f;        // largest move toward the door per physics step, in units
    float zonaMuertaArribaUnidades = 2.5f;  // a jump rising less above her footing leaves the view still
    float margenBordeUnidades = 1.5f;       // she stays at least this far inside the left, right and bottom edges
    float margenHudUnidades = 2.2f;         // and this far below the top edge, clear of the HUD
    float miradaAbajoUnidades = 5.0f;       // how much lower it aims while looking down into a drop
    float profundidadCaidaUnidades = 3.0f;  // ground missing this far below the edge ahead is a drop
    /// The last to wake wins.
    static Ref<CameraFollow> sharedInstance;

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    /// One random shake of at most one unit on x and on y; the next step smooths back.
    void TerremotoCamara();

    static void Describe(ClassBuilder<CameraFollow>& c);

private:
    Vec3 Limitar(float x, float y, float z) const;
    /// The height the camera follows: where her feet last stood, or the edge of the dead zone.
    float AlturaSeguida(const Vec3& objetivo, const PlayerController* heroina);
    /// Moves the camera (x, y) the least needed to keep the followed object on screen.
    Vec3 MantenerEnVista(Vec3 camara, const Vec3& objetivo) const;
    /// Puts the camera at `camara`, moved as little as keeps `objetivo` in view, within its limits.
    void Colocar(Vec3 camara, const Vec3& objetivo);
    /// She is dropping below her footing, or stands still with a drop just ahead of her.
    bool MiraAbajo(const Vec3& objetivo, const PlayerController* heroina, const Body* cuerpo) const;
    bool HaySueloEn(float x, float y) const;
    /// Puts the camera on her at once, where following her would settle.
    void EnfocarDeGolpe();

    std::vector<Ref<TileLayer>> suelos_;  // the level's ground tiles
    float alturaSeguida_ = 0;
    float alturaApoyo_ = 0;  // her height when she last stood on something
    bool alturaIniciada_ = false;
    bool enfocada_ = false;  // the camera has been put on her once
};

}  // namespace lumbre
