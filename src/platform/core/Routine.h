#pragma once

// Frame-stepped routines: C++20 coroutines that the frame loop resumes itself, so a routine
// that waits on another thing never builds a chain of nested resumes.

#include <coroutine>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace platform {

class Behaviour;
class Engine;

enum class WaitKind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Condition };

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;
    std::function<bool()> condition;
    unsigned long long frame = 0; // frame on which the routine suspended
};

// Shared status of a started routine; callers hold it to stop or await the routine.
struct RoutineStatus {
    bool done = false;
    bool isDone() const { return done; }
};
using RoutineRef = std::shared_ptr<RoutineStatus>;

template <typename T>
concept PointerToDone = requires(const T& t) {
    { t->isDone() } -> std::convertible_to<bool>;
};
template <typename T>
concept HasDone = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // Waits this routine can be suspended on.
    struct Suspend {
        RoutineWait wait;
        bool await_ready() const noexcept { return wait.kind == WaitKind::None; }
        void await_suspend(Handle h) noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineWait wait;
        Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        Suspend await_transform(Suspend s) { return s; }
        // Anything that says when it is done: a shared request, a loading, a started routine.
        template <PointerToDone P> Suspend await_transform(P p) {
            if (p && p->isDone())
                return readySuspend();
            return conditionSuspend([p] { return !p || p->isDone(); });
        }
        template <HasDone T>
        requires(!PointerToDone<T>) Suspend await_transform(T& t) {
            if (t.isDone())
                return readySuspend();
            return conditionSuspend([&t] { return t.isDone(); });
        }

    private:
        static Suspend readySuspend();
        static Suspend conditionSuspend(std::function<bool()> c);
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    Handle release() { return std::exchange(handle_, {}); }
    explicit operator bool() const { return bool(handle_); }

private:
    void reset() {
        if (handle_)
            handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The waits. Each is used as `co_await nextFrame();` inside a Routine.
Routine::Suspend nextFrame();
Routine::Suspend endOfFrame();
Routine::Suspend seconds(double s);     // scaled time: a time scale of 0 pauses it
Routine::Suspend realSeconds(double s); // unscaled time
Routine::Suspend waitUntil(std::function<bool()> condition);

} // namespace platform
