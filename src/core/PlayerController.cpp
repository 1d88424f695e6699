/*
 * Input is read once per frame in Update, which only raises requests such as jump and
 * cortarSalto_; FixedUpdate turns them into velocity changes on the body and clears them. Two
 * flags gate her control: movement blanks the run axis, and movementEjeY, when false, zeroes the
 * velocity at the end of each physics step. Knock-back, death, the exit and scene freezes all work
 * by setting these same flags, so overlapping sequences can undo one another. Start must run
 * before the body, animator and sprite are used, as it creates the character that carries the last
 * two.
 */
#include "core/PlayerController.hpp"

#include <algorithm>
#include <cmath>

#include "core/CheckPoint.hpp"
#include "core/ObjetosNoDestruibles.hpp"
#include "core/PersonajesManager.hpp"
#include "persistence/ManagerDeDatosGuardados.hpp"
#include "platform/Assists.hpp"
#include "platform/Collider.hpp"
#include "platform/Input.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

Ref<PlayerController> PlayerController::sharedInstance;

namespace {
constexpr const char* kEjeHorizontal = "Horizontal";
constexpr const char* kBotonSalto = "A_Button";
constexpr const char* kPuntoInicio = "PuntoInicio";
constexpr const char* kCheckPoint = "CheckPoint";
constexpr const char* kTagCheckPoint = "CheckPoint";

constexpr float kUmbralGiro = 0.1f;                // |axis| beyond which the heroine turns
constexpr float kSegundosSinControlTrasGolpe = 0.7f;
constexpr float kSegundosMuertaAntesDeReaparecer = 2.0f;
constexpr float kSegundosQuietaTrasReaparecer = 2.5f;
constexpr float kSegundosParticulaMuerte = 1.0f;
constexpr float kSegundosRealesAntesDeDesaparecer = 1.5f;
constexpr float kSegundosPorFaseDeParpadeo = 0.1f;  // half a blink while she waits to be moved again
constexpr float kAlfaDelParpadeo = 0.3f;
constexpr Color kTinteGolpe{0.7f, 0.16f, 0.16f, 0.5f};
constexpr Color kBlancoOpaco{1, 1, 1, 1};
constexpr Vec3 kMirandoDerecha{1, 1, 1};
constexpr Vec3 kMirandoIzquierda{-1, 1, 1};

// Facing is a flip of her world scale: riding a scaled platform she keeps her own size.
void MirarHacia(GameObject& o, Vec3 escalaEnElMundo) {
    // Under a parent scaled (2, 1, 1), facing left needs a local x of -1 / 2 = -0.5, which comes
    // out as -1 in the world.
    const Vec3 padre = o.parent() ? o.parent()->lossyScale() : Vec3{1, 1, 1};
    // A flattened parent would mean dividing by zero, so her present scale is kept.
    if (padre.x == 0 || padre.y == 0 || padre.z == 0) return;
    o.setLocalScale({escalaEnElMundo.x / padre.x, escalaEnElMundo.y / padre.y, escalaEnElMundo.z / padre.z});
}

/// The template at `index`, or an empty one when the index is outside the list.
Prefab PlantillaEn(const std::vector<Prefab>& lista, int index) {
    // The sign is tested first because a negative index cast to size_t would become a huge one.
    if (index < 0 || index >= static_cast<int>(lista.size())) return {};
    return lista[static_cast<std::size_t>(index)];
}
}  // namespace

// Replaces any earlier player without asking, unlike the record and the template registry, where
// the first live one stays.
void PlayerController::Awake() { sharedInstance.reset(this); }

void PlayerController::Start() {
    World& w = world();
    puntoInicio.reset(w.Find(kPuntoInicio));
    checkPoint.reset(w.Find(kCheckPoint));
    if (!puntoInicio || !checkPoint) w.log().Write("PlayerController: al nivel le falta PuntoInicio o CheckPoint");
    // Must come before CrearPersonaje, which places the new children at the player's current
    // position. Without a start point she stays where the level put her.
    if (puntoInicio) gameObject().setPosition(puntoInicio->position());
    CrearPersonaje();

    rbd2.reset(GetComponent<Body>());
    // The animator and sprite belong to the child just created, so looking them up before
    // CrearPersonaje would miss them. If no character was built they can stay empty, which is why
    // later uses test them.
    anim.reset(GetComponentInChildren<Animator>());
    spr.reset(GetComponentInChildren<SpriteRenderer>());
    audioPersonaje.reset(GetComponent<AudioSource>());
}

// Builds the chosen character and double-jump object as children of the player. A choice outside
// the lists (an old or edited save) falls back to the first character and to no object, rather
// than indexing past the end.
void PlayerController::CrearPersonaje() {
    const ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get();
    const PersonajesManager* personajes = PersonajesManager::sharedInstance.get();
    if (!registro || !personajes) {
        world().log().Write("PlayerController: falta ObjetosNoDestruibles o PersonajesManager");
        return;
    }
    const Vec3 origen = gameObject().position();
    Prefab personaje = PlantillaEn(personajes->listaPersonajes, registro->numListaPlayer);
    if (!personaje) personaje = PlantillaEn(personajes->listaPersonajes, 0);
    if (personaje) {
        if (GameObject* copia = world().Instantiate(personaje, origen)) copia->SetParent(&gameObject());
    }
    if (const Prefab objeto = PlantillaEn(personajes->listaObjetos, registro->numListaObjetoD)) {
        if (GameObject* copia = world().Instantiate(objeto, origen)) {
            copia->SetParent(&gameObject());
            // Kept hidden until the first air jump, when PulsarSalto activates it. With no
            // template chosen the reference stays empty and the air jump works without a visible
            // object.
            copia->SetActive(false);
            ObjetoDobleSalto.reset(copia);
        }
    }
}

// The order matters: the remembered press ages first, then may fire on landing, then a release is
// noticed, and a new press is handled last. A press remembered in this frame therefore keeps its
// full time until the next one.
void PlayerController::Update() {
    if (Animator* a = anim.get()) {
        a->SetFloat("Speed", rbd2 ? std::abs(rbd2->velocity().x) : 0.0f);
        a->SetBool("Grounded", grounded);
    }
    if (world().time().timeScale <= 0.0f) return;  // a press on the pause screen is not a jump
    segundosSaltoRecordado_ = std::max(0.0f, segundosSaltoRecordado_ - world().time().deltaTime);
    // With the default 0.1 s, a press made 0.06 s before landing still has 0.04 s left and becomes
    // a ground jump; one made 0.15 s before has run down to 0 and is forgotten.
    if (grounded && segundosSaltoRecordado_ > 0.0f) {
        segundosSaltoRecordado_ = 0.0f;
        SaltoDesdeElSuelo();
    }
    // Only her own jumps set saltoEnCurso_, so letting go of the button does not shorten a bounce
    // or a knock-back. Clearing it here asks for one cut per jump.
    if (saltoEnCurso_ && !SaltoSostenido()) {
        saltoEnCurso_ = false;
        cortarSalto_ = true;
    }
    if (SaltoPulsado()) PulsarSalto();
}

bool PlayerController::SaltoPulsado() const {
    const Input& input = world().input();
    return input.GetKeyDown(Key::Up) || input.GetButtonDown(kBotonSalto);
}

bool PlayerController::SaltoSostenido() const {
    const Input& input = world().input();
    return input.GetKey(Key::Up) || input.GetButton(kBotonSalto);
}

void PlayerController::PulsarSalto() {
    // With the default grace of 0.1 s, a press 0.06 s after walking off a ledge is a ground jump
    // and leaves the air jump available, while one at 0.15 s spends it. After a jump
    // despegoSaltando_ rules the grace out, or a quick second press would count as another ground
    // jump.
    const bool tiempoDeGracia = !despegoSaltando_ && segundosEnElAire_ < segundosCoyote;
    if (grounded || tiempoDeGracia) {
        SaltoDesdeElSuelo();
    } else if (dobleSalto) {
        if (GameObject* objeto = ObjetoDobleSalto.get()) objeto->SetActive(true);
        jump = true;
        // The assist's answer becomes the new state: true leaves the air jump available, false
        // spends it until she lands or makes another ground jump.
        dobleSalto = assists::InfiniteDoubleJumps(world().settings());
        saltoEnCurso_ = true;
        cortarSalto_ = false;
    } else {
        segundosSaltoRecordado_ = segundosBufferSalto;
    }
}

// Only leaves requests; the impulse is given in FixedUpdate. Clearing cortarSalto_ keeps an
// unserved release of the previous jump from shortening this one.
void PlayerController::SaltoDesdeElSuelo() {
    jump = true;
    dobleSalto = true;
    saltoEnCurso_ = true;
    cortarSalto_ = false;
}

void PlayerController::SeguirElSuelo(Body& body) {
    // Acts on the step where contact begins, not on every grounded step. If the ground sensor
    // still reports contact just after takeoff, despegoSaltando_ is therefore not wiped.
    if (grounded && !estabaEnElSuelo_) {
        dobleSalto = true;
        despegoSaltando_ = false;
        lanzadaPorUnGolpe_ = false;
    }
    estabaEnElSuelo_ = grounded;
    segundosEnElAire_ = grounded ? 0.0f : segundosEnElAire_ + world().time().fixedDeltaTime;
    if (cortarSalto_) {
        cortarSalto_ = false;
        const Vec2 v = body.velocity();
        // A rise of 4 becomes 4 * 0.45 = 1.8 with the default factor. When she is already falling
        // the request is simply used up, since scaling would slow the fall.
        if (v.y > 0.0f) body.setVelocity({v.x, v.y * factorCorteSalto});
    }
}

void PlayerController::FixedUpdate() {
    Body* body = rbd2.get();
    if (!body) return;
    float eje = world().input().GetAxis(kEjeHorizontal);
    // Only the axis is blanked, not the speed, so a knock-back push can still carry her while she
    // has no control.
    if (!movement) eje = 0.0f;

    body->AddForce({velocidad * eje, 0.0f});
    Vec2 v = body->velocity();
    // The limit covers all horizontal speed, not just running: a knock-back that leaves her at 7
    // is brought down to 5 by default.
    v.x = Clamp(v.x, -maximaVelocidad, maximaVelocidad);
    body->setVelocity(v);

    // Between the two thresholds, and while movement is off, she keeps facing the way she last
    // turned.
    if (eje > kUmbralGiro) MirarHacia(gameObject(), kMirandoDerecha);
    if (eje < -kUmbralGiro) MirarHacia(gameObject(), kMirandoIzquierda);

    if (jump) {
        // Vertical speed is cleared before the impulse, so a jump made while falling rises as much
        // as one from rest.
        body->setVelocity({v.x, 0.0f});
        body->AddImpulse({0.0f, jumpPower});
        // Cleared once served, so one request gives one impulse however many physics steps follow.
        jump = false;
        despegoSaltando_ = true;
    }
    SeguirElSuelo(*body);
    if (muerto) {
        if (anim) anim->SetBool("Death", true);
        body->setVelocity({0.0f, 0.0f});
        movement = false;
    } else if (anim) {
        anim->SetBool("Death", false);
    }
    // Comes last so that the hold overrides any speed the run or jump code set earlier in this
    // step.
    if (!movementEjeY) body->setVelocity({0.0f, 0.0f});
}

void PlayerController::OnTriggerEnter(Collider& other) {
    GameObject& tocado = other.gameObject();
    if (!tocado.CompareTag(kTagCheckPoint)) return;
    // An object with the tag but no CheckPoint component still sets the flag; the respawn then
    // uses whichever checkpoint is already stored.
    tomoElCheckPoint = true;
    // Every lantern of a level counts: she comes back to the last one she passed.
    if (tocado.GetComponent<CheckPoint>()) checkPoint.reset(&tocado);
}

// The bounce goes through the same jump request, so it also replaces the falling speed. It does
// not re-arm the air jump.
void PlayerController::EnemyJump() {
    jump = true;
    saltoEnCurso_ = false;
}

void PlayerController::EnemyKnockBack(float enemyPosX) {
    if (!lanzadaPorUnGolpe_ || grounded) jump = true;
    lanzadaPorUnGolpe_ = true;
    saltoEnCurso_ = false;
    // With the hazard at x 5 and her at x 3, lado is 1 and the push is -6.5, to the left. Equal
    // positions count as a hazard on the right.
    const float lado = enemyPosX - gameObject().position().x >= 0.0f ? 1.0f : -1.0f;
    if (rbd2) rbd2->AddImpulse({-lado * jumpPower, 0.0f});
    movement = false;
    // EnableMovement also restores the sprite's colour, so the tint lasts as long as the loss of
    // control.
    Invoke("EnableMovement", kSegundosSinControlTrasGolpe);
    if (spr) spr->color = kTinteGolpe;
}

void PlayerController::MuertePersonaje() {
    if (audioPersonaje && sonidoPersonaje) audioPersonaje->PlayOneShot(sonidoPersonaje);
    muerto = true;
    if (anim) anim->SetBool("Death", true);
    // Never below 0: the save that follows must not store -1 lives.
    if (ObjetosNoDestruibles* registro = ObjetosNoDestruibles::sharedInstance.get())
        registro->numeroDeVIdas = std::max(0, registro->numeroDeVIdas - 1);
    // The save must follow the deduction to store the new count, and it is requested before the
    // respawn wait begins.
    if (ManagerDeDatosGuardados* guardado = ManagerDeDatosGuardados::sharedInstance.get()) guardado->Guardar();
    StartRoutine("EsperaMorir", EsperaMorir());
}

Routine PlayerController::EsperaMorir() {
    movement = false;
    movementEjeY = false;
    co_await WaitSeconds(kSegundosMuertaAntesDeReaparecer);

    // If the chosen reference is empty she reappears where she died; the flag alone decides, with
    // no fallback to the other point.
    const GameObject* destino = tomoElCheckPoint ? checkPoint.get() : puntoInicio.get();
    if (destino) {
        const Vec3 punto = destino->position();
        // Her own z is kept, so the marker's depth does not change her layer in the scene.
        gameObject().setPosition({punto.x, punto.y, gameObject().position().z});
    }
    if (particulaMuerte) {
        if (GameObject* efecto = world().Instantiate(particulaMuerte, gameObject().position()))
            world().Destroy(*efecto, kSegundosParticulaMuerte);
    }
    StartRoutine("ParpadeoAlReaparecer", ParpadeoAlReaparecer());
    co_await WaitSeconds(kSegundosQuietaTrasReaparecer);

    // The blink loop has no end of its own and may be stopped in its dim half, so opacity is
    // restored after stopping it.
    StopRoutines("ParpadeoAlReaparecer");
    if (spr) spr->materialColor.a = 1;
    movement = true;
    movementEjeY = true;
}

// She blinks until the respawn gives her back, so the wait reads as one; the respawn ends it.
Routine PlayerController::ParpadeoAlReaparecer() {
    for (;;) {
        if (spr) spr->materialColor.a = kAlfaDelParpadeo;
        co_await WaitSeconds(kSegundosPorFaseDeParpadeo);
        if (spr) spr->materialColor.a = 1;
        co_await WaitSeconds(kSegundosPorFaseDeParpadeo);
    }
}

void PlayerController::AnimEspejo() {
    if (anim) anim->SetTrigger("Espejo");
}

void PlayerController::TransparentePersonaje() { StartRoutine("EsperaDesaparicion", EsperaDesaparicion()); }

// Counts real seconds, so a changed time scale does not stretch the wait. Neither control flag is
// given back here.
Routine PlayerController::EsperaDesaparicion() {
    movement = false;
    movementEjeY = false;
    co_await WaitRealSeconds(kSegundosRealesAntesDeDesaparecer);
    if (anim) anim->SetTrigger("color");
}

void PlayerController::ParalizadoPorEscena() {
    movement = false;
    movementEjeY = false;
}

// Returns both flags whatever took them, so calling it during a knock-back or respawn ends that
// hold early.
void PlayerController::RetomarMovimintoEnEscena() {
    movement = true;
    movementEjeY = true;
}

// Leaves movementEjeY alone: a knock-back timer that expires while she is held still does not
// release her body.
void PlayerController::EnableMovement() {
    movement = true;
    if (spr) spr->color = kBlancoOpaco;
}

void PlayerController::Describe(ClassBuilder<PlayerController>& c) {
    c.field("velocidad", &PlayerController::velocidad)
        .field("maximaVelocidad", &PlayerController::maximaVelocidad)
        .field("rbd2", &PlayerController::rbd2)
        .field("anim", &PlayerController::anim)
        .field("spr", &PlayerController::spr)
        .field("grounded", &PlayerController::grounded)
        .field("jumpPower", &PlayerController::jumpPower)
        .field("jump", &PlayerController::jump)
        .field("dobleSalto", &PlayerController::dobleSalto)
        .field("movement", &PlayerController::movement)
        .field("movementEjeY", &PlayerController::movementEjeY)
        .field("numeroDeCorazones", &PlayerController::numeroDeCorazones)
        .field("puntoInicio", &PlayerController::puntoInicio)
        .field("muerto", &PlayerController::muerto)
        .field("particulaMuerte", &PlayerController::particulaMuerte)
        .field("ObjetoDobleSalto", &PlayerController::ObjetoDobleSalto)
        .field("audioPersonaje", &PlayerController::audioPersonaje)
        .field("sonidoPersonaje", &PlayerController::sonidoPersonaje)
        .field("tomoElCheckPoint", &PlayerController::tomoElCheckPoint)
        .field("checkPoint", &PlayerController::checkPoint)
        .field("segundosCoyote", &PlayerController::segundosCoyote)
        .field("segundosBufferSalto", &PlayerController::segundosBufferSalto)
        .field("factorCorteSalto", &PlayerController::factorCorteSalto)
        .op("EnemyJump", &PlayerController::EnemyJump)
        .op("EnemyKnockBack", &PlayerController::EnemyKnockBack)
        .op("MuertePersonaje", &PlayerController::MuertePersonaje)
        .op("AnimEspejo", &PlayerController::AnimEspejo)
        .op("TransparentePersonaje", &PlayerController::TransparentePersonaje)
        .op("ParalizadoPorEscena", &PlayerController::ParalizadoPorEscena)
        .op("RetomarMovimintoEnEscena", &PlayerController::RetomarMovimintoEnEscena)
        .op("EnableMovement", &PlayerController::EnableMovement);
}

}  // namespace lumbre
