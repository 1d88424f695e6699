#pragma once
// Timed routines as C++20 coroutines. A routine is created suspended; Component::StartRoutine
// hands it to the scheduler, which runs its first step at once.
//
//   Routine EsperaMorir() { co_await WaitSeconds(2.0f); ... co_await NextFrame(); }
//   StartRoutine("EsperaMorir", EsperaMorir());
//
// g++ 12: never build an awaiter with braces inside `co_await`; use the functions below.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace lumbre {

enum class WaitKind { GameTime, RealTime, NextFrame };

/// What a suspended routine tells the scheduler it is waiting for.
class RoutineHost {
public:
    virtual ~RoutineHost() = default;
    virtual void Suspend(std::uint64_t runId, WaitKind kind, float seconds) = 0;
};

class Routine {
public:
    struct promise_type {
        RoutineHost* host = nullptr;
        std::uint64_t runId = 0;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
};

/// Awaiter returned by the wait functions; build it only through them.
struct RoutineWait {
    WaitKind kind;
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { h.promise().host->Suspend(h.promise().runId, kind, seconds); }
    void await_resume() const noexcept {}
};

/// Waits `seconds` of game time (stands still while the time scale is 0).
inline RoutineWait WaitSeconds(float seconds) { return RoutineWait{WaitKind::GameTime, seconds}; }
/// Waits `seconds` of real time (goes on while paused).
inline RoutineWait WaitRealSeconds(float seconds) { return RoutineWait{WaitKind::RealTime, seconds}; }
/// Waits until the next frame's routine pass.
inline RoutineWait NextFrame() { return RoutineWait{WaitKind::NextFrame, 0.0f}; }

}  // namespace lumbre
