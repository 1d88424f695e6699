// The heroine on a real physics world: running and facing, jumps and the air jump, knock-backs,
// death and respawn, freezes, vanishing and riding platforms.

#include "core/PlayerController.hpp"

#include <cmath>
#include <iostream>
#include <fstream>
#include <iterator>
#include <optional>

#include <gtest/gtest.h>


#include "core/NivelDePrueba.hpp"
#include "level/PlataformaMovil.hpp"
#include "persistence/DataSave.hpp"
#include "platform/Animator.hpp"
#include "platform/Body.hpp"

namespace lumbre {
namespace {

using test::Harness;
using test::NivelDePrueba;
using test::OpcionesNivel;

/// Samples the body at every physics step, before the step moves it (after the heroine's motor).
class Altimetro final : public Component {
public:
    struct Muestra {
        float y, vy;
    };
    std::vector<Muestra> muestras;
    void FixedUpdate() override {
        const Body* body = GetComponent<Body>();
        muestras.push_back({gameObject().position().y, body->velocity().y});
    }
};

struct Salto {
    float altura = 0;       // from where the jump starts to the top
    float segundosAire = 0; // from the jump until she is back at the starting height
};

std::vector<std::uint8_t> LeerArchivo(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

/// The heroine settled on the ground of the tiny level.
PlayerController& QuietaEnElSuelo(NivelDePrueba& n) {
    PlayerController& p = n.CrearJugador();
    EXPECT_TRUE(n.CorrerHasta([&] { return n.EnElSuelo(); }, 3.0)) << "she never lands";
    n.h.RunSeconds(0.2);
    return p;
}

/// The heroine standing on a short ledge with the floor far below it.
PlayerController& SobreUnBorde(NivelDePrueba& n) {
    n.Bloque("Abajo", 0, -40, {200, 1});
    PlayerController& p = n.CrearJugador();
    EXPECT_TRUE(n.CorrerHasta([&] { return n.EnElSuelo(); }, 3.0)) << "she never lands";
    return p;
}

class Heroina : public ::testing::Test {
protected:
    /// Builds the level and the player and lets her settle on the ground.
    void Crear(OpcionesNivel opciones = {}) {
        nivel.emplace(h, opciones);
        player = &nivel->CrearJugador();
        altimetro = &Yo().AddComponent<Altimetro>();
        h.RunFrames(1);
        ASSERT_TRUE(nivel->CorrerHasta([&] { return nivel->EnElSuelo(); }, 3.0)) << "she never lands";
        h.RunSeconds(0.2);
    }
    /// Presses jump and follows the jump, step by step, until she is back at its starting height
    /// (or 3 s pass).
    Salto Saltar() {
        altimetro->muestras.clear();
        nivel->Saltar();
        Salto salto;
        std::optional<std::size_t> inicio;
        nivel->CorrerHasta(
            [&] {
                const auto& m = altimetro->muestras;
                for (std::size_t i = 0; !inicio && i < m.size(); ++i)
                    if (m[i].vy > 0.5f * player->jumpPower / player->rbd2->mass) inicio = i;
                if (!inicio) return false;
                const float y0 = m[*inicio].y;
                for (std::size_t i = *inicio; i < m.size(); ++i) {
                    salto.altura = std::max(salto.altura, m[i].y - y0);
                    if (i > *inicio && m[i].y <= y0) {
                        salto.segundosAire = static_cast<float>(i - *inicio) * NivelDePrueba::kPaso;
                        return true;
                    }
                }
                return false;
            },
            3.0);
        return salto;
    }
    void EsperarDespegue() { ASSERT_TRUE(nivel->CorrerHasta([&] { return !nivel->EnElSuelo(); }, 1.0)); }
    void EsperarAterrizaje() { ASSERT_TRUE(nivel->CorrerHasta([&] { return nivel->EnElSuelo(); }, 3.0)); }
    GameObject& Yo() { return player->gameObject(); }

    Harness h;
    std::optional<NivelDePrueba> nivel;
    PlayerController* player = nullptr;
    Altimetro* altimetro = nullptr;
};

TEST_F(Heroina, TurnsOnlyWhenTheAxisPassesATenth) {
    Crear();
    const struct { float eje, escala; } casos[] = {{-1, -1}, {0.05f, -1}, {0.11f, 1}, {-0.05f, 1}, {-0.11f, -1}};
    for (const auto& c : casos) {
        nivel->Eje(c.eje);
        h.RunFrames(3);
        EXPECT_EQ(Yo().localScale().x, c.escala) << "axis " << c.eje;
        EXPECT_EQ(Yo().localScale().y, 1.0f);
    }
}

TEST_F(Heroina, RunsNoFasterThanTheSpeedLimit) {
    Crear();
    nivel->Eje(1);
    h.RunSeconds(2.0);
    // The limit holds when the motor acts; the step's own push comes on top of it.
    const float empujeDeUnPaso = player->velocidad / player->rbd2->mass * NivelDePrueba::kPaso;
    EXPECT_LE(nivel->Velocidad().x, player->maximaVelocidad + empujeDeUnPaso);
    EXPECT_GT(nivel->Velocidad().x, 0.9f * player->maximaVelocidad);
    nivel->Eje(0);
    h.RunSeconds(2.0);
    EXPECT_LT(std::abs(nivel->Velocidad().x), 0.3f) << "drag brings her to a stop";
}

// Measures the feel of the shipped player template and prints it for the designers: a run-up to
// full speed in about a fifth of a second, a stop within a quarter tile, and a full-speed jump about
// four tiles high that clears a four-tile pit.
TEST_F(Heroina, TheShippedHeroineRunsStopsAndJumpsAsDesigned) {
    Crear();
    const float arranque = Yo().position().x;
    nivel->Eje(1);
    double segundosCarrera = 0;
    ASSERT_TRUE(nivel->CorrerHasta(
        [&] {
            segundosCarrera += Harness::kFrameSeconds;
            return nivel->Velocidad().x >= 0.95f * player->maximaVelocidad;
        },
        2.0));
    const float tramoCarrera = Yo().position().x - arranque;
    h.RunSeconds(0.3);

    const float despegue = Yo().position().x;
    const Salto salto = Saltar();
    const float largoSalto = Yo().position().x - despegue;
    EsperarAterrizaje();
    h.RunSeconds(0.3);

    nivel->Eje(0);
    const float frenada = Yo().position().x;
    ASSERT_TRUE(nivel->CorrerHasta([&] { return std::abs(nivel->Velocidad().x) < 0.05f; }, 2.0));
    const float distanciaFrenada = Yo().position().x - frenada;

    std::cout << "run-up " << segundosCarrera << " s over " << tramoCarrera << " units; stop " << distanciaFrenada
              << " units; jump " << salto.altura << " high, " << largoSalto << " long, " << salto.segundosAire
              << " s in the air\n";
    RecordProperty("runUpSeconds", std::to_string(segundosCarrera));
    RecordProperty("stopDistance", std::to_string(distanciaFrenada));
    RecordProperty("jumpHeight", std::to_string(salto.altura));
    RecordProperty("jumpLength", std::to_string(largoSalto));
    RecordProperty("airTime", std::to_string(salto.segundosAire));
    EXPECT_GE(segundosCarrera, 0.1);
    EXPECT_LE(segundosCarrera, 0.25);
    EXPECT_LE(distanciaFrenada, 0.25f);
    EXPECT_GT(salto.altura, 3.5f);
    EXPECT_LT(salto.altura, 4.5f);
    EXPECT_GT(largoSalto, 4.5f) << "a full-speed jump clears a four-tile pit";
}

TEST_F(Heroina, AJumpWhileFallingFastRisesAsHighAsFromTheGround) {
    Crear();
    const float desdeElSuelo = Saltar().altura;
    EsperarAterrizaje();

    Yo().setPosition({0, 60});
    player->dobleSalto = true;
    ASSERT_TRUE(nivel->CorrerHasta([&] { return nivel->Velocidad().y < -15.0f; }, 3.0));
    EXPECT_NEAR(Saltar().altura, desdeElSuelo, 0.01f);
}

// Landing re-arms the air jump: off a ledge it is there however the last jump ended.
TEST_F(Heroina, TheAirJumpAfterWalkingOffALedge) {
    const struct { bool saltoDobleAntes; bool puedeSaltar; } casos[] = {{false, true}, {true, true}};
    for (const auto& c : casos) {
        Harness otro;
        NivelDePrueba n(otro, OpcionesNivel{.anchoSuelo = 8});
        PlayerController& p = SobreUnBorde(n);

        n.Saltar();
        ASSERT_TRUE(n.CorrerHasta([&] { return !n.EnElSuelo() && n.Velocidad().y < 0.0f; }, 2.0));
        if (c.saltoDobleAntes) {
            n.Saltar();
            EXPECT_FALSE(p.dobleSalto);
        }
        ASSERT_TRUE(n.CorrerHasta([&] { return n.EnElSuelo(); }, 3.0));
        n.Eje(1);
        ASSERT_TRUE(n.CorrerHasta([&] { return !n.EnElSuelo() && n.Velocidad().y < -5.0f; }, 3.0));
        n.Eje(0);
        n.Saltar();
        otro.RunFrames(2);
        EXPECT_EQ(n.Velocidad().y > 0.0f, c.puedeSaltar) << "double jump before: " << c.saltoDobleAntes;
        EXPECT_FALSE(p.dobleSalto) << "past the grace time it is the air jump";
    }
}

// A press just after walking off a ledge is still a ground jump (the air jump stays); later it is
// the air jump.
TEST_F(Heroina, AJumpJustAfterWalkingOffALedgeIsAGroundJump) {
    const struct { double segundosTrasElBorde; bool desdeElSuelo; } casos[] = {{0.05, true}, {0.09, true}, {0.15, false}};
    for (const auto& c : casos) {
        Harness otro;
        NivelDePrueba n(otro, OpcionesNivel{.anchoSuelo = 8});
        PlayerController& p = SobreUnBorde(n);
        n.Eje(1);
        ASSERT_TRUE(n.CorrerHasta([&] { return !n.EnElSuelo(); }, 3.0));
        n.Eje(0);
        otro.RunSeconds(c.segundosTrasElBorde - Harness::kFrameSeconds);
        n.Saltar();
        otro.RunFrames(2);
        EXPECT_GT(n.Velocidad().y, 0.0f) << c.segundosTrasElBorde;
        EXPECT_EQ(p.dobleSalto, c.desdeElSuelo) << c.segundosTrasElBorde << " s after the ledge";
    }
}

// With no air jump left, a press shortly before landing jumps as soon as she lands; an earlier
// one is forgotten.
TEST_F(Heroina, AJumpPressedJustBeforeLandingIsCarriedOutOnLanding) {
    const auto caer = [](Harness& otro, NivelDePrueba& n, PlayerController& p) {
        EXPECT_TRUE(n.CorrerHasta([&] { return n.EnElSuelo(); }, 3.0));
        otro.RunSeconds(0.2);
        p.gameObject().setPosition({0, 3});
        EXPECT_TRUE(n.CorrerHasta([&] { return !n.EnElSuelo(); }, 1.0));
        p.dobleSalto = false;
    };
    double segundosDeCaida = 0;
    {
        Harness otro;
        NivelDePrueba n(otro);
        PlayerController& p = n.CrearJugador();
        caer(otro, n, p);
        ASSERT_TRUE(n.CorrerHasta(
            [&] {
                segundosDeCaida += Harness::kFrameSeconds;
                return n.EnElSuelo();
            },
            2.0));
    }
    const struct { double antesDeAterrizar; bool salta; } casos[] = {{0.05, true}, {0.09, true}, {0.2, false}};
    for (const auto& c : casos) {
        Harness otro;
        NivelDePrueba n(otro);
        PlayerController& p = n.CrearJugador();
        caer(otro, n, p);
        otro.RunSeconds(segundosDeCaida - c.antesDeAterrizar - Harness::kFrameSeconds);
        ASSERT_FALSE(n.EnElSuelo()) << c.antesDeAterrizar;
        n.Saltar();
        EXPECT_LE(n.Velocidad().y, 0.0f) << "no jump in the air";
        ASSERT_TRUE(n.CorrerHasta([&] { return n.EnElSuelo(); }, 1.0));
        otro.RunSeconds(0.1);
        EXPECT_EQ(n.Velocidad().y > 5.0f, c.salta) << c.antesDeAterrizar << " s before landing";
    }
}

// Letting go of the button early cuts the rise: a tap is a small hop, a long press the full jump.
TEST_F(Heroina, LettingGoEarlyGivesAShorterJump) {
    const struct { double segundosPulsado; float alturaMinima, alturaMaxima; } casos[] = {
        {Harness::kFrameSeconds, 0.4f, 1.3f}, {0.15, 1.5f, 3.0f}, {0.6, 3.5f, 4.5f}};
    for (const auto& c : casos) {
        Harness otro;
        NivelDePrueba n(otro);
        PlayerController& p = QuietaEnElSuelo(n);
        const float suelo = n.Posicion().y;
        float cima = suelo;
        n.Saltar();
        for (double t = Harness::kFrameSeconds; t < 1.5; t += Harness::kFrameSeconds) {
            if (t >= c.segundosPulsado) n.SoltarSalto();
            otro.RunFrames(1);
            cima = std::max(cima, n.Posicion().y);
        }
        EXPECT_GT(cima - suelo, c.alturaMinima) << "held " << c.segundosPulsado << " s";
        EXPECT_LT(cima - suelo, c.alturaMaxima) << "held " << c.segundosPulsado << " s";
        EXPECT_TRUE(p.grounded) << "back on the ground";
    }
}

// Her feet grip the ground, but pushing against a wall in the air never holds her up.
TEST_F(Heroina, PushingAgainstAWallInTheAirSheStillFalls) {
    Crear();
    nivel->Bloque("Pared", 1.5f, 10, {1, 10});
    nivel->Eje(1);
    nivel->Saltar();
    ASSERT_TRUE(nivel->CorrerHasta([&] { return !nivel->EnElSuelo() && nivel->Velocidad().y < 0.0f; }, 2.0));
    h.RunSeconds(0.2);
    EXPECT_LT(nivel->Velocidad().y, -5.0f) << "she slides down the wall freely";
    EXPECT_TRUE(nivel->CorrerHasta([&] { return nivel->EnElSuelo(); }, 1.0));
}

// Caught by a ledge's side just below its top (her feet box against the face), she never hangs
// there on its friction: she gets onto the ledge or slides down to the floor, whether she pushes
// towards it or not.
TEST_F(Heroina, NeverHangsOnTheSideOfALedge) {
    for (const float eje : {1.0f, 0.0f}) {
        SCOPED_TRACE(eje);
        Crear();
        nivel->Bloque("Escalon", 3.0f, 1.0f, {2, 1});  // its left face at x = 2, its top at y = 1
        Yo().setPosition({2.0f - 0.26f, 0.95f, 0});
        player->rbd2->setVelocity({0, 0});
        nivel->Eje(eje);
        h.RunSeconds(1.0);
        const float y = nivel->Posicion().y;
        EXPECT_TRUE(nivel->EnElSuelo());
        EXPECT_TRUE(std::abs(y) < 0.05f || std::abs(y - 1.0f) < 0.05f) << "hanging at y = " << y;
        nivel.reset();
        for (GameObject* raiz : h.engine().Roots()) h.engine().Destroy(*raiz);
        h.RunFrames(1);
    }
}

TEST_F(Heroina, TheDoubleJumpObjectShowsOnlyFromTheAirJumpToTheLanding) {
    Crear(OpcionesNivel{.objeto = 1});
    GameObject* objeto = player->ObjetoDobleSalto.get();
    ASSERT_NE(objeto, nullptr);
    EXPECT_EQ(objeto->parent(), &Yo());
    EXPECT_FALSE(objeto->activeSelf());

    nivel->Saltar();
    EXPECT_FALSE(objeto->activeSelf()) << "a ground jump does not show it";
    EsperarDespegue();
    nivel->Saltar();
    EXPECT_TRUE(objeto->activeSelf());
    h.RunSeconds(0.2);
    EXPECT_TRUE(objeto->activeSelf()) << "stays while in the air";
    EsperarAterrizaje();
    EXPECT_FALSE(objeto->activeSelf());
}

TEST_F(Heroina, TheChosenCharacterIsBuiltAtStart) {
    const struct { int personaje, objeto; const char* nombre; bool conObjeto; } casos[] = {
        {2, 3, "PersonajeNoa", true}, {1, 0, "PersonajeAmbar", false}, {7, 9, "PersonajeLumi", false}};
    for (const auto& c : casos) {
        Harness otro;
        NivelDePrueba n(otro, OpcionesNivel{.personaje = c.personaje, .objeto = c.objeto});
        PlayerController& p = n.CrearJugador();
        otro.RunFrames(1);
        ASSERT_TRUE(p.anim) << c.nombre;
        EXPECT_EQ(p.anim->gameObject().name(), c.nombre);
        EXPECT_EQ(p.anim->gameObject().parent(), &p.gameObject());
        EXPECT_TRUE(p.spr);
        EXPECT_EQ(static_cast<bool>(p.ObjetoDobleSalto), c.conObjeto) << c.nombre;
    }
}

TEST_F(Heroina, EnemyJumpBouncesWithoutTouchingTheAirJump) {
    Crear();
    player->dobleSalto = false;
    h.engine().SendMessage(Yo(), "EnemyJump");
    h.RunFrames(2);
    EXPECT_GT(nivel->Velocidad().y, 5.0f);
    EXPECT_FALSE(player->dobleSalto);
}

TEST_F(Heroina, AKnockBackThrowsHerAwayCutToTheSpeedLimitAndGivesControlBackAfterAWhile) {
    const struct { float peligroX; float lado; } casos[] = {{0.0f, -1}, {0.5f, -1}, {-0.5f, 1}};
    for (const auto& c : casos) {
        Harness otro;
        NivelDePrueba n(otro);
        PlayerController& p = QuietaEnElSuelo(n);

        otro.engine().SendMessage(p.gameObject(), "EnemyKnockBack", Arg{p.gameObject().position().x + c.peligroX});
        EXPECT_FALSE(p.movement);
        EXPECT_EQ(p.spr->color, (Color{0.7f, 0.16f, 0.16f, 0.5f}));
        EXPECT_GT(n.Velocidad().x * c.lado, 5.0f) << "the impulse acts at once";
        otro.RunFrames(3);
        EXPECT_GT(n.Velocidad().x * c.lado, 0.0f) << c.peligroX;
        EXPECT_LE(std::abs(n.Velocidad().x), p.maximaVelocidad + 1e-3f);
        EXPECT_GT(n.Velocidad().y, 0.0f) << "she also jumps";

        otro.RunSeconds(0.6);
        EXPECT_FALSE(p.movement);
        otro.RunSeconds(0.1);
        EXPECT_TRUE(p.movement);
        EXPECT_EQ(p.spr->color, (Color{1, 1, 1, 1}));
    }
}

// Hazards one after another cannot juggle her: a knock-back while she is still up in the air from
// an earlier one pushes her away but does not throw her up again; once she has landed the next one
// throws her up as the first did.
TEST_F(Heroina, KnockBacksBeforeSheLandsDoNotKeepHerInTheAir) {
    Crear();
    const auto Golpe = [&](float peligroX) {
        h.engine().SendMessage(Yo(), "EnemyKnockBack", Arg{Yo().position().x + peligroX});
        h.RunFrames(2);
    };
    Golpe(0.5f);
    ASSERT_GT(nivel->Velocidad().y, 5.0f) << "the first one throws her up";
    for (int golpe = 0; golpe < 3; ++golpe) {
        h.RunSeconds(0.18);
        ASSERT_FALSE(nivel->EnElSuelo()) << "still in the air before knock-back " << golpe + 2;
        const float subiendoAntes = nivel->Velocidad().y;
        Golpe(golpe % 2 == 0 ? -0.5f : 0.5f);
        EXPECT_LT(nivel->Velocidad().y, subiendoAntes) << "knock-back " << golpe + 2 << " in the same flight";
        EXPECT_GT(std::abs(nivel->Velocidad().x), 1.0f) << "it still pushes her away";
    }
    ASSERT_TRUE(nivel->CorrerHasta([&] { return nivel->EnElSuelo(); }, 3.0)) << "she comes down";
    h.RunSeconds(0.2);
    Golpe(0.5f);
    EXPECT_GT(nivel->Velocidad().y, 5.0f) << "landed, the next one throws her up again";
}

TEST_F(Heroina, FrozenByAScenePressingJumpOrRunningChangesNothing) {
    Crear();
    const Vec3 antes = nivel->Posicion();
    player->ParalizadoPorEscena();
    nivel->Eje(1);
    nivel->Saltar();
    h.RunSeconds(0.5);
    EXPECT_NEAR(nivel->Posicion().x, antes.x, 1e-3f);
    EXPECT_NEAR(nivel->Posicion().y, antes.y, 1e-3f);

    player->RetomarMovimintoEnEscena();
    h.RunSeconds(0.5);
    EXPECT_GT(nivel->Posicion().x, antes.x + 0.3f);
}

// The full death timeline, respawning at the start point or, once a checkpoint-tagged object was
// touched, at the object named "CheckPoint".
TEST_F(Heroina, DiesIsSavedReappearsAfterTwoSecondsAndMovesAgainAfterFourAndAHalf) {
    for (const bool tocaBandera : {false, true}) {
        Harness otro;
        NivelDePrueba n(otro, OpcionesNivel{.inicio = {0, 0.05f}, .checkPoint = {-6, 0.05f}});
        if (tocaBandera) {
            GameObject& bandera = n.Bloque("Bandera", 3, 1.5f, {0.5f, 3}, "CheckPoint");
            bandera.GetComponent<BoxCollider>()->setTrigger(true);
        }
        PlayerController& p = n.CrearJugador();
        ASSERT_TRUE(n.CorrerHasta([&] { return n.EnElSuelo(); }, 3.0));
        n.Eje(1);
        ASSERT_TRUE(n.CorrerHasta([&] { return n.Posicion().x > 4.0f; }, 3.0));
        n.Eje(0);
        otro.RunSeconds(1.0);
        EXPECT_EQ(p.tomoElCheckPoint, tocaBandera);
        const Vec3 dondeMuere = n.Posicion();

        n.master->ObtenerDano(5);
        EXPECT_TRUE(p.muerto);
        EXPECT_EQ(n.registro->numeroDeVIdas, 2);
        EXPECT_FALSE(p.gameObject().GetComponent<Collider>()->enabled());
        DataSave guardado;
        std::string error;
        ASSERT_TRUE(ReadDataSave(LeerArchivo(n.guardado->filePath), guardado, error)) << error;
        EXPECT_EQ(guardado.numeroDeVIdas, 2);

        n.Saltar();
        otro.RunSeconds(1.85);
        EXPECT_NEAR(n.Posicion().x, dondeMuere.x, 1e-3f) << "held still while dead";
        EXPECT_NEAR(n.Posicion().y, dondeMuere.y, 1e-3f);
        EXPECT_TRUE(p.anim->GetBool("Death"));

        otro.RunSeconds(0.2);
        const Vec3 destino = tocaBandera ? n.checkPoint->position() : n.puntoInicio->position();
        EXPECT_NEAR(n.Posicion().x, destino.x, 0.05f) << "checkpoint touched: " << tocaBandera;
        EXPECT_NEAR(n.Posicion().y, destino.y, 0.05f);
        EXPECT_FALSE(p.muerto);
        EXPECT_TRUE(p.gameObject().GetComponent<Collider>()->enabled());
        EXPECT_FALSE(p.movement);
        EXPECT_FALSE(p.anim->GetBool("Death"));
        EXPECT_NE(otro.engine().Find("ParticulaReaparicion"), nullptr);

        otro.RunSeconds(1.0);
        EXPECT_EQ(otro.engine().Find("ParticulaReaparicion"), nullptr) << "the effect lasts a second";
        otro.RunSeconds(1.3);
        EXPECT_FALSE(p.movementEjeY);
        otro.RunSeconds(0.2);
        EXPECT_TRUE(p.movement);
        EXPECT_TRUE(p.movementEjeY);
    }
}

TEST_F(Heroina, VanishesAfterOneAndAHalfRealSecondsEvenWhilePaused) {
    Crear();
    player->TransparentePersonaje();
    EXPECT_FALSE(player->movement);
    EXPECT_FALSE(player->movementEjeY);
    h.engine().setTimeScale(0);
    h.RunSeconds(1.4);
    h.engine().setTimeScale(1);
    h.RunFrames(1);
    EXPECT_NE(player->anim->currentState(), "vanish");
    h.engine().setTimeScale(0);
    h.RunSeconds(0.2);
    h.engine().setTimeScale(1);
    h.RunFrames(1);
    EXPECT_EQ(player->anim->currentState(), "vanish");
}

TEST_F(Heroina, RidesAPlatformWhileTouchingItAndIsLetGoWhenSheLeaves) {
    nivel.emplace(h, OpcionesNivel{.inicio = {0, 3.1f}});
    GameObject& plataforma = *h.engine().Instantiate(nivel->Plantilla("prefabs/plataforma_movil.json"), {0, 2.75f});
    auto& mover = *plataforma.GetComponent<PlataformaMovil>();
    mover.target.reset(&h.Create("Destino", {20, 2.75f}));
    mover.speed = 0;
    player = &nivel->CrearJugador();
    ASSERT_TRUE(nivel->CorrerHasta([&] { return Yo().parent() == &plataforma; }, 2.0));
    EXPECT_TRUE(player->grounded);

    mover.speed = 1.5f;
    h.RunSeconds(0.1);
    const float antes = nivel->Posicion().x;
    h.RunSeconds(1.0);
    EXPECT_NEAR(nivel->Posicion().x - antes, 1.5f, 0.1f);
    EXPECT_EQ(Yo().parent(), &plataforma);

    mover.speed = 0;
    nivel->Saltar();
    ASSERT_TRUE(nivel->CorrerHasta([&] { return Yo().parent() == nullptr; }, 1.0));
    EXPECT_FALSE(player->grounded);
}

}  // namespace
}  // namespace lumbre
