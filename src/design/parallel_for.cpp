// A plain fork and join over an atomic item counter.
#include "design/parallel_for.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

int DefaultThreadCount() {
  // Every computation carries its own state, so one wall per core. hardware_concurrency may
  // answer 0 when it cannot tell.
  return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void ParallelFor(std::size_t count, int threads, const std::function<void(std::size_t)> &work) {
  if (count == 0) return;
  const std::size_t n = std::min<std::size_t>(std::max(threads, 1), count);
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  std::exception_ptr first;
  std::mutex firstLock;
  const auto worker = [&] {
    for (;;) {
      const std::size_t i = next.fetch_add(1);
      if (i >= count || failed.load()) return;
      try {
        work(i);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(firstLock);
        if (!first) first = std::current_exception();
        failed = true;
      }
    }
  };
  std::vector<std::thread> pool;
  pool.reserve(n - 1);
  // A thread that cannot be started leaves its share to the others.
  for (std::size_t t = 1; t < n; ++t) {
    try {
      pool.emplace_back(worker);
    } catch (const std::system_error &) {
      break;
    }
  }
  worker();
  for (std::thread &t : pool)
    t.join();
  if (first) std::rethrow_exception(first);
}
