#pragma once
// The video advertising service: started once with the game's identifier, it shows placements
// (an interstitial video or a rewarded one) and tells its listeners, on the main thread, when a
// placement is ready, has started and has finished, and when something went wrong.

#include <string_view>

namespace lumbre {

/// How a shown advert ended.
enum class ShowResult { Failed, Skipped, Finished };

class AdvertsListener {
public:
    virtual ~AdvertsListener() = default;
    virtual void OnAdvertReady(std::string_view placementId) = 0;
    virtual void OnAdvertError(std::string_view message) = 0;
    virtual void OnAdvertStart(std::string_view placementId) = 0;
    virtual void OnAdvertFinish(std::string_view placementId, ShowResult result) = 0;
};

class Adverts {
public:
    virtual ~Adverts() = default;
    /// Starts the service for the game identifier of the store build; `testMode` shows test adverts.
    virtual void Initialize(std::string_view gameId, bool testMode) = 0;
    /// A listener hears every notification until it is removed; remove it before it goes away.
    virtual void AddListener(AdvertsListener& listener) = 0;
    virtual void RemoveListener(AdvertsListener& listener) = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;
    /// Seconds until the placement will be offered again when the service holds it back (a
    /// rewarded advert offered only a few times an hour); 0 when ready or when it cannot tell.
    virtual double SecondsUntilReady(std::string_view placementId) const = 0;
    virtual void Show(std::string_view placementId) = 0;
};

}  // namespace lumbre
