/*
 * Holds the game's Spanish and English texts in one list of rows and answers lookups by text key.
 * On waking, a manager reads the stored language code, copies the matching column into
 * diccionarioIdiomas and publishes itself in sharedinstance if that is empty; Traducido then looks
 * keys up through it. Update copies the column again at each tick until PararTexto has run, and
 * later while the language selection allows changes. AplicarIdiomaGuardado also walks the object
 * tree and has its labels translate themselves again. EnAmbosIdiomas needs no manager, as it
 * builds both tables itself.
 */
#include "language/IdiomaManager.hpp"

#include "language/LocalizacionDeTextoIdioma.hpp"
#include "language/SeleccionDeIdiomaUI.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/World.hpp"

namespace lumbre {

// One reference for the whole program, filled by a manager that wakes while it is empty. Traducido
// copes with it being empty, so texts can be asked for in a scene without a manager.
Ref<IdiomaManager> IdiomaManager::sharedinstance;

namespace {

constexpr const char* kClaveIdioma = "idIdioma";
// Passed to Invoke as the delay of PararTexto, so it is also how long Update goes on reloading the
// table after the first load.
constexpr float kSegundosParaPararTexto = 2.0f;
// These codes are what the settings store, so renumbering them would turn a saved choice into the
// other language or into none.
constexpr int kCodigoEspanol = 1;
constexpr int kCodigoIngles = 2;

/// One row of both tables: the key, its Spanish text and its English text. Keeping both languages
/// in one row keeps the two tables on the same keys, in the same order.
struct Fila {
    const char* clave;
    const char* espanol;
    const char* ingles;
};

// A new text needs a row here with both languages filled in. Marks in braces such as {B} or {N}
// are stored as they stand and come back unreplaced from the lookups below; the caller fills them
// in, as DialogoManager does by passing a translated sentence to ConControlesActuales. A mark
// therefore has to appear in both languages of its row, or its value would be lacking in one of
// them.
constexpr Fila kFilas[] = {
    {"UI_JUGAR_BOTON", "JUGAR", "PLAY"},
    {"UI_TIENDA_BOTON", "TIENDA", "SHOP"},
    {"UI_CREDITOS_BOTON", "CRÉDITOS", "CREDITS"},
    {"UI_IDIOMA_BOTON", "IDIOMA", "LANGUAGE"},
    {"UI_POLITICA_DE_PRIVACIDAD_BOTON", "Podrá ver la política de privacidad \n ®Lumbrevale 2019",
     "You can see the privacy policy \n ®Lumbrevale 2019"},
    {"UI_PREGUNTA_ABANDONAR_PARTIDA", "¿Deseas abandonar la aventura?", "Do you want to exit the adventure?"},
    {"UI_RESPUESTA_SI_BOTON", "SÍ", "YES"},
    {"UI_RESPUESTA_NO_BOTON", "NO", "NO"},
    {"UI_VIDEO_RECOMPENSA_BOTON", "Video Recompensa", "Rewarded video"},
    {"UI_PERSONAJES_BOTON", "Personajes", "Skins"},
    {"UI_COMPRAR_BOTON", "COMPRAR", "BUY"},
    {"UI_VIDA_EXTRA", "Vida + 1", "Life +1"},
    {"UI_VIDA_PAQUETE", "Paquete Vidas + 3", "Lives Pack + 3"},
    {"UI_SIN_OBJETOS", "Sin objeto", "No object"},
    {"UI_COMPRA_APROBADA", "Compra con éxito", "Purchase successful"},
    {"UI_COMPRA_RECHAZADA", "Lo siento. No tiene suficientes monedas de oro", "Sorry. You don't have enough Gold Coins"},
    {"UI_PAUSA", "PAUSA", "PAUSE"},
    {"UI_VOLVER_MENU", "VOLVER AL MENÚ", "BACK TO MENU"},
    {"UI_CONTINUAR_VIDEO_RECOMPENSADO", "VER VIDEO RECOMPENSADO PARA CONTINUAR", "WATCH REWARDED VIDEO TO CONTINUE"},
    {"UI_REGRESAR_MENU", "¿Desea volver al menú principal?", "Do you want to go to the main menu?"},
    {"UI_MISIONES_DIARIAS", "Misiones Diarias", "Daily Missions"},
    {"UI_MISION_UNO", "Juega 3 partidas", "Play 3 times"},
    {"UI_MISION_DOS", "Derrota 5 enemigos", "Defeat 5 enemies"},
    {"UI_MISION_TRES", "Pasa un nivel completo", "Complete a level"},
    {"UI_MISION_CUATRO", "Abre el cofre de recompensas 3 veces", "Open the chest 3 times"},
    {"UI_MISION_CINCO", "Gana 30 monedas de oro", "Get 30 gold coins"},
    {"UI_RECOMPENSA_GANADA_FELICITACIONES", "¡Felicitaciones!", "Congratulations!"},
    {"UI_RECOMPENSA_GANADA", "Recibiste: \n 10 monedas de oro \n 3 vidas extras ", "You got: \n 10 gold coins \n 3 extra lives"},
    {"UI_NIVEL_COMPLETADO", "Nivel Completado", "Level Complete"},
    {"UI_PRESIONE_PARA_CONTINUAR", "Presiona en la pantalla para seguir con la aventura",
     "Press on the screen to continue the adventure"},
    {"UI_GAME_OVER", "GAME OVER", "GAME OVER"},
    {"UI_VIDEOS_BOTON", "Videos", "Videos"},
    {"UI_VIDEOS_INTRO_BOTON", "Intro", "Intro"},
    {"UI_VIDEOS_FINAL_BOTON", "Final", "Final"},
    {"UI_RECOMPENSA_MAPA_ESCENAS", "Recibiste 10 monedas y 3 vidas. \n\n Vuelve en 3 horas.",
     "You got 10 gold coins and 3 lives. \n\n Come back in 3 hours."},
    {"UI_RECOMPENSA_TIEMPO_FALTA", "Siguiente Recompensa: \n", "Next reward: \n"},
    {"UI_RECOMPENSA_TIEMPO_LISTO", "¡Recompensa Lista!", "Reward ready!"},
    {"UI_TUTORIAL", "Tutorial", "Tutorial"},
    // The opening story.
    {"UI_DIALOGO1_INICIO", "Hace mucho tiempo, Lumbrevale brillaba con mil luces.",
     "Long ago, Lumbrevale shone with a thousand lights."},
    {"UI_DIALOGO2_INICIO", "Cada noche, sus faroles guiaban a los viajeros\nentre plataformas y montañas.",
     "Every night, its lanterns guided travellers\nacross platforms and mountains."},
    {"UI_DIALOGO3_INICIO", "Pero una noche, un rostro gigante surgió de las sombras\ny apagó todas las luces del valle.",
     "But one night, a giant face rose from the shadows\nand put out every light in the valley."},
    {"UI_DIALOGO4_INICIO", "¡Lumi, despierta! El valle se ha quedado a oscuras.", "Lumi, wake up! The valley has gone dark."},
    {"UI_DIALOGO5_INICIO", "¿Qué ha pasado? No veo ni una sola luz...", "What happened? I can't see a single light..."},
    {"UI_DIALOGO6_INICIO", "El Rostro de la Pesadilla robó los corazones de luz\ny los escondió por todo el valle.",
     "The Nightmare Face stole the hearts of light\nand hid them all over the valley."},
    {"UI_DIALOGO7_INICIO", "Reúne cinco corazones en cada tierra\ny sus puertas se abrirán para ti.",
     "Gather five hearts in every land\nand its doors will open for you."},
    {"UI_DIALOGO8_INICIO", "Ten cuidado: los caminos están llenos de pinchos,\ncañones y criaturas de la noche.",
     "Be careful: the roads are full of spikes,\ncannons and creatures of the night."},
    {"UI_DIALOGO9_INICIO", "Los espejos mágicos te llevarán\na donde tus saltos no pueden llegar.",
     "The magic mirrors will carry you\nwhere your jumps cannot reach."},
    {"UI_DIALOGO10_INICIO", "Y si caes, no te rindas. Cada bandera guardará tu camino.",
     "And if you fall, don't give up. Every flag will keep your path."},
    {"UI_DIALOGO11_INICIO", "No tengo miedo. Devolveré la luz a Lumbrevale.", "I'm not afraid. I will bring the light back to Lumbrevale."},
    {"UI_DIALOGO12_INICIO", "¡Entonces ve, Lumi! Todo el valle confía en ti.", "Then go, Lumi! The whole valley is counting on you."},
    // The closing story.
    {"UI_DIALOGO1_FINAL", "El Rostro de la Pesadilla cayó\ny sus manos de piedra se quebraron.",
     "The Nightmare Face fell\nand its stone hands crumbled."},
    {"UI_DIALOGO2_FINAL", "Uno a uno, los corazones de luz volvieron a brillar.", "One by one, the hearts of light shone again."},
    {"UI_DIALOGO3_FINAL", "¿Lo logré? ¡El cielo ya no está oscuro!", "Did I make it? The sky is no longer dark!"},
    {"UI_DIALOGO4_FINAL", "Lo lograste, Lumi. Mira el valle:\nlos faroles se encienden otra vez.",
     "You did it, Lumi. Look at the valley:\nthe lanterns are lighting up again."},
    {"UI_DIALOGO5_FINAL", "Los espejos ya no muestran sombras,\nsolo el reflejo de una heroína.",
     "The mirrors no longer show shadows,\nonly the reflection of a heroine."},
    {"UI_DIALOGO6_FINAL", "Cada plataforma, cada salto y cada caída valieron la pena.",
     "Every platform, every jump and every fall was worth it."},
    {"UI_DIALOGO7_FINAL", "Pero aquel rostro... ¿de dónde vino?", "But that face... where did it come from?"},
    {"UI_DIALOGO8_FINAL", "Nació del miedo de quienes olvidaron\nencender su propia luz.",
     "It was born from the fear of those who forgot\nto light their own lamp."},
    {"UI_DIALOGO9_FINAL", "Mientras alguien recuerde el camino, la oscuridad no volverá.",
     "As long as someone remembers the way, the darkness will not return."},
    {"UI_DIALOGO10_FINAL", "Entonces yo lo recordaré. Y se lo contaré a todos.", "Then I will remember it. And I will tell everyone."},
    {"UI_DIALOGO11_FINAL", "Esa noche, Lumbrevale celebró con mil luces en el cielo.",
     "That night, Lumbrevale celebrated with a thousand lights in the sky."},
    {"UI_DIALOGO12_FINAL", "Y en lo alto de la colina, un farol nuevo\nllevaba el nombre de Lumi.",
     "And high on the hill, a new lantern\nbore Lumi's name."},
    {"UI_DIALOGO13_FINAL", "Así termina esta historia...\npor ahora.", "And so this story ends...\nfor now."},
    {"UI_GRACIAS_FINAL", "Gracias por jugar", "Thanks for playing"},
    {"UI_SKIP_BOTON", "Omitir", "Skip"},
    {"UI_SPANISH_BOTON", "Español", "Spanish"},
    {"UI_ENGLISH_BOTON", "Inglés", "English"},
    // The credits: a title line, then the contributors.
    {"UI_CREDITOS_ESCENA", "Créditos:\nLumbrevale", "Credits:\nLumbrevale"},
    {"UI_CREADO_POR", "Creado por:\nEl equipo de Lumbrevale", "Created by:\nThe Lumbrevale team"},
    {"UI_MUSICA_POR", "Música:\nCanciones originales del equipo de Lumbrevale", "Music:\nOriginal songs by the Lumbrevale team"},
    {"UI_NARRATIVO_POR", "Diseño Narrativo:\nEl equipo de Lumbrevale", "Narrative design:\nThe Lumbrevale team"},
    {"UI_TRADUCCION_POR2", "Traducción:\nEl equipo de Lumbrevale", "Translation:\nThe Lumbrevale team"},
    // Captions of the menus and the level screens that had no key yet.
    {"UI_SALIR_BOTON", "SALIR", "EXIT"},
    {"UI_MAPA_TITULO", "Mapa de escenarios", "Level map"},
    {"UI_RECOMPENSA_BOTON", "Recompensa", "Reward"},
    {"UI_PREMIO_COFRE", "10 monedas y 3 vidas", "10 coins and 3 lives"},
    {"UI_CONTINUAR_BOTON", "Continuar", "Continue"},
    {"UI_VOLVER_MAPA", "VOLVER AL MAPA", "BACK TO THE MAP"},
    // The rewarded videos' wait while the advert service holds them back.
    {"UI_VIDEO_ESPERA", "Siguiente video en ", "Next video in "},
    // In-level dialogue: the shared prompt and the dialogue sandbox's conversations.
    {"DLG_SIGUIENTE", "Pulsa {B} para seguir", "Press {B} to go on"},
    {"DLG_SANDBOX_GUIA", "Don Anselmo", "Don Anselmo"},
    {"DLG_SANDBOX_GUIA_1", "¡Hola, pequeña viajera! Soy Don Anselmo, el guía de estos caminos.",
     "Hello, little traveller! I am Don Anselmo, the guide of these roads."},
    {"DLG_SANDBOX_GUIA_2", "Para correr, usa las flechas ← → o la cruceta de la izquierda de la pantalla.",
     "To run, use the arrows ← → or the pad on the left of the screen."},
    {"DLG_SANDBOX_GUIA_3", "Para saltar, pulsa la flecha arriba o el botón A. ¡En el aire aún puedes saltar una vez más!",
     "To jump, press the up arrow or the A button. In the air you can still jump once more!"},
    {"DLG_SANDBOX_GUIA_4", "El botón B sirve para hablar, abrir puertas y cruzar espejos. ¡Que la luz te guíe!",
     "The B button talks, opens doors and crosses mirrors. May the light guide you!"},
    {"DLG_SANDBOX_CARTEL", "Cartel del camino", "Road sign"},
    {"DLG_SANDBOX_CARTEL_1", "Reúne los cinco corazones del nivel: abren la puerta del corazón.",
     "Gather the five hearts of the level: they open the heart door."},
    {"DLG_SANDBOX_CARTEL_2", "Las monedas se gastan en la tienda en vidas, personajes y objetos de doble salto.",
     "Coins are spent in the shop on lives, characters and double-jump objects."},
    {"DLG_SANDBOX_CARTEL_3", "Cuando llegues a la puerta de salida, pulsa B para abrirla. ¡Buen viaje!",
     "When you reach the exit door, press B to open it. Have a good trip!"},
    // Nivel2's conversations.
    {"DLG_NIVEL2_GUIA", "Don Anselmo", "Don Anselmo"},
    {"DLG_NIVEL2_GUIA_1", "¡Ya cae la tarde en el bosque! Cuidado: aquí viven criaturas traviesas.",
     "Dusk is falling on the forest! Careful: mischievous creatures live here."},
    {"DLG_NIVEL2_GUIA_2", "A los caminantes se les vence saltando encima de ellos. ¡Un buen pisotón y desaparecen!",
     "Walkers are beaten by jumping on top of them. One good stomp and they are gone!"},
    {"DLG_NIVEL2_GUIA_3", "Si los tocas de lado te harán daño. A los bichos que vuelan no se les puede pisar: esquívalos.",
     "Touch them from the side and they will hurt you. Flying bugs cannot be stomped: dodge them."},
    {"DLG_NIVEL2_GUIA_4", "Los espejos mágicos te llevan lejos: ponte delante y pulsa {B}. ¡Suerte, pequeña!",
     "Magic mirrors carry you far away: stand in front of one and press {B}. Good luck, little one!"},
    // The pause screen and the level-complete screen.
    {"UI_REANUDAR", "CONTINUAR", "RESUME"},
    {"UI_REINICIAR_NIVEL", "REINICIAR NIVEL", "RESTART LEVEL"},
    {"UI_VOLVER_AL_MAPA", "VOLVER AL MAPA", "BACK TO THE MAP"},
    // Nivel1's control hints: {H}, {A} and {B} name the run, jump and action controls.
    {"PISTA_NIVEL1_CORRER", "{H} para correr", "{H} to run"},
    {"PISTA_NIVEL1_SALTAR", "{A} para saltar; mantenlo para subir más", "{A} to jump; hold it to go higher"},
    {"PISTA_NIVEL1_DOBLE_SALTO", "En el aire, {A} otra vez: ¡doble salto!", "In the air, {A} again: double jump!"},
    {"PISTA_NIVEL1_PUERTA_CORAZON", "Reúne los 5 corazones y esta puerta se abrirá", "Gather the 5 hearts and this door will open"},
    {"PISTA_NIVEL1_ASCENSOR", "Espera sobre la plataforma: te subirá", "Wait on the platform: it will lift you up"},
    {"PISTA_NIVEL1_PUERTA_SALIDA", "{B} para abrir la puerta", "{B} to open the door"},
    {"PISTA_NIVEL1_PUNTO_DE_CONTROL", "Este farol guarda tu camino: si caes, volverás aquí",
     "This lantern keeps your place: if you fall, you come back here"},
    {"UI_RESUMEN_NIVEL", "Monedas: {M}   Corazones: {C}/5\nCaídas: {D}   Tiempo: {T}",
     "Coins: {M}   Hearts: {C}/5\nFalls: {D}   Time: {T}"},
    // Why a locked button of the map or the menu does not open yet.
    {"UI_BLOQUEADO_NIVEL_1", "Termina primero el nivel 1", "Finish level 1 first"},
    {"UI_BLOQUEADO_NIVEL_2", "Termina primero el nivel 2", "Finish level 2 first"},
    {"UI_BLOQUEADO_NIVEL_3", "Termina primero el nivel 3", "Finish level 3 first"},
    {"UI_BLOQUEADO_NIVEL_4", "Termina primero el nivel 4", "Finish level 4 first"},
    {"UI_BLOQUEADO_FINAL", "Termina el nivel 5 para ver el final", "Finish level 5 to see the ending"},
    {"UI_OPCIONES_BOTON", "OPCIONES", "OPTIONS"},
    // Nivel5's hint in the boss arena.
    {"PISTA_NIVEL5_CRISTAL", "Toca el cristal y ponte bajo sus estrellas: hieren la mano que te sigue",
     "Touch the crystal, then stand under its stars: they hurt the hand that follows you"},
    // Nivel1's greeting: the guide sees her off at the start.
    {"DLG_NIVEL1_GUIA", "Don Anselmo", "Don Anselmo"},
    {"DLG_NIVEL1_GUIA_1", "¡Buenos días, pequeña! Bienvenida a Lumbrevale.", "Good morning, little one! Welcome to Lumbrevale."},
    {"DLG_NIVEL1_GUIA_2", "Reúne los cinco corazones para abrir la gran puerta, y al final del camino encontrarás la salida.",
     "Gather the five hearts to open the great door; the way out waits at the end of the path."},
    // The level map's rewards: the claimed daily reward, and what opens a locked one.
    {"UI_RECOMPENSA_RECLAMADA", "Vuelve mañana por otra recompensa", "Come back tomorrow for another reward"},
    {"UI_BLOQUEADO_MISIONES", "Completa las cinco misiones para ganar la recompensa",
     "Complete all five missions to earn the reward"},
    {"UI_BLOQUEADO_COFRE", "El cofre se abrirá de nuevo cuando termine la cuenta atrás",
     "The chest opens again when the countdown ends"},
    // The shop: the heading over the row of double-jump objects, and what the message bar says
    // before the first purchase.
    {"UI_DOBLE_SALTO_TITULO", "Doble salto", "Double jump"},
    {"UI_TIENDA_AYUDA", "Elige personaje y objeto, o compra con tus monedas de oro",
     "Choose a character and an object, or buy with your gold coins"},
    // The game-over screen: why play has stopped and the ways on.
    {"UI_GAME_OVER_SIN_VIDAS", "Te quedaste sin vidas: mira un video o compra vidas en la tienda",
     "You have no lives left: watch a video or buy lives in the shop"},
    // What a rewarded video has just paid; {N} is the amount.
    {"UI_VIDEO_PAGO_VIDAS", "Tienes {N} vidas", "You have {N} lives"},
    {"UI_VIDEO_PAGO_MONEDAS", "Recibiste {N} monedas de oro", "You got {N} gold coins"},
    // The "continue" prompts of a player at a keyboard (or mouse) and of one with a gamepad.
    {"UI_PRESIONE_PARA_CONTINUAR_TECLADO", "Pulsa Intro o haz clic para seguir con la aventura",
     "Press Enter or click to continue the adventure"},
    {"UI_PRESIONE_PARA_CONTINUAR_MANDO", "Pulsa A para seguir con la aventura", "Press A to continue the adventure"},
};

// The pointer to member picks the column, so one loop serves both languages: for the row
// UI_JUGAR_BOTON, &Fila::espanol stores "JUGAR" and &Fila::ingles stores "PLAY" under the same
// key.
IdiomaManager::Tabla Construir(const char* Fila::*texto) {
    IdiomaManager::Tabla tabla;
    // emplace leaves an existing entry alone, so of two rows with the same key the earlier one
    // would win.
    for (const Fila& fila : kFilas) tabla.emplace(fila.clave, fila.*texto);
    return tabla;
}

}  // namespace

// Tells whether a manager has been published, not whether PararTexto has run.
bool IdiomaManager::iniciandoTextos() { return static_cast<bool>(sharedinstance); }

// Each call builds a whole new table from the rows, so code with many lookups should keep the
// result, as the manager does in diccionarioIdiomas.
IdiomaManager::Tabla IdiomaManager::textosSpanish() { return Construir(&Fila::espanol); }
IdiomaManager::Tabla IdiomaManager::textosEnglish() { return Construir(&Fila::ingles); }

// Returns the Spanish text first and the English second, the order in which AvisoDeBloqueo::Avisar
// unpacks them. It depends neither on the current language nor on a manager, at the cost of
// building both tables per call, which suits an occasional notice rather than a call at every
// tick.
std::pair<std::string, std::string> IdiomaManager::EnAmbosIdiomas(std::string_view clave) {
    const auto texto = [clave](const Tabla& tabla) {
        const auto it = tabla.find(clave);
        // A missing key is answered with the key itself, so the caller shows which row is absent:
        // an unknown "UI_X" gives the pair "UI_X", "UI_X". The text is returned as a copy because
        // the table it is found in is a temporary.
        return it != tabla.end() ? it->second : std::string(clave);
    };
    return {texto(textosSpanish()), texto(textosEnglish())};
}

// Looks in the current language's table and falls back on the caller's text, not on the key.
// DialogosCinematicas relies on this: with its default key of one space, which no row has, the
// designer's sentence stays.
std::string IdiomaManager::ObteniendoTextosDic(std::string_view id, const std::string& textoActual) const {
    const auto it = diccionarioIdiomas.find(id);
    return it != diccionarioIdiomas.end() ? it->second : textoActual;
}

// DialogoManager passes the same string as id and as fallback, so "DLG_NIVEL2_GUIA" becomes "Don
// Anselmo", while a sentence written out in the level data matches no row and comes back
// unchanged.
std::string IdiomaManager::Traducido(std::string_view id, const std::string& textoActual) {
    const IdiomaManager* manager = sharedinstance.get();
    return manager ? manager->ObteniendoTextosDic(id, textoActual) : textoActual;
}

void IdiomaManager::Awake() {
    // The table is in the stored language from the wake on: a conversation that a trigger opens
    // in the scene's first physics step, before any selection has started, reads it already.
    TomarEleccionGuardada();
    // Needs the language settled by the line above, as it picks the table from idiomaActual.
    // Publishing comes last, so whoever finds sharedinstance set meets a table that is already
    // loaded.
    LeyendoTextos();
    // A second manager loads its own table too but stays unpublished, so the static lookups go on
    // using the first.
    if (!sharedinstance) sharedinstance.reset(this);
}

// Loads the table for idiomaActual and arranges for PararTexto to end the start-up reloading. It
// goes by idiomaActual and not by idIdioma, so a new code has no effect here until
// TomarEleccionGuardada has turned it into a language. A value matching neither language leaves
// the present table in place. The whole table is replaced, so references into diccionarioIdiomas
// must not be kept across ticks; the lookups return copies.
void IdiomaManager::LeyendoTextos() {
    if (idiomaActual == Idioma::eng) {
        diccionarioIdiomas = textosEnglish();
        world().log().Debug("Esta en ingles");
    } else if (idiomaActual == Idioma::esp) {
        diccionarioIdiomas = textosSpanish();
        world().log().Debug("Esta en español");
    }
    // The flag only ever goes to true, so a call already waiting does what another would: while
    // the game stands still (pause, an advert) a new one every frame would pile up unbounded.
    if (paradaPendiente_) return;
    // Stays set until PararTexto clears it, so of the repeated loads during the delay the first
    // alone schedules a call.
    paradaPendiente_ = true;
    Invoke("PararTexto", kSegundosParaPararTexto);
}

// Runs when the delay is over. Clearing paradaPendiente_ lets a later load schedule a call again,
// as happens while the selection allows changes; that call finds seEjecutoTexto already true, so
// repeating it does no harm.
void IdiomaManager::PararTexto() {
    paradaPendiente_ = false;
    seEjecutoTexto = true;
}

namespace {
// Visits an object before its children and hands each label the given manager rather than the
// published one. Activity is not tested, so labels under inactive children are translated as well
// and need no extra step when they are switched on.
void TraducirArbol(GameObject& objeto, const IdiomaManager& manager) {
    for (auto& componente : objeto.components())
        if (auto* etiqueta = dynamic_cast<LocalizacionDeTextoIdioma*>(componente.get())) etiqueta->Traducir(manager);
    for (GameObject* hijo : objeto.children()) TraducirArbol(*hijo, manager);
}
}  // namespace

void IdiomaManager::TomarEleccionGuardada() {
    // The field's own value is the default, so with nothing stored the code already in idIdioma
    // stands.
    idIdioma = world().settings().GetInt(kClaveIdioma, idIdioma);
    // Codes other than 1 and 2 do not change the language. A stored 2 gives Idioma::eng; a stored
    // 0 is kept in idIdioma but leaves idiomaActual as it was.
    if (idIdioma == kCodigoEspanol) idiomaActual = Idioma::esp;
    else if (idIdioma == kCodigoIngles) idiomaActual = Idioma::eng;
}

// Puts a language saved while the scene is running into effect at once. Each step reads what the
// one before it wrote: the code decides idiomaActual, that decides the table, and the labels are
// translated from the manager holding it. Translating earlier would hand them a manager still
// loaded with the old language.
void IdiomaManager::AplicarIdiomaGuardado() {
    TomarEleccionGuardada();
    LeyendoTextos();
    // Starts from the world's roots, so labels outside the manager's own object tree are reached
    // too.
    for (GameObject* raiz : world().Roots()) TraducirArbol(*raiz, *this);
}

// Keeps the table in step with idiomaActual. Until PararTexto has run it reloads at each tick,
// about 120 times at 60 ticks per second and normal game speed; afterwards it reloads just while a
// selection exists and allows changes. Outside those times, setting idiomaActual alone does not
// alter the lookups until LeyendoTextos is called.
void IdiomaManager::Update() {
    const SeleccionDeIdiomaUI* seleccion = SeleccionDeIdiomaUI::sharedinstance.get();
    if (!seEjecutoTexto || (seleccion && seleccion->sePuedeCambiarIdioma)) LeyendoTextos();
}

// The registered idIdioma and idiomaActual serve as starting values: Awake replaces both when the
// settings hold 1 or 2. With seEjecutoTexto set to true from the start, Update skips the start-up
// reloading and the table loaded in Awake is the one used.
void IdiomaManager::Describe(ClassBuilder<IdiomaManager>& c) {
    // Wakes before the labels of its scene, which look for a registered manager at their wake.
    c.order(-50)
        .field("idIdioma", &IdiomaManager::idIdioma)
        .field("seEjecutoTexto", &IdiomaManager::seEjecutoTexto)
        .field("idiomaActual", &IdiomaManager::idiomaActual)
        .op("LeyendoTextos", &IdiomaManager::LeyendoTextos)
        .op("PararTexto", &IdiomaManager::PararTexto)
        .op("AplicarIdiomaGuardado", &IdiomaManager::AplicarIdiomaGuardado);
}

}  // namespace lumbre
