#pragma once

#include "Coroutine.h"

#include <exception>
#include <utility>

namespace engine {

// A C++20 coroutine that runs over several frames, owned by a behaviour:
//
//     Routine GameManager::MoveHandToOpen(NodeHandle hand, NodeHandle open, int type) {
//         ...
//         co_await WaitSeconds{0.25};
//         ...
//     }
//     StartRoutine(MoveHandToOpen(goPlayerMeHand, goPlayerMeOpen, 1));
//
// Take parameters by value: a const& bound to a temporary would dangle once
// the routine first waits.
//
// The first step runs inside StartRoutine up to the first co_await. WaitFrame
// resumes in the next frame, after the frame steps; WaitSeconds{s} resumes in
// the first frame whose game time is strictly greater than the time at which
// the wait began plus s.
class Routine {
public:
    enum class Wake { Ready, NextFrame, AfterSeconds };

    struct promise_type {
        Wake wake = Wake::Ready;
        double seconds = 0.0;

        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { }
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h)
        : handle(h)
    {
    }
    Routine(Routine&& other) noexcept
        : handle(std::exchange(other.handle, {}))
    {
    }
    Routine& operator=(Routine&& other) noexcept
    {
        if (this != &other) {
            Destroy();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    // Hands the coroutine over to the scheduler, which destroys it later.
    Handle Release() { return std::exchange(handle, {}); }

private:
    void Destroy()
    {
        if (handle)
            handle.destroy();
        handle = {};
    }
    Handle handle;
};

struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wake = Routine::Wake::NextFrame; }
    void await_resume() const noexcept { }
};

struct WaitSeconds {
    double seconds = 0.0;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept
    {
        h.promise().wake = Routine::Wake::AfterSeconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept { }
};

} // namespace engine
