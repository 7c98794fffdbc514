#pragma once

#include <chrono>
#include <thread>

namespace platform {

// Source of frame time: real in the desktop app, simulated at a fixed step in tests and scripts.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the last call (the first call gives the nominal step).
    virtual double nextFrameDelta() = 0;
    // Unscaled seconds since the clock started.
    virtual double now() const = 0;
    virtual bool simulated() const = 0;
};

class SimClock : public Clock {
public:
    explicit SimClock(double step = 1.0 / 60.0) : step_(step) {}
    double nextFrameDelta() override {
        now_ += step_;
        return step_;
    }
    double now() const override { return now_; }
    bool simulated() const override { return true; }
    double step() const { return step_; }

private:
    double step_;
    double now_ = 0;
};

class RealClock : public Clock {
public:
    RealClock() : start_(std::chrono::steady_clock::now()), last_(start_) {}
    double nextFrameDelta() override {
        auto t = std::chrono::steady_clock::now();
        double d = std::chrono::duration<double>(t - last_).count();
        last_ = t;
        // A long stall (a debugger, a dragged window) must not jump animations.
        return d > 0.25 ? 0.25 : d;
    }
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    bool simulated() const override { return false; }

private:
    std::chrono::steady_clock::time_point start_, last_;
};

} // namespace platform
