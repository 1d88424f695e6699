/*
 * Runs coroutines and delayed calls for components against clocks set from outside. Start
 * registers a run and resumes it; each wait comes back through Suspend, which queues the run until
 * ResumeDue finds it due. Every wait has a serial number, so a queue entry that no longer matches
 * its run is ignored instead of being searched for and removed. SetClocks has to come before
 * ResumeDue, or nothing new falls due.
 */
#include "engine/Scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace lumbre::engine {

namespace {
// Zero, negative and NaN delays all become 0, which is due at the next pass.
std::int64_t ToMicros(float seconds) {
    return seconds > 0 ? static_cast<std::int64_t>(std::llround(static_cast<double>(seconds) * 1e6)) : 0;
}
}  // namespace

Scheduler::~Scheduler() {
    for (auto& [id, run] : runs_) run.handle.destroy();
}

void Scheduler::Start(Component& owner, std::string name, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return;
    const std::uint64_t id = nextId_++;
    // Host and id must be in place before the first step, which may already wait.
    h.promise().host = this;
    h.promise().runId = id;
    runs_.emplace(id, Run{h, &owner, Ref<Component>(&owner), std::move(name)});
    byOwner_[&owner].push_back(id);
    Resume(id);
}

void Scheduler::Resume(std::uint64_t runId) {
    auto it = runs_.find(runId);
    if (it == runs_.end()) return;
    // The owner is gone, so the routine is destroyed without running another step.
    if (!it->second.ownerRef) {
        Finish(runId);
        return;
    }
    // While this is set, Stop only marks the run. Destroying a coroutine in the middle of its own
    // step would be undefined behaviour.
    it->second.running = true;
    Routine::Handle h = it->second.handle;
    h.resume();
    // The step may have started other runs (rehashing the table): look the run up again.
    it = runs_.find(runId);
    it->second.running = false;
    if (h.done() || it->second.stopped) Finish(runId);
}

void Scheduler::Suspend(std::uint64_t runId, WaitKind kind, float seconds) {
    Run& run = runs_.at(runId);
    const std::uint64_t wait = ++run.wait;
    if (run.stopped) return;
    switch (kind) {
        case WaitKind::GameTime: gameQueue_.push({gameUs_ + ToMicros(seconds), nextSeq_++, runId, wait}); break;
        case WaitKind::RealTime: realQueue_.push({realUs_ + ToMicros(seconds), nextSeq_++, runId, wait}); break;
        case WaitKind::NextFrame: nextFrame_.push_back({runId, wait, frame_}); break;
    }
}

void Scheduler::Stop(std::uint64_t runId) {
    auto it = runs_.find(runId);
    if (it == runs_.end()) return;
    if (it->second.running)
        it->second.stopped = true;  // finished once its current step returns
    else
        Finish(runId);
}

void Scheduler::StopByName(Component& owner, std::string_view name) {
    auto owned = byOwner_.find(&owner);
    if (owned == byOwner_.end()) return;
    // Stop can end up in Forget, which edits or erases the very list being read, so the ids are
    // collected first.
    std::vector<std::uint64_t> matching;
    for (std::uint64_t id : owned->second)
        if (runs_.at(id).name == name) matching.push_back(id);
    for (std::uint64_t id : matching) Stop(id);
}

void Scheduler::StopAll(Component& owner) {
    auto owned = byOwner_.find(&owner);
    if (owned == byOwner_.end()) return;
    const std::vector<std::uint64_t> ids = owned->second;
    for (std::uint64_t id : ids) Stop(id);
}

// Delayed calls draw ids from the same counter as runs, so Drain can tell them apart by id. They
// are not listed in byOwner_, so StopAll does not cancel them.
void Scheduler::Invoke(Component& owner, std::string operation, float delaySeconds) {
    const std::uint64_t id = nextId_++;
    calls_.emplace(id, Call{Ref<Component>(&owner), std::move(operation)});
    gameQueue_.push({gameUs_ + ToMicros(delaySeconds), nextSeq_++, id, 0});
}

void Scheduler::Finish(std::uint64_t runId) {
    auto it = runs_.find(runId);
    if (it == runs_.end()) return;
    Routine::Handle h = it->second.handle;
    Component* owner = it->second.owner;
    // The run leaves the tables before its frame is destroyed, since destructors of the routine's
    // locals may call back into the scheduler.
    runs_.erase(it);
    Forget(owner, runId);
    h.destroy();
}

void Scheduler::Forget(Component* owner, std::uint64_t runId) {
    auto owned = byOwner_.find(owner);
    if (owned == byOwner_.end()) return;
    auto& ids = owned->second;
    ids.erase(std::remove(ids.begin(), ids.end(), runId), ids.end());
    if (ids.empty()) byOwner_.erase(owned);
}

void Scheduler::Drain(TimerQueue& queue, std::int64_t now) {
    // Waits queued while draining (a zero wait, say) are left for the next pass.
    const std::uint64_t seqLimit = nextSeq_;
    std::vector<Timer> later;
    while (!queue.empty() && queue.top().due <= now) {
        const Timer t = queue.top();
        queue.pop();
        if (t.seq >= seqLimit) {
            later.push_back(t);
            continue;
        }
        if (auto call = calls_.find(t.runId); call != calls_.end()) {
            // Taken out before the call, because the operation may queue further calls and change
            // the table.
            Call c = std::move(call->second);
            calls_.erase(call);
            if (Component* target = c.owner.get()) invoke_(*target, c.operation);
            continue;
        }
        auto run = runs_.find(t.runId);
        if (run != runs_.end() && run->second.wait == t.wait && !run->second.stopped) Resume(t.runId);
    }
    for (const Timer& t : later) queue.push(t);
}

void Scheduler::ResumeDue() {
    Drain(gameQueue_, gameUs_);
    Drain(realQueue_, realUs_);
    std::vector<FrameWait> waiting;
    // Resumed runs may wait for the next frame again; the swap lets them add to nextFrame_ without
    // disturbing this loop.
    waiting.swap(nextFrame_);
    for (const FrameWait& w : waiting) {
        // A wait queued in frame 12 stays until frame_ reaches 13, even if ResumeDue runs twice in
        // frame 12.
        if (w.frame >= frame_) {
            nextFrame_.push_back(w);
            continue;
        }
        auto run = runs_.find(w.runId);
        if (run != runs_.end() && run->second.wait == w.wait && !run->second.stopped) Resume(w.runId);
    }
}

std::size_t Scheduler::runsOf(const Component& owner, std::string_view name) const {
    auto owned = byOwner_.find(const_cast<Component*>(&owner));
    if (owned == byOwner_.end()) return 0;
    return static_cast<std::size_t>(std::count_if(owned->second.begin(), owned->second.end(),
                                                  [&](std::uint64_t id) { return runs_.at(id).name == name; }));
}

}  // namespace lumbre::engine
