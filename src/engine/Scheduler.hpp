#pragma once
// Runs timed routines and delayed calls. Waits sit in timer queues ordered by due time (game
// time and real time separately), so thousands of waiting runs cost nothing until they are due.

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/Component.hpp"
#include "platform/Routine.hpp"

namespace lumbre::engine {

class Scheduler final : public RoutineHost {
public:
    /// How a due delayed call reaches its operation.
    using InvokeFn = std::function<void(Component&, const std::string&)>;

    explicit Scheduler(InvokeFn invoke) : invoke_(std::move(invoke)) {}
    ~Scheduler() override;

    /// Registers a suspended routine under a name and runs its first step now.
    void Start(Component& owner, std::string name, Routine routine);
    void StopByName(Component& owner, std::string_view name);
    void StopAll(Component& owner);
    void Invoke(Component& owner, std::string operation, float delaySeconds);

    /// Resumes everything due at these clocks, and the runs that waited for the next frame.
    void ResumeDue();
    /// The clocks, in microseconds, that waits are measured against.
    void SetClocks(std::int64_t gameUs, std::int64_t realUs, std::int64_t frame) {
        gameUs_ = gameUs;
        realUs_ = realUs;
        frame_ = frame;
    }

    std::size_t liveRuns() const { return runs_.size(); }
    /// Delayed calls still waiting.
    std::size_t pendingCalls() const { return calls_.size(); }
    std::size_t runsOf(const Component& owner, std::string_view name) const;

    void Suspend(std::uint64_t runId, WaitKind kind, float seconds) override;

private:
    struct Run {
        Routine::Handle handle;
        Component* owner;
        Ref<Component> ownerRef;
        std::string name;
        std::uint64_t wait = 0;  // serial of the current wait; stale queue entries carry older ones
        bool running = false;
        bool stopped = false;
    };
    struct Timer {
        std::int64_t due;
        std::uint64_t seq;
        std::uint64_t runId;  // a run, or a delayed call (in calls_)
        std::uint64_t wait;
        bool operator>(const Timer& o) const { return due != o.due ? due > o.due : seq > o.seq; }
    };
    struct Call {
        Ref<Component> owner;
        std::string operation;
    };
    using TimerQueue = std::priority_queue<Timer, std::vector<Timer>, std::greater<Timer>>;

    void Resume(std::uint64_t runId);
    void Finish(std::uint64_t runId);
    void Drain(TimerQueue& queue, std::int64_t now);
    void Forget(Component* owner, std::uint64_t runId);
    void Stop(std::uint64_t runId);

    InvokeFn invoke_;
    std::unordered_map<std::uint64_t, Run> runs_;
    std::unordered_map<Component*, std::vector<std::uint64_t>> byOwner_;
    std::unordered_map<std::uint64_t, Call> calls_;
    TimerQueue gameQueue_, realQueue_;
    struct FrameWait {
        std::uint64_t runId, wait;
        std::int64_t frame;  // queued during this frame; resumed in a later one
    };
    std::vector<FrameWait> nextFrame_;
    std::uint64_t nextId_ = 1, nextSeq_ = 1;
    std::int64_t gameUs_ = 0, realUs_ = 0, frame_ = 0;
};

}  // namespace lumbre::engine
