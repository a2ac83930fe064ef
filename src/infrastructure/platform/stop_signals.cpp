#include "infrastructure/platform/stop_signals.h"

#include <csignal>

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace quorvel {

namespace {

// Lock-free, so that a signal handler may touch them.
std::atomic<bool> gStopRequested{false};
std::atomic<int> gStopStatus{0};

constexpr int kInterruptStatus = 128 + 2;   // SIGINT
constexpr int kTerminateStatus = 128 + 15;  // SIGTERM

// Records a request; true when it is the first one.
bool recordRequest(int status) {
    int none = 0;
    const bool first = gStopStatus.compare_exchange_strong(none, status);
    gStopRequested.store(true);
    return first;
}

#ifdef _WIN32

HANDLE gHandled = nullptr;

BOOL WINAPI onConsoleEvent(DWORD event) {
    const bool closing =
        event == CTRL_CLOSE_EVENT || event == CTRL_LOGOFF_EVENT || event == CTRL_SHUTDOWN_EVENT;
    const int status = event == CTRL_C_EVENT ? kInterruptStatus : kTerminateStatus;
    if (!recordRequest(status) && !closing) {
        ExitProcess(static_cast<UINT>(gStopStatus.load()));
    }
    if (closing && gHandled != nullptr) {
        // Windows ends the process when this handler returns (or after about five seconds).
        WaitForSingleObject(gHandled, 4500);
    }
    return TRUE;
}

#else

extern "C" void onSignal(int signal) {
    const int status = signal == SIGINT ? kInterruptStatus : kTerminateStatus;
    if (!recordRequest(status)) {
        _exit(gStopStatus.load());
    }
}

#endif

}  // namespace

std::shared_ptr<const std::atomic<bool>> installStopSignals() {
    static_assert(std::atomic<bool>::is_always_lock_free && std::atomic<int>::is_always_lock_free);
#ifdef _WIN32
    gHandled = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
#else
    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
#endif
    // The flag lives as long as the process; the pointer owns nothing.
    return std::shared_ptr<const std::atomic<bool>>(&gStopRequested,
                                                    [](const std::atomic<bool>*) {});
}

int stopExitStatus() {
    return gStopStatus.load();
}

void stopHandled() {
#ifdef _WIN32
    if (gHandled != nullptr)
        SetEvent(gHandled);
#endif
}

}  // namespace quorvel
