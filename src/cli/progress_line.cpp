// Throttled progress output.
#include "cli/progress_line.h"

#include <cstdio>
#include <unistd.h>

TProgressLine::TProgressLine()
    : start_(std::chrono::steady_clock::now()), next_(start_ + std::chrono::seconds(1)),
      terminal_(isatty(fileno(stderr)) == 1) {}

void TProgressLine::Update(const std::string &text) {
  const auto now = std::chrono::steady_clock::now();
  // Texts that arrive early are dropped, not queued, so the next line shown carries the newest
  // state.
  if (now < next_) return;
  next_ = now + std::chrono::seconds(terminal_ ? 1 : 10);
  const std::string line = "talvoren-cli: " + text;
  // The carriage return goes back to the line's start, and the escape sequence erases what a
  // longer previous text left behind.
  if (terminal_)
    std::fprintf(stderr, "\r%s\033[K", line.c_str());
  else
    std::fprintf(stderr, "%s\n", line.c_str());
  // Only the terminal form lacks a line end, so only it needs Finish.
  open_ = terminal_;
  std::fflush(stderr);
}

void TProgressLine::Finish() {
  if (open_) std::fputs("\n", stderr);
  open_ = false;
}

double TProgressLine::Seconds() const {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}
