/*
 * Assembles a small level object by object inside a test harness and keeps pointers to the parts
 * that tests inspect. The constructor makes the progress record, the character registry, the
 * ground, the sounds and the HUD first and the level master last, because the master is handed
 * pointers to the HUD pieces. The heroine is not among them: a test asks for her separately, and
 * she appears at the start point kept in the options. The input helpers feed the engine under the
 * source name "test", and only the jump press runs a frame by itself.
 */
#include "core/NivelDePrueba.hpp"

#include <gtest/gtest.h>

#include "platform/Body.hpp"
#include "platform/Ui.hpp"
#include "progression/GestorDeNiveles.hpp"

namespace lumbre::test {

namespace {
/// Builds an object inactive, lets `fill` set its components' fields, then activates it so the
/// components wake with those values (bodies and shapes read theirs at wake).
template <class F>
GameObject& Construir(Harness& h, const std::string& nombre, Vec3 pos, F fill, GameObject* padre = nullptr) {
    GameObject& o = h.Create(nombre, pos, padre);
    o.SetActive(false);
    fill(o);
    o.SetActive(true);
    return o;
}

template <class T>
T* Etiqueta(Harness& h, GameObject& canvas, const std::string& nombre) {
    // The pointer is caught inside the callback because `Construir` hands back the object, not the
    // component; the callback has run by the time it returns.
    T* out = nullptr;
    Construir(h, nombre, {}, [&](GameObject& o) { out = &o.AddComponent<T>(); }, &canvas);
    return out;
}
}  // namespace

NivelDePrueba::NivelDePrueba(Harness& harness, OpcionesNivel opciones)
    : h(harness), catalogo(LUMBRE_SOURCE_ASSETS, harness.engine().registry()), opciones_(opciones) {
    // This counter is static and outlives each harness, so a level won in an earlier test would
    // otherwise still count here.
    GestorDeNiveles::nivelesDesbloqueados = 0;

    guardado = &h.Create("Guardado").AddComponent<ManagerDeDatosGuardados>();
    Construir(h, "Progreso", {}, [&](GameObject& o) {
        registro = &o.AddComponent<ObjetosNoDestruibles>();
        // The flags run parallel to the two lists below: three characters and four objects, with
        // only index 0 bought. The chosen indices are copied without a check, so a test may ask
        // for an unbought entry or one past the end.
        registro->personajeCompradoCheck = {true, false, false};
        registro->objetoDcompradoCheck = {true, false, false, false};
        registro->numListaPlayer = opciones.personaje;
        registro->numListaObjetoD = opciones.objeto;
    });
    Construir(h, "Personajes", {}, [&](GameObject& o) {
        personajes = &o.AddComponent<PersonajesManager>();
        personajes->listaPersonajes = {Plantilla("prefabs/heroine_lumi.json"), Plantilla("prefabs/heroine_ambar.json"),
                                       Plantilla("prefabs/heroine_noa.json")};
        // Index 0 is an empty prefab, so `objeto = 0` means no double-jump object and 1 is the
        // first real one.
        personajes->listaObjetos = {Prefab{}, Plantilla("prefabs/salto_nube.json"),
                                    Plantilla("prefabs/salto_chispa.json"), Plantilla("prefabs/salto_alas.json")};
    });

    puntoInicio = &h.Create("PuntoInicio", opciones.inicio);
    checkPoint = &h.Create("CheckPoint", opciones.checkPoint);
    Bloque("Suelo", 0, 0, {opciones.anchoSuelo, 1});

    GameObject& sonidos = Construir(h, "SonidoManagerExtras", {}, [&](GameObject& o) {
        segundaCancion = &o.AddComponent<AudioSource>();
        segundaCancion->clip = std::make_shared<AudioClip>(AudioClip{"music/level_theme_2.ogg", true});
        segundaCancion->loop = true;
        segundaCancion->playOnAwake = true;
        sonido = &o.AddComponent<SonidoManagerExtras>();
    });
    Construir(h, "Recompensa", {}, [&](GameObject& o) {
        recompensa = &o.AddComponent<AudioSource>();
        recompensa->clip = std::make_shared<AudioClip>(AudioClip{"sounds/reward.wav", false});
    }, &sonidos);
    // The reward source is a child of the sound manager's object, so it can only be made, and
    // handed over, after that object is already active.
    sonido->audioEfectoRecompensaExtra.reset(recompensa);

    GameObject& canvas = Construir(h, "HUD", {}, [](GameObject& o) { o.AddComponent<Canvas>(); });
    corazones = Etiqueta<Label>(h, canvas, "Corazones");
    vidas = Etiqueta<Label>(h, canvas, "Vidas");
    dinero = Etiqueta<Label>(h, canvas, "Dinero");
    pausa = Etiqueta<Label>(h, canvas, "Pausa");
    panelPausa = Etiqueta<Image>(h, canvas, "PanelPausa");
    barra = Etiqueta<Image>(h, canvas, "Barra");
    gameOver = &h.Create("GameOver", {}, &canvas);
    finalDeNivel = &h.Create("FinalDeNivel", {}, &canvas);
    nivelCompletado = Etiqueta<Label>(h, *finalDeNivel, "NivelCompletado");
    presione = Etiqueta<Label>(h, *finalDeNivel, "Presione");
    siguiente = Etiqueta<Button>(h, *finalDeNivel, "Siguiente");

    // Wired while inactive, so the master already has its HUD references when it wakes.
    Construir(h, "GameMaster", {}, [&](GameObject& o) {
        musica = &o.AddComponent<AudioSource>();
        musica->clip = std::make_shared<AudioClip>(AudioClip{"music/level_theme.ogg", true});
        musica->loop = true;
        musica->playOnAwake = true;
        master = &o.AddComponent<GameMaster>();
        master->puntosCorazonText.reset(corazones);
        master->numeroDeVIdasText.reset(vidas);
        master->dineroDelJuego.reset(dinero);
        master->pausaText.reset(pausa);
        master->panelPausa.reset(panelPausa);
        master->barraEnergia.reset(barra);
        master->gameOverCanvas.reset(gameOver);
        master->finalDeNivelCanvas.reset(finalDeNivel);
        master->nivelCompletadoText.reset(nivelCompletado);
        master->presioneText.reset(presione);
        master->botonSiguienteNivel.reset(siguiente);
    });
}

Prefab NivelDePrueba::Plantilla(const std::string& path) {
    std::string error;
    Prefab p = catalogo.Template(path, error);
    // A gtest ASSERT cannot be used in a function that returns a value, so a failed load is
    // recorded and the empty prefab goes back to the caller.
    EXPECT_TRUE(p) << error;
    return p;
}

GameObject& NivelDePrueba::Bloque(const std::string& nombre, float x, float arriba, Vec2 size, const std::string& tag) {
    // Positions are centres, so half the height comes off the top edge: a top at 1 with height 1
    // gives a centre at y = 0.5.
    return Construir(h, nombre, {x, arriba - size.y / 2}, [&](GameObject& o) {
        o.setTag(tag);
        o.AddComponent<Body>().type = BodyType::Static;
        o.AddComponent<BoxCollider>().size = size;
    });
}

// Also fills `player`, which `Velocidad` and `Posicion` dereference, so call this before either of
// them.
PlayerController& NivelDePrueba::CrearJugador() {
    GameObject* o = h.engine().Instantiate(Plantilla("prefabs/player.json"), opciones_.inicio);
    EXPECT_NE(o, nullptr);
    player = o->GetComponent<PlayerController>();
    return *player;
}

void NivelDePrueba::Eje(float valor) { h.engine().mutableInput().SetAxis("Horizontal", "test", valor); }

void NivelDePrueba::Saltar() {
    Input& input = h.engine().mutableInput();
    // Releasing first makes the press a fresh one even if the button is still held from the last
    // jump; the frame then lets the heroine see it before the caller goes on.
    input.SetButton("A_Button", "test", false);
    input.SetButton("A_Button", "test", true);
    h.RunFrames(1);
}

void NivelDePrueba::SoltarSalto() { h.engine().mutableInput().SetButton("A_Button", "test", false); }

}  // namespace lumbre::test
