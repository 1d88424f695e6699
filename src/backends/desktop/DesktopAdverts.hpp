#pragma once
// The advertising service of the desktop build, which has no real one: every placement is
// ready once the service has started and no advert is on screen; showing one opens the stand-in
// panel (AdvertPanel) and holds the game's time still until it closes. Listeners hear the start,
// the finish (finished, or skipped when closed early) and then that the placement is ready again,
// all at the engine's frame on the main thread. Like the real services, a rewarded placement is
// offered only a few times an hour; the times it was shown are kept in a file of the data folder,
// so a restart does not lift the limit.

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Backends.hpp"
#include "platform/Adverts.hpp"
#include "platform/Ref.hpp"

namespace lumbre {
class Clock;
class GameObject;
class Log;
class Notices;
}  // namespace lumbre

namespace lumbre::desktop {

class DesktopAdverts final : public Adverts, public engine::FrameService {
public:
    static constexpr int kRewardedPerHour = 3;
    static constexpr double kLimitWindowSeconds = 3600;

    /// `historyFile` keeps when the rewarded placements were shown (empty = this run only). A
    /// damaged one is moved aside as "<file>.rejected" and the player is told; one that cannot be
    /// moved is never written over.
    DesktopAdverts(Log& log, Notices& notices, const Clock& clock, std::filesystem::path historyFile = {});

    /// The first start holds; later ones (every scene with an advert manager) change nothing.
    void Initialize(std::string_view gameId, bool testMode) override;
    void AddListener(AdvertsListener& listener) override;
    void RemoveListener(AdvertsListener& listener) override;
    bool IsReady(std::string_view placementId) const override;
    double SecondsUntilReady(std::string_view placementId) const override;
    /// Shows the panel at the next frame; a placement that is not ready fails with an error.
    void Show(std::string_view placementId) override;

    void OnFrame(engine::Engine& engine) override;

private:
    struct Event {
        enum class Kind { Ready, Error, Start, Finish } kind;
        std::string text;  // the placement id, or the error message
        ShowResult result = ShowResult::Failed;
    };
    void CloseShown(engine::Engine& engine, ShowResult result);
    void OpenRequested(engine::Engine& engine);
    void Deliver();
    /// The showings of a rewarded placement within the last hour, oldest first.
    std::deque<std::int64_t> RecentShowings(std::string_view placementId) const;
    void LoadHistory();
    void StoreHistory();

    Log& log_;
    Notices& notices_;
    const Clock& clock_;
    std::filesystem::path historyFile_;
    bool keepOffDisk_ = false;  // a refused history could not be moved aside
    /// Placement id -> the wall-clock ticks at which it was shown.
    std::map<std::string, std::deque<std::int64_t>, std::less<>> shownAt_;
    bool started_ = false;
    bool testMode_ = false;
    std::vector<AdvertsListener*> listeners_;
    std::optional<std::string> requested_;  // asked for, shown at the next frame
    std::string shown_;                     // the placement on screen, empty when none
    Ref<GameObject> panel_;
    std::optional<ShowResult> closedWith_;  // set by the panel's button
    float timeScaleBefore_ = 1;
    std::vector<Event> events_;
};

}  // namespace lumbre::desktop
