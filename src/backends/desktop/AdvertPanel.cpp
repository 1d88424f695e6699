/*
 * Shows a full-screen panel that counts down in unscaled time and reports how it was closed. Open
 * creates the canvas and stores the language and handler, then Build lays out the widgets once and
 * Refresh fills in the ones that change. Update lowers the remaining seconds and calls Refresh
 * again. Close passes the result to the handler but does not destroy the panel's object, which is
 * left to whoever opened it.
 */
#include "backends/desktop/AdvertPanel.hpp"

#include <cmath>

#include "backends/desktop/OverlayUi.hpp"
#include "engine/Engine.hpp"
#include "platform/GameObject.hpp"
#include "platform/Registry.hpp"
#include "platform/Ui.hpp"
#include "platform/World.hpp"

namespace lumbre::desktop {

namespace {

using overlay_colors::kButton;
using overlay_colors::kFrame;
using overlay_colors::kPanel;
using overlay_colors::kText;
using overlay_colors::kTitle;
constexpr int kSortingOrder = 1000;  // above every canvas of the scenes
constexpr Color kBackdrop{0.0f, 0.0f, 0.0f, 0.88f};
constexpr Color kScreen{0.02f, 0.02f, 0.03f, 1};
constexpr Color kDim{0.6f, 0.63f, 0.7f, 1};
constexpr Color kTrack{0.25f, 0.27f, 0.33f, 1};
// Art pixels kept at each edge of the nine-sliced pictures.
constexpr int kPanelBorder = 8, kScreenBorder = 5, kBarBorder = 2, kButtonBorder = 4;

// The two tables below fill these fields by position, so a field added or moved here needs the
// same change in both, or texts end up in the wrong place.
struct Texts {
    const char* title;
    const char* body;
    const char* skipWarning;
    const char* complete;
    const char* skip;
    const char* close;
    const char* testMode;
    const char* rewardedName;  // what the player is watching, in place of the placement's id
    const char* advertName;
};

constexpr Texts kSpanish{
    "ANUNCIO DE PRUEBA",
    "Aquí se vería un anuncio en video. Esta versión de escritorio no muestra anuncios reales: "
    "este panel ocupa su lugar.",
    "Si lo saltas, no hay recompensa.",
    "Video completo: ya puedes cerrarlo.",
    "SALTAR",
    "CERRAR",
    "Modo de prueba",
    "Video con recompensa",
    "Anuncio",
};

constexpr Texts kEnglish{
    "TEST ADVERT",
    "A video advert would play here. This desktop build shows no real adverts: this panel stands "
    "in for one.",
    "Skip it and there is no reward.",
    "Video complete: you can close it now.",
    "SKIP",
    "CLOSE",
    "Test mode",
    "Rewarded video",
    "Advert",
};

/// A box hanging from the top edge of its parent, `y` pixels down.
OverlayPlace FromTop(float y, Vec2 size) { return {{0.5f, 0}, {0.5f, 0}, {0, y}, size}; }
}  // namespace

AdvertPanel& AdvertPanel::Open(World& world, const std::string& placementId, bool testMode, bool english,
                               CloseHandler onClose) {
    GameObject& root = MakeOverlayCanvas(world, "AnuncioDePrueba", kSortingOrder);
    auto& panel = root.AddComponent<AdvertPanel>();
    // Must be set before Build and Refresh run, since both choose their text table by it.
    panel.english_ = english;
    panel.onClose_ = std::move(onClose);
    panel.Build(placementId, testMode);
    panel.Refresh();
    return panel;
}

void AdvertPanel::Build(const std::string& placementId, bool testMode) {
    World& w = world();
    GameObject& root = gameObject();
    const Texts& t = english_ ? kEnglish : kSpanish;

    const OverlayArt art = LoadOverlayArt(engine::EngineOf(*this).options().assetsDir);

    // The backdrop is a button without actions, so no press reaches the game underneath.
    GameObject& backdrop = MakeOverlayBox(w, root, "Fondo", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1280, 720}}, kBackdrop);
    backdrop.AddComponent<Button>();
    // Leaves a rim of (908 - 900) / 2 = 4 pixels around the panel on every side; it serves when
    // there is no panel picture.
    GameObject& frame = MakeOverlayBox(w, root, "Marco", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {908, 568}}, kFrame);
    GameObject& panel = MakeOverlayBox(w, frame, "Panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {900, 560}}, kPanel);
    if (art.panel) frame.GetComponent<Image>()->setEnabled(false);  // the picture has a rim of its own
    DressOverlayBox(panel, art.panel, kPanelBorder);

    MakeOverlayText(w, panel, "Titulo", FromTop(28, {820, 56}), t.title, 40, kTitle);
    MakeOverlayText(w, panel, "Explicacion", FromTop(92, {800, 72}), t.body, 22, kText, false);

    GameObject& screen = MakeOverlayBox(w, panel, "Pantalla", FromTop(180, {480, 220}), kScreen);
    DressOverlayBox(screen, art.screen, kScreenBorder);
    MakeOverlayText(w, screen, "Reproduciendo", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, -10}, {200, 100}}, "\u25B6", 72, kDim);
    const char* name = placementId.starts_with("rewarded") ? t.rewardedName : t.advertName;
    MakeOverlayText(w, screen, "Espacio", {{0.5f, 1}, {0.5f, 1}, {0, -10}, {460, 28}}, name, 18, kDim, false);
    // Created empty: Refresh writes the text. The members refer to the widgets that change after
    // Build, while the fixed texts need no reference.
    countdown_.reset(&MakeOverlayText(w, screen, "Cuenta", {{1, 0}, {1, 0}, {-16, 14}, {140, 36}}, "", 26, kText));
    countdown_->align = TextAlign::Right;

    GameObject& track = MakeOverlayBox(w, panel, "Progreso", FromTop(404, {480, 24}), kTrack);
    DressOverlayBox(track, art.track, kBarBorder);
    // The bar has the track's full 480 by 24 size. Progress is shown through its fill in Refresh,
    // not by resizing it.
    GameObject& bar = MakeOverlayBox(w, track, "Barra", {{0, 0.5f}, {0, 0.5f}, {}, {480, 24}}, kTitle);
    DressOverlayBox(bar, art.fill, kBarBorder);
    progress_.reset(bar.GetComponent<Image>());
    status_.reset(&MakeOverlayText(w, panel, "Estado", FromTop(432, {800, 36}), "", 22, kText, false));

    GameObject& button =
        MakeOverlayBox(w, panel, "BotonCerrarAnuncio", {{0.5f, 1}, {0.5f, 1}, {0, -22}, {240, 64}}, kButton);
    DressOverlayBox(button, art.button, kButtonBorder);
    auto& close = button.AddComponent<Button>();
    close.normalSprite = art.button;
    close.pressedSprite = art.buttonPressed;
    // The action finds the method by name, so this string must match the one registered in
    // Describe. Its target is the root object because that is where the AdvertPanel component
    // sits, not on the button.
    close.onClick.push_back(ButtonAction{Ref<GameObject>(&root), "Close", {}});
    close.cancel = true;  // Esc or the gamepad's B skips, as the button does
    buttonText_.reset(&MakeOverlayText(w, button, "TextoBoton", {{0.5f, 0.5f}, {0.5f, 0.5f}, {}, {240, 64}}, "", 28));

    if (testMode) {
        Label& modo = MakeOverlayText(w, panel, "ModoDePrueba", {{0, 1}, {0, 1}, {40, -30}, {240, 28}}, t.testMode, 18,
                                      kDim, false);
        modo.align = TextAlign::Left;
    }
}

void AdvertPanel::Update() {
    // The object can outlive the press on its button, so a closed panel stops counting and keeps
    // the time at which it was closed.
    if (closed_) return;
    // The time scale is 0 while the panel is up, so scaled time would never advance the countdown.
    // Stopping at zero keeps the bar's fill from passing 1 when the last frame is longer than the
    // time left.
    secondsLeft_ = std::max(0.0f, secondsLeft_ - world().time().unscaledDeltaTime);
    Refresh();
}

void AdvertPanel::Refresh() {
    const Texts& t = english_ ? kEnglish : kSpanish;
    const bool done = secondsLeft_ <= 0;
    // Rounded up, so 4.2 seconds left reads "5 s" and "1 s" stays until the countdown is really
    // over; it never shows "0 s".
    if (Label* l = countdown_.get())
        l->text = done ? "" : std::to_string(static_cast<int>(std::ceil(secondsLeft_))) + " s";
    if (Label* l = status_.get()) l->text = done ? t.complete : t.skipWarning;
    if (Label* l = buttonText_.get()) l->text = done ? t.close : t.skip;
    // With 2 of the 5 seconds left the fill is 1 - 2 / 5 = 0.6.
    if (Image* bar = progress_.get()) bar->fill = 1.0f - secondsLeft_ / kAdvertSeconds;
}

void AdvertPanel::Close() {
    if (closed_) return;
    // Set before the handler runs, so a second press, or a handler that calls Close again, cannot
    // report another result.
    closed_ = true;
    // The same test as in Refresh decides the result, so it agrees with the button's label: even
    // 0.1 seconds left counts as skipped.
    if (onClose_) onClose_(secondsLeft_ <= 0 ? ShowResult::Finished : ShowResult::Skipped);
}

void AdvertPanel::Describe(ClassBuilder<AdvertPanel>& c) { c.op("Close", &AdvertPanel::Close); }

}  // namespace lumbre::desktop
