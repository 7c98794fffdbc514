#include "platform/render/Parallel.h"

#include <algorithm>
#include <atomic>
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
    if (workers <= 1 || inParallel) {
        ParallelScope scope; // a pass asked to run on one thread keeps nested ones there too
        for (size_t i = 0; i < count; ++i)
            fn(i);
        return;
    }
    std::atomic<size_t> next{0};
    auto work = [&] {
        ParallelScope scope;
        for (size_t i = next++; i < count; i = next++)
            fn(i);
    };
    std::vector<std::jthread> pool;
    pool.reserve(workers - 1);
    for (size_t i = 1; i < workers; ++i)
        pool.emplace_back(work);
    work();
}

} // namespace platform::render
