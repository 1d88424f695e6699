/*
 * Builds the options screen in code and keeps its texts in step with the settings store. Row
 * buttons call Activate, Decrease and Increase with a row index; ordinary rows go on to Step,
 * which writes the setting, while a key row starts a wait that Update or CancelCapture ends
 * through FinishCapture. Refresh rewrites the texts from the store, so the labels hold no state of
 * their own. The Row enum, kRows, rows_, names_ and values_ share one index and must keep the same
 * order. Build has to run before Refresh can show anything.
 */
#include "backends/desktop/OptionsScreen.hpp"

#include <algorithm>
#include <array>

#include "backends/desktop/OverlayUi.hpp"
#include "engine/presentation/FocusNavigator.hpp"
#include "platform/Assists.hpp"
#include "platform/AudioSource.hpp"
#include "platform/GameObject.hpp"
#include "platform/Input.hpp"
#include "platform/Registry.hpp"
#include "platform/Services.hpp"
#include "platform/TouchControls.hpp"
#include "platform/Ui.hpp"
#include "platform/WindowSettings.hpp"
#include "platform/World.hpp"

namespace lumbre::desktop {

namespace {

using overlay_colors::kButton;
using overlay_colors::kFrame;
using overlay_colors::kPanel;
using overlay_colors::kText;
using overlay_colors::kTitle;

// Open looks for a screen already up under this name, so no other object should carry it: if the
// object found has no OptionsScreen, a new screen is built.
constexpr const char* kRootName = "Opciones";
constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.7f};
constexpr Color kRowColor{0.17f, 0.2f, 0.3f, 1};
constexpr Color kValue = kTitle;
constexpr Color kRefused{1.0f, 0.55f, 0.45f, 1};

constexpr Vec2 kPanelSize{920, 704};
// The 14 rows just fit: the last starts at 76 + 13 × 42 = 622 and ends at 660, and the help line
// begins at 704 - 8 - 30 = 666. One more row needs a smaller step or a taller panel.
constexpr float kFirstRowY = 76, kRowStepY = 42;
constexpr Vec2 kRowSize{860, 38};
constexpr int kRowFont = 21;
// Art pixels kept unscaled at the edges of the nine-sliced pictures.
constexpr int kPanelBorder = 8, kRowBorder = 3, kButtonBorder = 4;

// Settings keys of the rows, besides the assists, the key bindings and the touch mode.
constexpr std::string_view kMasterKey = AudioSource::kMasterLevelKey;
constexpr std::string_view kMusicKey = AudioSource::kMusicLevelKey;
constexpr std::string_view kEffectsKey = AudioSource::kEffectsLevelKey;
using window_settings::kFullscreenKey;
using window_settings::kHeightKey;
using window_settings::kWidthKey;
constexpr const char* kLanguageKey = "idIdioma";
constexpr int kSpanish = 1, kEnglish = 2;
constexpr int kFullLevel = AudioSource::kFullLevel, kLevelStep = 10;
constexpr const char* kApplyLanguage = "AplicarIdiomaGuardado";  // the language manager's own re-read

struct WindowSize {
    int w, h;
};
// Kept in ascending order so that Increase means larger. The widths must differ, because
// WindowSizeIndex tells the sizes apart by width alone, and entry 1 is the one used when no width
// is stored.
constexpr std::array<WindowSize, 4> kWindowSizes{{{960, 540}, {1280, 720}, {1600, 900}, {1920, 1080}}};

struct RowTexts {
    const char* spanish;
    const char* english;
    const char* helpSpanish;
    const char* helpEnglish;
};

// One entry for each Row, in the enum's order. Too many entries do not compile, but too few do:
// the rest would be null pointers, which Refresh would then assign to label texts.
constexpr std::array<RowTexts, static_cast<std::size_t>(OptionsScreen::Row::Count)> kRows{{
    {"Volumen general", "Master volume", "El volumen de todo el juego.", "The volume of the whole game."},
    {"Volumen de la música", "Music volume", "La música de los menús y de los niveles.", "The music of menus and levels."},
    {"Volumen de los efectos", "Effects volume", "Saltos, monedas, puertas y demás sonidos.",
     "Jumps, coins, doors and every other sound."},
    {"Pantalla completa", "Fullscreen", "También con F11.", "F11 does it too."},
    {"Tamaño de la ventana", "Window size", "El tamaño de la ventana cuando no está a pantalla completa.",
     "The size of the window when not fullscreen."},
    {"Idioma", "Language", "Los textos del juego en español o en inglés.", "The game's texts in Spanish or English."},
    {"Controles táctiles", "Touch controls",
     "Automático: se ocultan al usar el teclado o un mando.", "Auto: hidden once a keyboard or gamepad is used."},
    {"Tecla: correr a la izquierda", "Key: run left", "Enter y pulsa la nueva tecla (Esc cancela).",
     "Enter, then press the new key (Esc cancels)."},
    {"Tecla: correr a la derecha", "Key: run right", "Enter y pulsa la nueva tecla (Esc cancela).",
     "Enter, then press the new key (Esc cancels)."},
    {"Tecla: saltar", "Key: jump", "Enter y pulsa la nueva tecla (Esc cancela).",
     "Enter, then press the new key (Esc cancels)."},
    {"Tecla: acción (puertas, espejos, hablar)", "Key: action (doors, mirrors, talk)",
     "Enter y pulsa la nueva tecla (Esc cancela).", "Enter, then press the new key (Esc cancels)."},
    {"Asistencia: velocidad del juego", "Assist: game speed", "Todo el juego va más despacio.",
     "The whole game runs slower."},
    {"Asistencia: saltos dobles sin límite", "Assist: unlimited double jumps",
     "Salta en el aire tantas veces como quieras.", "Jump in mid-air as often as you like."},
    {"Asistencia: invencible", "Assist: invincibility", "Los peligros te empujan pero no te quitan salud.",
     "Hazards knock you back but cost no health."},
}};

// The log passes false for `english` whatever the player's language, so its lines stay in Spanish.
const char* ActionName(GameAction action, bool english) {
    switch (action) {
        case GameAction::Left: return english ? "Run left" : "Correr a la izquierda";
        case GameAction::Right: return english ? "Run right" : "Correr a la derecha";
        case GameAction::Jump: return english ? "Jump" : "Saltar";
        case GameAction::Action: return english ? "Action" : "Acción";
    }
    return "";
}

// The one test of what a key row is: Build, Refresh and Activate treat a row as a key row when
// this gives an action. A new key row needs its case here, or it would be handled as an ordinary
// value.
std::optional<GameAction> ActionOf(OptionsScreen::Row row) {
    switch (row) {
        case OptionsScreen::Row::KeyLeft: return GameAction::Left;
        case OptionsScreen::Row::KeyRight: return GameAction::Right;
        case OptionsScreen::Row::KeyJump: return GameAction::Jump;
        case OptionsScreen::Row::KeyAction: return GameAction::Action;
        default: return std::nullopt;
    }
}

// Finds the listed size nearest to the stored width and ignores the height. A stored 1366 is 86
// away from 1280 and 234 from 1600, so it gives index 1. On a tie, such as 1440, the strict
// comparison keeps the smaller size.
std::size_t WindowSizeIndex(const Settings& s) {
    const int w = s.GetInt(kWidthKey, kWindowSizes[1].w);
    std::size_t best = 0;
    for (std::size_t i = 0; i < kWindowSizes.size(); ++i)
        if (std::abs(kWindowSizes[i].w - w) < std::abs(kWindowSizes[best].w - w)) best = i;
    return best;
}

/// `index` moved by `delta` in a list of `count` values, wrapping or held at the ends.
int Moved(int index, int delta, int count, bool wrap) {
    const int next = index + delta;
    // The remainder keeps the sign of a negative number in C++, hence the second step: index 0
    // moved by -1 among 4 gives -1, then 3, and 3 % 4 stays 3. `count` must be above zero.
    if (wrap) return ((next % count) + count) % count;
    return std::clamp(next, 0, count - 1);
}

/// A box drawn with `sprite` nine-sliced, or of the plain colour `flat` without one.
GameObject& MakeBox(World& world, GameObject& parent, std::string name, const OverlayPlace& place,
                    const SpriteRef& sprite, int border, Color flat) {
    GameObject& box = MakeOverlayBox(world, parent, std::move(name), place, sprite ? Color{1, 1, 1, 1} : flat);
    if (sprite) {
        // MakeOverlayBox gives each box an Image, so the pointer can be used without a test.
        auto& image = *box.GetComponent<Image>();
        image.sprite = sprite;
        image.fit = ImageFit::NineSlice;
        image.border = border;
    }
    return box;
}

/// A button in its normal and pressed pictures, where there are pictures.
Button& MakeButton(GameObject& box, const SpriteRef& normal, const SpriteRef& pressed) {
    auto& button = box.AddComponent<Button>();
    button.normalSprite = normal;
    button.pressedSprite = pressed;
    return button;
}

// Depth first, the object before its children. The list of children is copied because a receiver
// may add or remove children while the loop runs; the objects in the copy must still exist when
// their turn comes.
void SendToAll(World& world, GameObject& object, std::string_view operation) {
    world.SendMessage(object, operation);
    for (GameObject* child : std::vector<GameObject*>(object.children())) SendToAll(world, *child, operation);
}

}  // namespace

OptionsScreen& OptionsScreen::Open(World& world, const OptionsLook& look) {
    // A screen already open is returned as it is, and the new `look` is ignored.
    if (GameObject* open = world.Find(kRootName))
        if (auto* screen = open->GetComponent<OptionsScreen>()) return *screen;
    // The canvas outlives scene loads, so the screen stays until Close destroys it.
    GameObject& root = MakeOverlayCanvas(world, kRootName, kSortingOrder);
    auto& screen = root.AddComponent<OptionsScreen>();
    screen.Build(look);
    screen.Refresh();
    world.log().Write("Opciones abiertas");
    return screen;
}

// Spanish is the fallback: a missing key or a value other than kEnglish counts as Spanish.
bool OptionsScreen::english() const { return world().settings().GetInt(kLanguageKey, kSpanish) == kEnglish; }

// Creates the tree of boxes and fills the Ref members the other methods work through. Buttons
// reach this component by `self` and an operation name, which must match a name registered in
// Describe. It is meant to run once per screen, since the row lists are appended to and not
// cleared.
void OptionsScreen::Build(const OptionsLook& look) {
    World& w = world();
    GameObject& root = gameObject();
    const Ref<GameObject> self(&root);
    // The backdrop is a button without actions: no press reaches the screen underneath.
    MakeOverlayBox(w, root, "FondoOpciones", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1280, 720}}, kBackdrop)
        .AddComponent<Button>();
    // The plain look draws a light frame around a dark box; a panel picture has its own rim, and
    // the frame becomes a dark ground inside it, so the screen underneath does not show through.
    const Vec2 frameSize = look.panel ? kPanelSize - Vec2{2, 2} * float(kPanelBorder) : kPanelSize + Vec2{8, 8};
    // In the plain look the frame is 928 by 712, showing 4 pixels on each side of the 920 by 704
    // panel. With a picture it is 904 by 688, which hides it one border width inside the panel's
    // edge.
    GameObject& frame = MakeOverlayBox(w, root, "MarcoOpciones", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, frameSize},
                                       look.panel ? kPanel : kFrame);
    GameObject& panel = MakeBox(w, frame, "PanelOpciones", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, kPanelSize}, look.panel,
                                kPanelBorder, kPanel);

    title_.reset(&MakeOverlayText(w, panel, "TituloOpciones", {{0, 0}, {0, 0}, {30, 14}, {500, 48}}, "", 36, kTitle));
    title_->align = TextAlign::Left;

    GameObject& back = MakeBox(w, panel, "BotonVolverOpciones", {{1, 0}, {1, 0}, {-30, 16}, {240, 44}}, look.button,
                               kButtonBorder, kButton);
    auto& backButton = MakeButton(back, look.button, look.buttonPressed);
    backButton.onClick.push_back(ButtonAction{self, "Close", {}});
    backButton.cancel = true;
    back_.reset(&MakeOverlayText(w, back, "TextoVolverOpciones", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {240, 44}}, "", 24));

    for (int i = 0; i < static_cast<int>(Row::Count); ++i) {
        const OverlayPlace place{{0.5f, 0}, {0.5f, 0}, {0, kFirstRowY + kRowStepY * float(i)}, kRowSize};
        GameObject& row = MakeBox(w, panel, "FilaOpcion" + std::to_string(i), place, look.row, kRowBorder, kRowColor);
        auto& button = MakeButton(row, look.row, look.rowPressed);
        // The row index travels with the action and comes back as the argument of Activate.
        button.onClick.push_back(ButtonAction{self, "Activate", i});
        // A key row has no previous or next value, so Left and Right get no action there.
        if (!ActionOf(static_cast<Row>(i))) {
            button.onDecrease.push_back(ButtonAction{self, "Decrease", i});
            button.onIncrease.push_back(ButtonAction{self, "Increase", i});
        }
        button.defaultFocus = i == 0;  // the focus starts on the first row
        // The button, name and value are appended in the same pass, which keeps position i in all
        // three lists on row i.
        rows_.emplace_back(&button);
        Label& name = MakeOverlayText(w, row, "NombreOpcion", {{0, 0.5f}, {0, 0.5f}, {16, 0}, {560, 38}}, "", kRowFont,
                                      kText, false);
        name.align = TextAlign::Left;
        names_.emplace_back(&name);
        Label& value =
            MakeOverlayText(w, row, "ValorOpcion", {{1, 0.5f}, {1, 0.5f}, {-16, 0}, {280, 38}}, "", kRowFont, kValue);
        value.align = TextAlign::Right;
        values_.emplace_back(&value);
    }
    help_.reset(&MakeOverlayText(w, panel, "AyudaOpcion", {{0.5f, 1}, {0.5f, 1}, {0, -8}, {860, 30}}, "", 20, kText, false));

    // Drawn over everything, without a picture: while a key row waits, presses go nowhere else.
    GameObject& blocker = w.CreateObject("EsperandoTecla", &root);
    auto& rect = blocker.AddComponent<UiRect>();
    rect.size = {1280, 720};
    auto& cancel = blocker.AddComponent<Button>();
    // The blocker is there for clicks and taps; keys pressed during the wait are read in Update.
    cancel.focusable = false;
    cancel.onClick.push_back(ButtonAction{self, "CancelCapture", {}});
    // Starts switched off: Activate turns it on when a wait begins, and Update turns it off after
    // the wait.
    blocker.SetActive(false);
    blocker_.reset(&blocker);
}

// Reads the settings afresh on each call. As Update calls it every time, a value changed elsewhere
// in the store appears here without any notification.
void OptionsScreen::Refresh() {
    const Settings& s = world().settings();
    const bool en = english();
    const char* yes = en ? "On" : "Sí";
    const char* no = en ? "Off" : "No";
    const auto level = [&](std::string_view key) {
        // The clamp affects what is shown, not what is stored: a level of -5 in the store reads "0
        // %" and stays -5 until the row is stepped.
        return std::to_string(std::clamp(s.GetInt(key, kFullLevel), 0, kFullLevel)) + " %";
    };
    const auto text = [&](Row row) -> std::string {
        if (const auto action = ActionOf(row)) {
            // `action` holds a value here, so an empty capturing_ cannot match it.
            if (capturing_ == action) return en ? "Press a key…" : "Pulsa una tecla…";
            return KeyBindings::Label(KeyBindings::Chosen(s, *action), en);
        }
        switch (row) {
            case Row::MasterVolume: return level(kMasterKey);
            case Row::MusicVolume: return level(kMusicKey);
            case Row::EffectsVolume: return level(kEffectsKey);
            case Row::Fullscreen: return s.GetInt(kFullscreenKey, 0) ? yes : no;
            case Row::WindowSize: {
                const WindowSize size = kWindowSizes[WindowSizeIndex(s)];
                return std::to_string(size.w) + " × " + std::to_string(size.h);
            }
            case Row::Language: return en ? "English" : "Español";
            case Row::TouchControls: {
                const int mode = s.GetInt(TouchControls::kModeKey, 0);
                if (mode == static_cast<int>(TouchControls::Mode::Always)) return en ? "Always" : "Siempre";
                if (mode == static_cast<int>(TouchControls::Mode::Never)) return en ? "Never" : "Nunca";
                // Whatever is neither Always nor Never is shown as automatic, including an unknown
                // number in the store.
                return en ? "Auto" : "Automático";
            }
            case Row::GameSpeed: return std::to_string(assists::SpeedPercent(s)) + " %";
            case Row::InfiniteJumps: return assists::InfiniteDoubleJumps(s) ? yes : no;
            case Row::Invincible: return assists::Invincible(s) ? yes : no;
            default: return "";
        }
    };
    std::string help;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const RowTexts& t = kRows[i];
        if (Label* l = names_[i].get()) l->text = en ? t.english : t.spanish;
        if (Label* l = values_[i].get()) l->text = text(static_cast<Row>(i));
        // The row waiting for a key keeps its help even without the focused look. The test of
        // capturing_ on its own is needed: ordinary rows have no action, and two empty optionals
        // compare equal, so without it each ordinary row would match when nothing is waiting.
        if (const Button* b = rows_[i].get(); b && (b->focusedLook || (capturing_ && ActionOf(Row(i)) == capturing_)))
            help = en ? t.helpEnglish : t.helpSpanish;
    }
    if (Label* l = title_.get()) l->text = en ? "OPTIONS" : "OPCIONES";
    if (Label* l = back_.get()) l->text = en ? "BACK" : "VOLVER";
    if (Label* l = help_.get()) {
        // A refusal takes the place of the help line until Update clears it.
        l->text = refusal_.empty() ? help : refusal_;
        l->color = refusal_.empty() ? kText : kRefused;
    }
}

// Works out the new value from the stored one, writes it and refreshes the texts at once. The rows
// with two values flip on any step, so `delta` and `wrap` make no difference to them.
void OptionsScreen::Step(Row row, int delta, bool wrap) {
    Settings& s = world().settings();
    const auto stepLevel = [&](std::string_view key) {
        // Counts both ends: a full level of 100 in steps of 10 has 11 positions, 0 to 10. A stored
        // 85 divides down to position 8, so a step up gives 90 and a step down 70. Wrapping up
        // from 100 gives 11 % 11 = 0, which is silence.
        const int steps = kFullLevel / kLevelStep + 1;
        const int now = std::clamp(s.GetInt(key, kFullLevel), 0, kFullLevel) / kLevelStep;
        s.SetInt(key, Moved(now, delta, steps, wrap) * kLevelStep);
    };
    // A missing key reads as 0, so the first flip stores 1.
    const auto flip = [&](std::string_view key) { s.SetInt(key, s.GetInt(key, 0) == 1 ? 0 : 1); };
    switch (row) {
        case Row::MasterVolume: stepLevel(kMasterKey); break;
        case Row::MusicVolume: stepLevel(kMusicKey); break;
        case Row::EffectsVolume: stepLevel(kEffectsKey); break;
        case Row::Fullscreen: flip(kFullscreenKey); break;
        case Row::WindowSize: {
            const auto count = static_cast<int>(kWindowSizes.size());
            const WindowSize size = kWindowSizes[static_cast<std::size_t>(
                Moved(static_cast<int>(WindowSizeIndex(s)), delta, count, wrap))];
            // Width and height are written together so that the store holds a listed pair. From a
            // stored width of 1366, one step up starts at 1280 × 720 and stores 1600 × 900.
            s.SetInt(kWidthKey, size.w);
            s.SetInt(kHeightKey, size.h);
            break;
        }
        case Row::Language: {
            // The setting has to be written before the message goes out, because the receiver
            // reads the saved language again.
            s.SetInt(kLanguageKey, english() ? kSpanish : kEnglish);
            for (GameObject* root : world().Roots()) SendToAll(world(), *root, kApplyLanguage);
            break;
        }
        // Goes round in both directions whatever `wrap` says: from mode 0, Decrease gives 2. The 3
        // has to agree with the number of modes Refresh has texts for.
        case Row::TouchControls: s.SetInt(TouchControls::kModeKey, Moved(s.GetInt(TouchControls::kModeKey, 0), delta, 3, true)); break;
        case Row::GameSpeed: {
            const auto& speeds = assists::kSpeedsPercent;
            // A speed missing from the list gives the position after the last entry. Moved still
            // brings the result into range, by clamping or by the remainder, so the index stays
            // within the list.
            const auto at = std::find(speeds.begin(), speeds.end(), assists::SpeedPercent(s)) - speeds.begin();
            s.SetInt(assists::kSpeedKey, speeds[static_cast<std::size_t>(
                                             Moved(static_cast<int>(at), delta, static_cast<int>(speeds.size()), wrap))]);
            break;
        }
        case Row::InfiniteJumps: flip(assists::kInfiniteJumpsKey); break;
        case Row::Invincible: flip(assists::kInvincibleKey); break;
        default: break;
    }
    Refresh();
}

void OptionsScreen::Activate(int index) {
    // Also turns away Row::Count itself, which is a number of rows and not a row.
    if (index < 0 || index >= static_cast<int>(Row::Count)) return;
    const Row row = static_cast<Row>(index);
    if (const auto action = ActionOf(row)) {
        // From here the wait is on: Refresh shows the prompt and Update takes the next key. An old
        // refusal is cleared so that its text does not hide this row's help; its countdown may run
        // on, but a new refusal starts it again.
        capturing_ = action;
        refusal_.clear();
        // The focus comes back to this row once the key is in.
        for (auto& r : rows_)
            if (Button* b = r.get()) b->defaultFocus = false;
        if (Button* b = rows_[static_cast<std::size_t>(index)].get()) b->defaultFocus = true;
        if (GameObject* blocker = blocker_.get()) blocker->SetActive(true);
        Refresh();
        return;
    }
    // A click has one direction, so it wraps; held at the end, a player using only clicks could
    // not get back to the lower values.
    Step(row, 1, true);
}

void OptionsScreen::Decrease(int row) {
    // Held at the ends: Left on a volume of 0 leaves it at 0.
    if (row >= 0 && row < static_cast<int>(Row::Count)) Step(static_cast<Row>(row), -1, false);
}

void OptionsScreen::Increase(int row) {
    if (row >= 0 && row < static_cast<int>(Row::Count)) Step(static_cast<Row>(row), 1, false);
}

// Ends the wait, with an empty name meaning that it was cancelled. capturing_ must hold an action,
// which both callers check first; it is copied out before the reset because the binding and the
// messages below still need it.
void OptionsScreen::FinishCapture(const std::string& keyName) {
    const GameAction action = *capturing_;
    capturing_.reset();
    // The blocker is not switched off here. When Update ends the wait, it stays up until the
    // following Update, so an Escape that cancels does not also reach the menu below.
    releaseBlocker_ = true;
    if (keyName.empty()) return;  // cancelled
    const bool en = english();
    const KeyBindings::Refusal refusal = KeyBindings::Bind(world().settings(), action, keyName);
    if (refusal.reserved) {
        refusal_ = en ? "Esc, Enter, Tab, F11 and F12 belong to the menus: choose another key."
                      : "Esc, Enter, Tab, F11 y F12 son de los menús: elige otra tecla.";
    } else if (refusal.takenBy) {
        refusal_ = (en ? "\"" + keyName + "\" is already the key for: " : "\"" + KeyBindings::Label(keyName, false) + "\" ya es la tecla de: ") +
                   ActionName(*refusal.takenBy, en);
    }
    // Activate emptied refusal_ when the wait began, so text here means that this very key was
    // refused.
    if (!refusal_.empty()) {
        refusalSecondsLeft_ = kRefusalSeconds;
        world().log().Write("Opciones: tecla rechazada para " + std::string(ActionName(action, false)) + ": " + keyName);
    }
}

void OptionsScreen::CancelCapture() {
    // The blocker can still be up after the wait has ended, so a second click may arrive with
    // nothing to cancel.
    if (capturing_) FinishCapture("");
}

void OptionsScreen::Update() {
    const Input& input = world().input();
    // The release is handled before any capture, and no key is read in the same pass.
    if (releaseBlocker_) {
        releaseBlocker_ = false;
        if (GameObject* blocker = blocker_.get()) blocker->SetActive(false);
    } else if (capturing_) {
        // The cancel button counts when no key name came with it, as from a gamepad. A named key
        // other than Escape goes to FinishCapture as a choice, even if it is also mapped to
        // cancel.
        const std::string& key = input.keyNameDown();
        if (key == "Escape" || (key.empty() && input.GetButtonDown(engine::ui_nav::kCancel))) FinishCapture("");
        else if (!key.empty()) FinishCapture(key);
    }
    if (refusalSecondsLeft_ > 0) {
        // Unscaled time keeps the message up for 3 real seconds when the game runs slower or
        // stands still.
        refusalSecondsLeft_ -= world().time().unscaledDeltaTime;
        if (refusalSecondsLeft_ <= 0) refusal_.clear();
    }
    // Runs after the countdown, so the help line returns in the same pass in which a refusal
    // expires. It is also how the help follows the focus, as no event reports a focus change here.
    Refresh();
}

void OptionsScreen::Close() {
    world().log().Write("Opciones cerradas");
    // Saves at once instead of waiting for the engine's next request. Destroying comes last,
    // because this component belongs to the object being destroyed.
    world().settings().Save();
    world().Destroy(gameObject());
}

// These names are the ones written into the ButtonActions in Build; renaming one means changing
// both places.
void OptionsScreen::Describe(ClassBuilder<OptionsScreen>& c) {
    c.op("Activate", &OptionsScreen::Activate)
        .op("Decrease", &OptionsScreen::Decrease)
        .op("Increase", &OptionsScreen::Increase)
        .op("Close", &OptionsScreen::Close)
        .op("CancelCapture", &OptionsScreen::CancelCapture);
}

}  // namespace lumbre::desktop
