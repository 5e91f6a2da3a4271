/*
 * Gives an export its date and its random source together. A SOURCE_DATE_EPOCH that is wholly a
 * non-negative integer fixes both; an unset, empty, negative or partly numeric one falls back to
 * the clock.
 */
#include "project/export_stamp.h"

#include "ifc/export_clock.h"

#include <charconv>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <random>

TExportStamp UserExportStamp() {
  const char *epoch = std::getenv("SOURCE_DATE_EPOCH");
  long long seconds = 0;
  if (epoch && *epoch) {
    const char *end = epoch + std::strlen(epoch);
    const auto [ptr, ec] = std::from_chars(epoch, end, seconds);
    if (ec == std::errc() && ptr == end && seconds >= 0) {
      const std::time_t t = static_cast<std::time_t>(seconds);
      std::tm utc{};
      gmtime_r(&t, &utc);
      // The shared pointer lets copies of the returned function advance one engine instead of
      // repeating its numbers.
      auto engine = std::make_shared<std::mt19937>(static_cast<uint32_t>(seconds));
      return {
          {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec},
          [engine] { return static_cast<uint32_t>((*engine)()); }};
    }
  }
  return {LocalTimeNow(), ClockSeededRandom()};
}
