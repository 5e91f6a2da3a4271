/*
 * Takes the local calendar time from the system clock and builds a random source whose engine is
 * seeded from clock ticks and a random_device value.
 */
#include "ifc/export_clock.h"

#include <chrono>
#include <ctime>
#include <memory>
#include <random>

TLocalTime LocalTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  return {t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec};
}

TRandomSource ClockSeededRandom() {
  const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
  std::seed_seq seed{static_cast<uint32_t>(ticks), static_cast<uint32_t>(ticks >> 32),
                     std::random_device{}()};
  auto engine = std::make_shared<std::mt19937>(seed);
  // Copies of the returned function share one engine, so together they continue one sequence.
  return [engine] { return static_cast<uint32_t>((*engine)()); };
}
