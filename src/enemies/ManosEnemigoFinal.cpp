#include "enemies/ManosEnemigoFinal.hpp"

#include <algorithm>
#include <string>

#include "core/DamageChuzos.hpp"
#include "enemies/CaraCuerpoEnemigoFinal.hpp"
#include "platform/Animator.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Body.hpp"
#include "platform/Collider.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

namespace {
constexpr float kSuavizadoSegundos = 0.2f;     // smoothing time of the horizontal follow
constexpr float kPreparacionSegundos = 1.2f;   // clenched before the drop
constexpr float kCaidaSegundos = 1.0f;         // dynamic, under gravity
constexpr float kCaidaMaximaSegundos = 4.0f;   // a hand still in the air falls on until it lands
constexpr float kReposoSegundos = 2.0f;        // static where it fell
constexpr float kAscensoSegundos = 1.0f;       // rising towards home after the rest
constexpr float kSubidaSegundos = 3.0f;        // from the end of the clench to following again
constexpr Vec2 kEmpujeDeCaida{0, -1};          // newtons, for the first step of the drop
constexpr float kAnchoDeLluvia = 12.0f;        // units either side of `pos`
constexpr float kVidaDeLluviaSegundos = 7.0f;

CaraCuerpoEnemigoFinal* Cara() { return CaraCuerpoEnemigoFinal::sharedInstance.get(); }
}  // namespace

void ManosEnemigoFinal::Start() {
    rb2d.reset(GetComponent<Body>());
    anim.reset(GetComponent<Animator>());
    audioSourseManos.reset(GetComponent<AudioSource>());
    if (anim) anim->SetTrigger("ApareceEnemigo");
    Golpea(false);
    PieSolido(false);
    const std::string nombre = "ManosEnemigoFinal: '" + gameObject().name() + "' ";
    if (!posicionInicial) world().log().Write(nombre + "no tiene posicionInicial");
    if (!player) world().log().Write(nombre + "no tiene player");
    if (!rb2d) world().log().Write(nombre + "no tiene Body");
}

void ManosEnemigoFinal::Update() {
    if (!player || !posicionInicial) return;
    GameObject& o = gameObject();
    const Vec3 aqui = o.position();
    const float dt = world().time().deltaTime;
    // The smoothing steps every frame, so its speed state moves even when its result is unused.
    const float sx = SmoothDamp(aqui.x, player->position().x, posicionActual.x, kSuavizadoSegundos, dt);

    // A falling fist keeps falling until it lands, wherever she has gone meanwhile.
    if (atacando_ && rb2d && rb2d->type == BodyType::Dynamic) return;
    const float dx = player->position().x - posicionInicial->position().x;
    // A dead hand no longer follows or attacks: it drifts back home and stays there.
    if (Muerta() || dx < targetMinEjeX || dx > targetMaxEjeX) {
        o.setPosition(MoveTowards(aqui, posicionInicial->position(), velocidadMovimiento * dt));
        return;
    }
    const CaraCuerpoEnemigoFinal* cara = Cara();
    if (cara && cara->activarAtaque) {
        Ataque();
        movement = false;
    } else if (movement) {
        o.setPosition({Clamp(sx, clampMin, clampMax), aqui.y, aqui.z});
    }
}

// One attack at a time: asked again on every frame tick of an open window, it starts only once.
void ManosEnemigoFinal::Ataque() {
    const CaraCuerpoEnemigoFinal* cara = Cara();
    if (cara && cara->activarAtaque && !atacando_ && !Muerta()) StartRoutine("PasosAtaque", PasosAtaque());
}

Routine ManosEnemigoFinal::PasosAtaque() {
    atacando_ = true;
    if (anim) anim->SetBool("PreparandoAtaque", true);
    co_await WaitSeconds(kPreparacionSegundos);

    aterrizo_ = false;
    Golpea(true);
    PieSolido(true);
    if (rb2d) {
        rb2d->setType(BodyType::Dynamic);
        rb2d->AddForce(kEmpujeDeCaida);
    }
    co_await WaitSeconds(kCaidaSegundos);
    const double caida = world().time().time;
    while (rb2d && !aterrizo_ && world().time().time - caida < kCaidaMaximaSegundos - kCaidaSegundos)
        co_await NextFrame();

    if (rb2d) rb2d->setType(BodyType::Static);
    Golpea(false);
    co_await WaitSeconds(kReposoSegundos);

    // It unclenches at once and rises for a second; it follows again once the rise is long over.
    const double ascenso = world().time().time;
    PieSolido(false);
    PasoHaciaCasa();
    co_await NextFrame();
    if (anim) anim->SetBool("PreparandoAtaque", false);
    while (world().time().time - ascenso < kAscensoSegundos) {
        PasoHaciaCasa();
        co_await NextFrame();
    }
    co_await WaitSeconds(kSubidaSegundos - kAscensoSegundos);

    movement = true;
    atacando_ = false;
    co_await NextFrame();
}

bool ManosEnemigoFinal::Muerta() const { return energiaEnemigo <= 0; }

// Only a falling fist hurts: hovering over her or resting on the floor, a hand is harmless to touch.
void ManosEnemigoFinal::Golpea(bool hiere) {
    if (auto* golpe = GetComponent<DamageChuzos>()) golpe->setEnabled(hiere);
}

void ManosEnemigoFinal::PieSolido(bool solido) {
    if (pie) pie->setEnabled(solido);
}

// Broken, it lets go of any attack and floats again.
void ManosEnemigoFinal::Rendirse() {
    Golpea(false);
    PieSolido(false);
    StopRoutines("PasosAtaque");
    atacando_ = false;
    movement = true;
    if (rb2d) {
        rb2d->setType(BodyType::Kinematic);
        rb2d->setVelocity({});
    }
    if (anim) anim->SetBool("PreparandoAtaque", false);
}

void ManosEnemigoFinal::PasoHaciaCasa() {
    if (!posicionInicial) return;
    GameObject& o = gameObject();
    o.setPosition(MoveTowards(o.position(), posicionInicial->position(),
                              velocidadMovimiento * world().time().deltaTime));
}

void ManosEnemigoFinal::OnTriggerEnter(Collider& other) {
    const GameObject& entra = other.gameObject();
    CaraCuerpoEnemigoFinal* cara = Cara();
    if (entra.CompareTag("Ground")) {
        aterrizo_ = true;
        if (audioSourseManos) audioSourseManos->Play();
        MetodoCayendoObjetos();
        if (cara) cara->activarAtaque = false;
    } else if (entra.CompareTag("Player")) {
        if (cara) cara->Celebracion();
        PasoHaciaCasa();
    } else if (entra.CompareTag("DamageParaEnemigo")) {
        energiaEnemigo = std::max(0, energiaEnemigo - puntosDamage);
        MuerteDeMano();
        if (cara) cara->DamageAnimacionEnemigo();
        PasoHaciaCasa();
    }
}

void ManosEnemigoFinal::DamageEnemigo(int puntos) {
    energiaEnemigo = std::max(0, energiaEnemigo - puntos);
    MuerteDeMano();
}

// Energy stops at zero; every hit at zero raises the flag and the bool again.
void ManosEnemigoFinal::MuerteDeMano() {
    if (energiaEnemigo > 0) return;
    Rendirse();
    MuerteSegunMano();
    if (anim) anim->SetBool("Muerte", true);
}

void ManosEnemigoFinal::MuerteSegunMano() {
    if (elegirLado == LadosManos::manoDerecha)
        muerteBoolDerecha = true;
    else
        muerteBoolIzquierda = true;
}

void ManosEnemigoFinal::MetodoCayendoObjetos() {
    if (!pos) return;
    const Vec3 centro = pos->position();
    for (const Prefab& plantilla : objetosQueCaen) {
        const float x = world().random().Range(centro.x - kAnchoDeLluvia, centro.x + kAnchoDeLluvia);
        if (!plantilla) continue;
        if (GameObject* copia = world().Instantiate(plantilla, {x, centro.y, centro.z}))
            world().Destroy(*copia, kVidaDeLluviaSegundos);
    }
}

void ManosEnemigoFinal::Describe(ClassBuilder<ManosEnemigoFinal>& c) {
    c.field("elegirLado", &ManosEnemigoFinal::elegirLado)
        .field("rb2d", &ManosEnemigoFinal::rb2d)
        .field("anim", &ManosEnemigoFinal::anim)
        .field("velocidadMovimiento", &ManosEnemigoFinal::velocidadMovimiento)
        .field("posicionInicial", &ManosEnemigoFinal::posicionInicial)
        .field("posicionActual", &ManosEnemigoFinal::posicionActual)
        .field("targetMinEjeX", &ManosEnemigoFinal::targetMinEjeX)
        .field("targetMaxEjeX", &ManosEnemigoFinal::targetMaxEjeX)
        .field("player", &ManosEnemigoFinal::player)
        .field("clampMin", &ManosEnemigoFinal::clampMin)
        .field("clampMax", &ManosEnemigoFinal::clampMax)
        .field("movement", &ManosEnemigoFinal::movement)
        .field("energiaEnemigo", &ManosEnemigoFinal::energiaEnemigo)
        .field("puntosDamage", &ManosEnemigoFinal::puntosDamage)
        .field("muerteBoolIzquierda", &ManosEnemigoFinal::muerteBoolIzquierda)
        .field("muerteBoolDerecha", &ManosEnemigoFinal::muerteBoolDerecha)
        .field("objetosQueCaen", &ManosEnemigoFinal::objetosQueCaen)
        .field("pos", &ManosEnemigoFinal::pos)
        .field("audioSourseManos", &ManosEnemigoFinal::audioSourseManos)
        .field("pie", &ManosEnemigoFinal::pie)
        .op("Ataque", &ManosEnemigoFinal::Ataque)
        .op("DamageEnemigo", &ManosEnemigoFinal::DamageEnemigo)
        .op("MuerteDeMano", &ManosEnemigoFinal::MuerteDeMano)
        .op("MuerteSegunMano", &ManosEnemigoFinal::MuerteSegunMano)
        .op("MetodoCayendoObjetos", &ManosEnemigoFinal::MetodoCayendoObjetos);
}

}  // namespace lumbre
