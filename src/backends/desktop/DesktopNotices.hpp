#pragma once
// The on-screen messages of the desktop build: each one a box near the bottom of the screen for a
// few real seconds, in the language the player chose, over every scene and kept across scene
// loads. Messages raised before the first frame (while the game starts) wait for it.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "backends/desktop/OverlayUi.hpp"
#include "engine/Backends.hpp"
#include "platform/Notices.hpp"
#include "platform/Ref.hpp"

namespace lumbre {
class GameObject;
class Log;
}  // namespace lumbre

namespace lumbre::desktop {

class DesktopNotices final : public Notices, public engine::FrameService {
public:
    static constexpr double kNoticeSeconds = 6;  // real seconds on screen
    static constexpr std::size_t kMaxOnScreen = 3;
    static constexpr std::size_t kMaxWaiting = 8;  // later ones are dropped (and were logged)

    explicit DesktopNotices(Log& log) : log_(log) {}

    /// Logs the message and queues it; the same message already waiting or on screen is not repeated.
    void Show(std::string_view spanish, std::string_view english) override;
    /// Puts waiting messages on screen and takes down those that have been up long enough.
    void OnFrame(engine::Engine& engine) override;

    std::size_t onScreen() const { return shown_.size(); }
    std::size_t waiting() const { return waiting_.size(); }

private:
    struct Message {
        std::string spanish;
        std::string english;
        bool operator==(const Message&) const = default;
    };
    struct Shown {
        Message message;
        Ref<GameObject> object;
        std::int64_t untilRealMicros = 0;
        std::size_t row = 0;
    };
    void Put(engine::Engine& engine, Message message);

    Log& log_;
    std::optional<OverlayArt> art_;  // read at the first notice shown
    std::deque<Message> waiting_;
    std::vector<Shown> shown_;
};

}  // namespace lumbre::desktop
