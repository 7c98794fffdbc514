/*
 * Turns each co_await in a routine into a wait record for the frame loop. The wait functions build
 * a Suspend holding a kind and a relative amount or a condition; on suspension, await_suspend
 * makes it absolute and stores it in the promise.
 */
#include "platform/core/Routine.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

#include <exception>

namespace platform {

void Routine::Suspend::await_suspend(Handle h) noexcept {
    Engine& e = Engine::current();
    RoutineWait w = std::move(wait);
    // The clock is read at suspension, not when the Suspend was made: seconds(2) at time 10 stores
    // 12.
    w.frame = e.frameCount();
    if (w.kind == WaitKind::ScaledTime)
        w.until += e.time();
    else if (w.kind == WaitKind::RealTime)
        w.until += e.unscaledTime();
    h.promise().wait = std::move(w);
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrows to learn the type. Nothing escapes to whoever resumed the routine, which then
        // ends at its final suspend.
        throw;
    } catch (const std::exception& ex) {
        log::error("a routine stopped on an exception: {}", ex.what());
    } catch (...) {
        log::error("a routine stopped on an unknown exception");
    }
}

namespace {
Routine::Suspend make(WaitKind kind, double amount = 0, std::function<bool()> c = {}) {
    RoutineWait w;
    w.kind = kind;
    w.until = amount;
    w.condition = std::move(c);
    return Routine::Suspend{std::move(w)};
}
} // namespace

Routine::Suspend Routine::promise_type::readySuspend() {
    // Kind None makes await_ready true, so the routine carries on without losing a frame.
    return make(WaitKind::None);
}
Routine::Suspend Routine::promise_type::conditionSuspend(std::function<bool()> c) {
    return make(WaitKind::Condition, 0, std::move(c));
}

Routine::Suspend nextFrame() {
    return make(WaitKind::NextFrame);
}
Routine::Suspend endOfFrame() {
    return make(WaitKind::EndOfFrame);
}
Routine::Suspend seconds(double s) {
    return make(WaitKind::ScaledTime, s);
}
Routine::Suspend realSeconds(double s) {
    return make(WaitKind::RealTime, s);
}
Routine::Suspend waitUntil(std::function<bool()> c) {
    // Suspends even if the condition already holds.
    return make(WaitKind::Condition, 0, std::move(c));
}

} // namespace platform
