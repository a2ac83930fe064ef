#include "base/fault_injection.h"

#include <mutex>

#include "base/files.h"

namespace quorvel {

namespace detail {
std::atomic<bool> faultInjectionArmed{false};
}  // namespace detail

namespace {

// The state behind an armed fault injection. Write points run on several threads (the packer
// compresses on workers), so each passage is counted under the lock.
struct State {
    std::mutex mutex;
    std::uint64_t calls = 0;
    std::uint64_t failAt = 0;  // 0: fail none
    int code = 0;
    FaultInjection::Repeat repeat = FaultInjection::Repeat::Once;
    std::vector<WritePoint> recorded;
    std::vector<WritePoint> failed;
};

State& state() {
    static State instance;
    return instance;
}

void arm(std::uint64_t failAt, int code, FaultInjection::Repeat repeat) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.calls = 0;
    s.failAt = failAt;
    s.code = code;
    s.repeat = repeat;
    s.recorded.clear();
    s.failed.clear();
    detail::faultInjectionArmed.store(true, std::memory_order_relaxed);
}

}  // namespace

int detail::faultCodeArmed(std::string_view what, const std::filesystem::path& path) noexcept {
    State& s = state();
    std::lock_guard lock(s.mutex);
    if (!faultInjectionArmed.load(std::memory_order_relaxed)) {
        return 0;
    }
    const std::uint64_t call = ++s.calls;
    const bool fails =
        s.failAt != 0 &&
        (call == s.failAt || (call > s.failAt && s.repeat == FaultInjection::Repeat::FromThenOn));
    // The record is for the test's eyes only; running out of memory for it changes nothing.
    try {
        s.recorded.push_back({std::string(what), path});
        if (fails) {
            s.failed.push_back({std::string(what), path});
        }
    } catch (...) {
    }
    return fails ? s.code : 0;
}

void faultPoint(std::string_view what, const std::filesystem::path& path) {
    if (const int code = faultCode(what, path)) {
        raiseFileError("Cannot " + std::string(what), path, code);
    }
}

void FaultInjection::count() {
    arm(0, 0, Repeat::Once);
}

void FaultInjection::failAt(std::uint64_t n, int code, Repeat repeat) {
    arm(n, code, repeat);
}

void FaultInjection::disarm() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    detail::faultInjectionArmed.store(false, std::memory_order_relaxed);
}

std::uint64_t FaultInjection::calls() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.calls;
}

std::vector<WritePoint> FaultInjection::recorded() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.recorded;
}

std::vector<WritePoint> FaultInjection::failed() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.failed;
}

}  // namespace quorvel
