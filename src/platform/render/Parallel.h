#pragma once

#include <cstddef>
#include <functional>

// Small fork-join helpers for the frame passes and the encoder. Work is split by the data (rows,
// chunks), never by the thread count, so results do not depend on how many threads ran.
namespace platform::render {

// Threads a pass uses when none is asked for: the machine's, at most 8.
int defaultThreads();

// Runs fn(i) once for every i in [0, count) on up to `threads` threads (0 = defaultThreads()),
// the calling thread included; free threads take the next index. Called from inside another
// parallelFor it runs inline, so nested passes never multiply the threads.
void parallelFor(size_t count, int threads, const std::function<void(size_t)>& fn);

// Whether the calling thread is running a parallelFor body.
bool insideParallelFor();

} // namespace platform::render
