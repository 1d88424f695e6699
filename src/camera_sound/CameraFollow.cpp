#include "camera_sound/CameraFollow.hpp"

#include <algorithm>
#include <cmath>

#include "core/PlayerController.hpp"
#include "level/PuertaCorazonOpen.hpp"
#include "platform/Body.hpp"
#include "platform/Camera.hpp"
#include "platform/Registry.hpp"
#include "platform/TileLayer.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<CameraFollow> CameraFollow::sharedInstance;

namespace {
constexpr float kAnchoPorAlto = 16.0f / 9.0f;  // the logical screen's shape
constexpr float kAlturaHeroinaUnidades = 1.4f; // from her feet to the top of her head
constexpr const char* kTagSuelo = "Ground";
constexpr float kCaidaBajoElApoyoUnidades = 0.5f;  // this far below her footing she is dropping
constexpr float kQuietaUnidadesPorSegundo = 1.0f;  // slower than this she is standing, not running by
constexpr float kBordeDelanteUnidades[] = {0.75f, 1.5f};  // where ahead of her feet a drop is looked for
}  // namespace

void CameraFollow::Awake() { sharedInstance.reset(this); }

void CameraFollow::Start() {
    for (GameObject* o : world().FindAllWithTag(kTagSuelo))
        if (TileLayer* capa = o->GetComponent<TileLayer>()) suelos_.emplace_back(capa);
}

bool CameraFollow::HaySueloEn(float x, float y) const {
    return std::any_of(suelos_.begin(), suelos_.end(), [&](const Ref<TileLayer>& capa) {
        return capa && capa->HasTileAt(x, y);
    });
}

bool CameraFollow::MiraAbajo(const Vec3& objetivo, const PlayerController* heroina, const Body* cuerpo) const {
    if (!heroina || heroina->muerto || !heroina->movementEjeY) return false;
    const Vec2 v = cuerpo ? cuerpo->velocity() : Vec2{};
    if (!heroina->grounded) return v.y < 0.0f && objetivo.y < alturaApoyo_ - kCaidaBajoElApoyoUnidades;
    // Riding a platform she is not at a drop; running, she is only passing an edge.
    if (suelos_.empty() || follow->parent() || std::abs(v.x) >= kQuietaUnidadesPorSegundo) return false;
    const float lado = follow->lossyScale().x < 0 ? -1.0f : 1.0f;
    for (const float delante : kBordeDelanteUnidades) {
        bool suelo = false;
        for (float bajo = 0.5f; bajo <= profundidadCaidaUnidades && !suelo; bajo += 1.0f)
            suelo = HaySueloEn(objetivo.x + lado * delante, objetivo.y - bajo);
        if (!suelo) return true;
    }
    return false;
}

Vec3 CameraFollow::Limitar(float x, float y, float z) const {
    return {Clamp(x, minCamPos.x, maxCamPos.x), Clamp(y, minCamPos.y, maxCamPos.y), z};
}

float CameraFollow::AlturaSeguida(const Vec3& objetivo, const PlayerController* heroina) {
    const bool apoyada = !heroina || heroina->grounded || heroina->muerto || !heroina->movementEjeY;
    if (!alturaIniciada_ || apoyada || objetivo.y < alturaSeguida_) alturaSeguida_ = objetivo.y;
    alturaSeguida_ = std::max(alturaSeguida_, objetivo.y - zonaMuertaArribaUnidades);
    alturaIniciada_ = true;
    return alturaSeguida_;
}

Vec3 CameraFollow::MantenerEnVista(Vec3 camara, const Vec3& objetivo) const {
    const Camera* cam = GetComponent<Camera>();
    const float medioAlto = cam ? cam->orthographicSize : Camera{}.orthographicSize;
    const float medioAncho = medioAlto * kAnchoPorAlto;
    const float holguraX = std::max(0.0f, medioAncho - margenBordeUnidades);
    camara.x = Clamp(camara.x, objetivo.x - holguraX, objetivo.x + holguraX);
    const float camaraMasBaja = objetivo.y + kAlturaHeroinaUnidades + margenHudUnidades - medioAlto;
    const float camaraMasAlta = objetivo.y - margenBordeUnidades + medioAlto;
    camara.y = Clamp(camara.y, std::min(camaraMasBaja, camaraMasAlta), camaraMasAlta);
    return camara;
}

// The first frame already shows her where the camera would settle, even when no physics step
// runs before it is drawn (a level entered with no lives stands still under the game-over screen).
void CameraFollow::EnfocarDeGolpe() {
    enfocada_ = true;
    const float dt = world().time().fixedDeltaTime;
    const Vec3 objetivo = follow->position();
    alturaApoyo_ = objetivo.y;
    alturaSeguida_ = objetivo.y;
    alturaIniciada_ = true;
    velocity = {};
    float y = objetivo.y;
    if (PuertaCorazonOpen::sharedInstance && dt > 0.0f) {
        // Where the lift added in every step settles, and the smoothing's speed there.
        y += kElevacionUnidades * smoothTime / dt;
        velocity.y = -kElevacionUnidades / dt;
    }
    Colocar(Limitar(objetivo.x, y, gameObject().position().z), objetivo);
}

void CameraFollow::Colocar(Vec3 camara, const Vec3& objetivo) {
    const Vec3 enVista = MantenerEnVista(camara, objetivo);
    gameObject().setPosition(Limitar(enVista.x, enVista.y, camara.z));
}

void CameraFollow::LateUpdate() {
    if (follow && !enfocada_) EnfocarDeGolpe();
}

void CameraFollow::FixedUpdate() {
    if (!follow) return;
    if (!enfocada_) return EnfocarDeGolpe();
    const float dt = world().time().fixedDeltaTime;
    const Vec3 actual = gameObject().position();
    const Vec3 objetivo = follow->position();
    const float sx = SmoothDamp(actual.x, objetivo.x, velocity.x, smoothTime, dt);
    const PlayerController* heroina = follow->GetComponent<PlayerController>();
    const Body* cuerpo = follow->GetComponent<Body>();
    if (!heroina || heroina->grounded || !alturaIniciada_) alturaApoyo_ = objetivo.y;
    const float mirada = MiraAbajo(objetivo, heroina, cuerpo) ? miradaAbajoUnidades : 0.0f;
    const float sy = SmoothDamp(actual.y, AlturaSeguida(objetivo, heroina) - mirada, velocity.y, smoothTime, dt);
    // The step about to run moves her on: keep in view where she will be drawn.
    const Vec2 paso = cuerpo ? cuerpo->velocity() * dt : Vec2{};
    const Vec3 dibujada{objetivo.x + paso.x, objetivo.y + paso.y, objetivo.z};

    // The lift builds up over the steps, so the camera settles well above the player.
    const PuertaCorazonOpen* puerta = PuertaCorazonOpen::sharedInstance.get();
    Vec3 camara = Limitar(sx, sy + (puerta ? kElevacionUnidades : 0.0f), actual.z);
    if (puerta && puerta->seAbrioLaPuerta && puertaCorazonFollow) {
        const Vec3 p = puertaCorazonFollow->position();
        camara = MoveTowards(camara, Limitar(p.x, p.y, actual.z), vel);
    }
    Colocar(camara, dibujada);
}

void CameraFollow::TerremotoCamara() {
    const Vec3 p = gameObject().position();
    Random& random = world().random();
    const float x = random.Range(p.x - kTerremotoUnidades, p.x + kTerremotoUnidades);
    const float y = random.Range(p.y - kTerremotoUnidades, p.y + kTerremotoUnidades);
    gameObject().setPosition({x, y, p.z});
}

void CameraFollow::Describe(ClassBuilder<CameraFollow>& c) {
    c.field("follow", &CameraFollow::follow)
        .field("minCamPos", &CameraFollow::minCamPos)
        .field("maxCamPos", &CameraFollow::maxCamPos)
        .field("smoothTime", &CameraFollow::smoothTime)
        .field("velocity", &CameraFollow::velocity)
        .field("puertaCorazonFollow", &CameraFollow::puertaCorazonFollow)
        .field("vel", &CameraFollow::vel)
        .field("zonaMuertaArribaUnidades", &CameraFollow::zonaMuertaArribaUnidades)
        .field("margenBordeUnidades", &CameraFollow::margenBordeUnidades)
        .field("margenHudUnidades", &CameraFollow::margenHudUnidades)
        .field("miradaAbajoUnidades", &CameraFollow::miradaAbajoUnidades)
        .field("profundidadCaidaUnidades", &CameraFollow::profundidadCaidaUnidades)
        .op("TerremotoCamara", &CameraFollow::TerremotoCamara);
}

}  // namespace lumbre
