#pragma once
// The desktop build's stand-in for a video advert: a full-screen panel that says plainly that a
// real advert would play here, counts a few real seconds down and offers Skip, then Close.
// Closing before the end counts as skipped, after it as finished.

#include <functional>
#include <string>

#include "platform/Adverts.hpp"
#include "platform/Component.hpp"
#include "platform/Ref.hpp"

namespace lumbre {

template <class C> class ClassBuilder;
class Image;
class Label;

namespace desktop {

class AdvertPanel final : public Component {
public:
    static constexpr float kAdvertSeconds = 5;  // real seconds, the game's time stands still meanwhile
    using CloseHandler = std::function<void(ShowResult)>;

    /// Builds the panel over everything, on a new top-level object kept across scene loads.
    /// `english` picks the panel's language; `onClose` hears how it was closed, once.
    static AdvertPanel& Open(World& world, const std::string& placementId, bool testMode, bool english,
                             CloseHandler onClose);

    /// The Skip / Close button.
    void Close();
    float secondsLeft() const { return secondsLeft_; }

    void Update() override;
    static void Describe(ClassBuilder<AdvertPanel>& c);

private:
    void Build(const std::string& placementId, bool testMode);
    void Refresh();

    float secondsLeft_ = kAdvertSeconds;
    bool english_ = false;
    bool closed_ = false;
    CloseHandler onClose_;
    Ref<Label> countdown_, status_, buttonText_;
    Ref<Image> progress_;
};

}  // namespace desktop
}  // namespace lumbre
