// A progress line on standard error for long runs: on a terminal one line rewritten in place
// every second, otherwise a line every ten seconds; nothing during the first second.
#pragma once

#include <chrono>
#include <string>

class TProgressLine {
public:
  TProgressLine();
  // Shows text ("talvoren-cli: " is put in front) when the next line is due.
  void Update(const std::string &text);
  // Ends a line left open on the terminal.
  void Finish();
  double Seconds() const;

private:
  std::chrono::steady_clock::time_point start_, next_;
  bool terminal_ = false;
  bool open_ = false;
};
