#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Write points: every operation of our own file code that changes what is on disk (creating a
// file or folder, writing, flushing, syncing, seeking in a file being written, closing one,
// copying, renaming, removing) and every write, truncation, sync, creating open and removal of
// SQLite's file layer passes through a write point first. A test can have the process count
// them and make a chosen one fail as the system call would, with an errno value such as ENOSPC
// or EIO. Disarmed, which is the normal state, a write point costs one relaxed atomic load.
// Arming is process-wide; it is meant for tests that run one operation at a time.

namespace detail {
extern std::atomic<bool> faultInjectionArmed;
int faultCodeArmed(std::string_view what, const std::filesystem::path& path) noexcept;
}  // namespace detail

// Whether write points are being counted at all; lets a caller skip building a path.
inline bool faultInjectionArmed() noexcept {
    return detail::faultInjectionArmed.load(std::memory_order_relaxed);
}

// Passes the write point "<what> <path>" (what as in "Cannot <what> <path>": "write", "sync",
// "create folder", ...). Returns 0 when the operation may go ahead, else the errno value it
// must fail with instead of running.
inline int faultCode(std::string_view what, const std::filesystem::path& path) noexcept {
    return faultInjectionArmed() ? detail::faultCodeArmed(what, path) : 0;
}

// Passes a write point whose real failure is the file-system error "Cannot <what> <path>:
// <reason>", and raises exactly that error when this point must fail.
void faultPoint(std::string_view what, const std::filesystem::path& path);

// One write point as it was passed: "<what> <path>".
struct WritePoint {
    std::string what;
    std::filesystem::path path;
};

// Arms and disarms the write points. Counting starts at 1 with each arming.
class FaultInjection {
  public:
    enum class Repeat {
        Once,        // only the chosen point fails; later ones run, as after a passing fault
        FromThenOn,  // the chosen point and every later one fail, as on a disk that stays full
    };

    // Counts every write point from now on, failing none.
    static void count();
    // Counts from now on and makes the `n`-th write point (1-based) fail with the errno value
    // `code` (not 0).
    static void failAt(std::uint64_t n, int code, Repeat repeat = Repeat::Once);
    // Stops counting; write points cost one atomic load again. What was counted stays readable.
    static void disarm();

    // How many write points were passed since the last arming.
    static std::uint64_t calls();
    // The points passed since the last arming, in the order they were passed.
    static std::vector<WritePoint> recorded();
    // The points that were made to fail since the last arming, in the order they were passed.
    static std::vector<WritePoint> failed();
};

// Arms the write points for one scope and disarms them when it ends.
class ScopedFaultInjection {
  public:
    // Counting only.
    ScopedFaultInjection() { FaultInjection::count(); }
    ScopedFaultInjection(std::uint64_t n, int code,
                         FaultInjection::Repeat repeat = FaultInjection::Repeat::Once) {
        FaultInjection::failAt(n, code, repeat);
    }
    ~ScopedFaultInjection() { FaultInjection::disarm(); }
    ScopedFaultInjection(const ScopedFaultInjection&) = delete;
    ScopedFaultInjection& operator=(const ScopedFaultInjection&) = delete;
};

}  // namespace quorvel
