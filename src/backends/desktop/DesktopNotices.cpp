/*
 * Queues messages in two languages and shows them as boxes stacked near the bottom of the screen.
 * Show() needs no engine: it logs and appends to waiting_, so it works before the first frame.
 * OnFrame() first takes down expired boxes, then fills the free places through Put(), which picks
 * the row, the language and the end time.
 */
#include "backends/desktop/DesktopNotices.hpp"

#include <algorithm>

#include "backends/desktop/OverlayUi.hpp"
#include "engine/Engine.hpp"
#include "platform/Ui.hpp"

namespace lumbre::desktop {

namespace {
constexpr int kSortingOrder = 950;  // above the scenes and the notification toasts, below an advert
constexpr float kBoxWidth = 900, kBoxHeight = 64, kRowGap = 8, kBottomMargin = 120;
constexpr int kFontSize = 20;
constexpr Color kBack{0.08f, 0.08f, 0.11f, 0.92f};
constexpr Color kAccent{1.0f, 0.55f, 0.3f, 1};
constexpr Color kText{0.95f, 0.95f, 0.97f, 1};
constexpr const char* kLanguageKey = "idIdioma";
constexpr int kEnglish = 2;
}  // namespace

void DesktopNotices::Show(std::string_view spanish, std::string_view english) {
    log_.Write("Aviso en pantalla: " + std::string(spanish));
    Message message{std::string(spanish), std::string(english)};
    const bool repeated =
        std::find(waiting_.begin(), waiting_.end(), message) != waiting_.end() ||
        std::any_of(shown_.begin(), shown_.end(), [&](const Shown& s) { return s.message == message; });
    if (repeated || waiting_.size() >= kMaxWaiting) return;
    waiting_.push_back(std::move(message));
}

void DesktopNotices::OnFrame(engine::Engine& engine) {
    const std::int64_t now = engine.realMicros();
    for (Shown& s : shown_)
        if (GameObject* o = s.object.get(); o && now >= s.untilRealMicros) engine.Destroy(*o);
    // The canvases are destroyed first, because erasing an entry drops the reference needed to
    // reach its canvas. An entry whose canvas has gone by other means is dropped as well, which
    // frees its row.
    std::erase_if(shown_, [&](const Shown& s) { return !s.object || now >= s.untilRealMicros; });
    while (!waiting_.empty() && shown_.size() < kMaxOnScreen) {
        Put(engine, std::move(waiting_.front()));
        waiting_.pop_front();
    }
}

void DesktopNotices::Put(engine::Engine& engine, Message message) {
    // Takes the lowest free row, so boxes already on screen stay where they are: with rows 0 and 2
    // in use, the new one goes to row 1.
    std::size_t row = 0;
    while (std::any_of(shown_.begin(), shown_.end(), [row](const Shown& s) { return s.row == row; })) ++row;
    // The language is read when the box is built; changing it later leaves boxes already on screen
    // as they are.
    const bool english = engine.settings().GetInt(kLanguageKey, 0) == kEnglish;

    GameObject& canvas = MakeOverlayCanvas(engine, "AvisoEnPantalla", kSortingOrder);
    // Negative offsets go up from the bottom edge: row 0 is at -120, row 1 at -192 and row 2 at
    // -264.
    const float y = -kBottomMargin - static_cast<float>(row) * (kBoxHeight + kRowGap);
    GameObject& box = MakeOverlayBox(engine, canvas, "Caja", {{0.5f, 1}, {0.5f, 1}, {0, y}, {kBoxWidth, kBoxHeight}}, kBack);
    if (!art_) art_ = LoadOverlayArt(engine.options().assetsDir);
    DressNoticeBox(engine, box, *art_, kAccent);
    MakeOverlayText(engine, box, "Texto", {{0.5f, 0.5f}, {0.5f, 0.5f}, {6, 0}, {kBoxWidth - 36, kBoxHeight - 8}},
                    english ? message.english : message.spanish, kFontSize, kText, false);

    const auto lifetime = static_cast<std::int64_t>(kNoticeSeconds * 1e6);
    shown_.push_back({std::move(message), Ref<GameObject>(&canvas), engine.realMicros() + lifetime, row});
}

}  // namespace lumbre::desktop
