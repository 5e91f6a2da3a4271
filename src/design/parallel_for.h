// Work spread over threads: the searches and batch runs compute many walls at once.
#pragma once

#include <cstddef>
#include <functional>

// Threads to use when none are asked for.
int DefaultThreadCount();

// Calls work(i) for every i in [0, count) on up to `threads` threads, the calling one among
// them; items are handed out in ascending order. Returns when all are done. The first
// exception thrown by work is rethrown here once every thread has stopped; the items not yet
// started are then skipped.
void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t)> &work);
