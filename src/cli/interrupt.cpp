// The signal handlers of talvoren-cli.
#include "cli/interrupt.h"

#include <csignal>
#include <initializer_list>

#ifdef _WIN32
#include <cstdlib>

// Windows knows no signal masks nor SIGHUP: Ctrl+C and a termination request end the program
// with the same status.
void ExitOnInterrupt() {
  for (const int s : {SIGINT, SIGTERM})
    std::signal(s, [](int signal) { std::_Exit(128 + signal); });
}
#else
#include <signal.h>
#include <unistd.h>

namespace {

void OnInterrupt(int signal) {
  // A signal sent to the process goes to any thread that does not hold it back; only the main
  // thread writes files, so only it may end the program.
  if (::gettid() != ::getpid()) {
    ::tgkill(::getpid(), ::getpid(), signal);
    return;
  }
  ::_exit(128 + signal);
}

} // namespace

void ExitOnInterrupt() {
  struct sigaction action {};
  action.sa_handler = OnInterrupt;
  sigemptyset(&action.sa_mask);
  for (const int s : {SIGINT, SIGTERM, SIGHUP})
    ::sigaction(s, &action, nullptr);
}
#endif
