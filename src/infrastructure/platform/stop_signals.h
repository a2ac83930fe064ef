#pragma once

#include <atomic>
#include <memory>

namespace quorvel {

// The user's requests to stop the program: SIGINT (Ctrl+C) and SIGTERM; on Windows Ctrl+C,
// Ctrl+Break and closing the console window, logging off or shutting down.
//
// After `installStopSignals`, the first request sets the returned flag, which the merge
// engine reads as a cancel: it stops at its next check and cleans up like any failure. A
// second request ends the process at once, with the exit status of that request. On Windows a
// closing console gives the program a few seconds: the handler waits until
// `stopHandled()` is called (or that time is up), so that the clean-up can finish.
//
// Process-wide; install once, from `main`.
std::shared_ptr<const std::atomic<bool>> installStopSignals();

// The exit status the first stop request calls for (130 for an interrupt, 143 for a
// termination request, as shells report them), or 0 when none came.
int stopExitStatus();

// Tells a waiting console-close handler that the program has cleaned up.
void stopHandled();

}  // namespace quorvel
