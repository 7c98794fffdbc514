#include "platform/render/Parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace platform::render {
namespace {

thread_local bool inParallel = false;

struct ParallelScope {
    bool was = inParallel;
    ParallelScope() { inParallel = true; }
    ~ParallelScope() { inParallel = was; }
};

// Helper threads kept for the life of the process, so a pass costs a wake-up rather than thread
// starts. One pass uses them at a time; a pass that finds them busy runs on its own thread (the
// result is the same either way).
class Pool {
public:
    ~Pool() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
    }

    bool run(size_t count, size_t helpers, const std::function<void(size_t)>& fn) {
        std::unique_lock busy(busy_, std::try_to_lock);
        if (!busy.owns_lock())
            return false;
        while (threads_.size() < helpers)
            threads_.emplace_back([this] { serve(); });
        {
            std::lock_guard lock(mutex_);
            fn_ = &fn;
            count_ = count;
            next_ = 0;
            slots_ = helpers;
            ++generation_;
        }
        wake_.notify_all();
        work(fn, count);
        std::unique_lock lock(mutex_);
        slots_ = 0; // late helpers stay out: the indices are all taken
        done_.wait(lock, [&] { return active_ == 0; });
        fn_ = nullptr;
        return true;
    }

private:
    void work(const std::function<void(size_t)>& fn, size_t count) {
        ParallelScope scope;
        for (size_t i = next_++; i < count; i = next_++)
            fn(i);
    }

    void serve() {
        unsigned long long seen = 0;
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [&] { return stop_ || (generation_ != seen && slots_ > 0); });
            if (stop_)
                return;
            seen = generation_;
            --slots_;
            ++active_;
            const auto* fn = fn_;
            const size_t count = count_;
            lock.unlock();
            work(*fn, count);
            lock.lock();
            if (--active_ == 0)
                done_.notify_all();
        }
    }

    std::mutex busy_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    const std::function<void(size_t)>* fn_ = nullptr;
    size_t count_ = 0;
    std::atomic<size_t> next_{0};
    size_t slots_ = 0;
    size_t active_ = 0;
    unsigned long long generation_ = 0;
    bool stop_ = false;
    std::vector<std::jthread> threads_; // last: joined before the rest is torn down
};

Pool& pool() {
    static Pool p;
    return p;
}

} // namespace

int defaultThreads() {
    static const int n = std::clamp(int(std::thread::hardware_concurrency()), 1, 8);
    return n;
}

bool insideParallelFor() {
    return inParallel;
}

void parallelFor(size_t count, int threads, const std::function<void(size_t)>& fn) {
    if (threads <= 0)
        threads = defaultThreads();
    const size_t workers = std::min(size_t(threads), count);
    if (workers > 1 && !inParallel && pool().run(count, workers - 1, fn))
        return;
    ParallelScope scope; // a pass asked to run on one thread keeps nested ones there too
    for (size_t i = 0; i < count; ++i)
        fn(i);
}

} // namespace platform::render
