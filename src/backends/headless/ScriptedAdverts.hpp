#pragma once
// An advertising service for tests: the test says which placements are ready and delivers the
// notifications itself; the service records what the game asked for.

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/Adverts.hpp"

namespace lumbre::headless {

class ScriptedAdverts final : public Adverts {
public:
    struct Start {
        std::string gameId;
        bool testMode = false;
    };

    void Initialize(std::string_view gameId, bool testMode) override {
        starts_.push_back({std::string(gameId), testMode});
    }
    void AddListener(AdvertsListener& listener) override { listeners_.push_back(&listener); }
    void RemoveListener(AdvertsListener& listener) override { std::erase(listeners_, &listener); }
    bool IsReady(std::string_view placementId) const override { return ready_.contains(std::string(placementId)); }
    void Show(std::string_view placementId) override { shown_.emplace_back(placementId); }
    double SecondsUntilReady(std::string_view placementId) const override {
        auto it = waits_.find(placementId);
        return it == waits_.end() ? 0 : it->second;
    }

    // --- what the test drives --------------------------------------------------------------
    void SetReady(std::string_view placementId, bool ready) {
        if (ready)
            ready_.emplace(placementId);
        else
            ready_.erase(std::string(placementId));
    }
    /// The placement is held back for that long (0 = not held back).
    void SetSecondsUntilReady(std::string_view placementId, double seconds) { waits_[std::string(placementId)] = seconds; }
    void Ready(std::string_view placementId) {
        for (AdvertsListener* l : Listeners()) l->OnAdvertReady(placementId);
    }
    void Error(std::string_view message) {
        for (AdvertsListener* l : Listeners()) l->OnAdvertError(message);
    }
    void Started(std::string_view placementId) {
        for (AdvertsListener* l : Listeners()) l->OnAdvertStart(placementId);
    }
    void Finish(std::string_view placementId, ShowResult result) {
        for (AdvertsListener* l : Listeners()) l->OnAdvertFinish(placementId, result);
    }

    const std::vector<Start>& starts() const { return starts_; }
    const std::vector<std::string>& shown() const { return shown_; }
    std::size_t listenerCount() const { return listeners_.size(); }

private:
    // A listener may remove itself while it is told something.
    std::vector<AdvertsListener*> Listeners() const { return listeners_; }

    std::vector<Start> starts_;
    std::vector<AdvertsListener*> listeners_;
    std::set<std::string, std::less<>> ready_;
    std::vector<std::string> shown_;
    std::map<std::string, double, std::less<>> waits_;
};

}  // namespace lumbre::headless
