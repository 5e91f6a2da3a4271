// How talvoren-cli ends on SIGINT, SIGTERM and SIGHUP.
#pragma once

// Installs the handlers: the program ends at once with status 128 + the signal's number. A
// file being written is never left behind as a temporary file: the writer holds these signals
// back until its temporary files are renamed or removed, and a signal that reaches another
// thread is passed on to the main thread, where the writer holds it.
void ExitOnInterrupt();
