#pragma once
// The heroine: turns the run axis and the jump button into forces and impulses on her body, faces
// left or right, feeds the character's animation, gives one air jump (shown by the chosen
// double-jump object), takes knock-backs and runs the death-and-respawn and vanishing sequences.
// At start it builds the visible character from the record's choice.

#include "platform/Animator.hpp"
#include "platform/Assets.hpp"
#include "platform/AudioSource.hpp"
#include "platform/Body.hpp"
#include "platform/Component.hpp"
#include "platform/GameObject.hpp"
#include "platform/Ref.hpp"
#include "platform/Routine.hpp"
#include "platform/SpriteRenderer.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Collider;

class PlayerController final : public Component {
public:
    /// The player of the current scene (the last to wake wins).
    static Ref<PlayerController> sharedInstance;

    float velocidad = 2.0f;        // run force per unit of axis, newtons
    float maximaVelocidad = 5.0f;  // limit of |vx|, units per second
    Ref<Body> rbd2;
    Ref<Animator> anim;            // the created character's
    Ref<SpriteRenderer> spr;       // the created character's; tinted during a knock-back
    bool grounded = false;         // written only by CheckGround
    float jumpPower = 6.5f;        // jump and knock-back impulse, newton-seconds
    bool jump = false;             // a jump request for the next physics step
    bool dobleSalto = false;       // the one air jump is available
    bool movement = true;          // the run axis is obeyed
    bool movementEjeY = true;      // false = the body is held still
    int numeroDeCorazones = 0;     // hearts collected in this level
    Ref<GameObject> puntoInicio;   // the object named "PuntoInicio"
    bool muerto = false;
    Prefab particulaMuerte;        // effect where the player reappears
    Ref<GameObject> ObjetoDobleSalto;  // the double-jump object's instance, or empty
    Ref<AudioSource> audioPersonaje;
    AudioClipRef sonidoPersonaje;  // the death sound
    bool tomoElCheckPoint = false;
    Ref<GameObject> checkPoint;    // the object named "CheckPoint", then the last lantern passed
    float segundosCoyote = 0.1f;       // after walking off a ledge a press is still a ground jump
    float segundosBufferSalto = 0.1f;  // a press this long before landing jumps on landing
    float factorCorteSalto = 0.45f;    // share of the rising speed kept when jump is let go early

    void Awake() override;
    void Start() override;
    /// Jump recognition and the animation parameters.
    void Update() override;
    /// The motor: run force, speed limit, facing, jump, death and hold.
    void FixedUpdate() override;
    void OnTriggerEnter(Collider& other) override;

    /// Message "EnemyJump": a bounce at the next physics step.
    void EnemyJump();
    /// Message "EnemyKnockBack": thrown away from the hazard at x `enemyPosX`, control back after 0.7 s.
    /// Only the first knock-back of a flight throws her up: later ones before she lands only push
    /// her away, so hazards cannot keep her in the air.
    void EnemyKnockBack(float enemyPosX);
    /// One life less, saved at once; respawn after 2 s, control back after 4.5 s.
    void MuertePersonaje();
    void AnimEspejo();
    /// The exit door: the player freezes and vanishes.
    void TransparentePersonaje();
    void ParalizadoPorEscena();
    void RetomarMovimintoEnEscena();
    void EnableMovement();

    static void Describe(ClassBuilder<PlayerController>& c);

private:
    void CrearPersonaje();
    /// Jump recognition of one press: ground jump (also just off a ledge), air jump, or remembered.
    void PulsarSalto();
    void SaltoDesdeElSuelo();
    bool SaltoPulsado() const;
    bool SaltoSostenido() const;
    /// Keeps the air time, re-arms the air jump on landing and cuts a jump let go early.
    void SeguirElSuelo(Body& body);

    float segundosEnElAire_ = 0;      // since the feet last touched, in physics time
    bool despegoSaltando_ = false;    // left the ground by a jump (no grace time then)
    bool estabaEnElSuelo_ = false;    // grounded at the last physics step
    bool lanzadaPorUnGolpe_ = false;  // thrown up by a knock-back and not landed since
    float segundosSaltoRecordado_ = 0;  // a press kept for the landing
    bool saltoEnCurso_ = false;       // her own jump, still held
    bool cortarSalto_ = false;        // let go early: cut at the next physics step

    Routine EsperaMorir();
    Routine ParpadeoAlReaparecer();
    Routine EsperaDesaparicion();
};

}  // namespace lumbre
