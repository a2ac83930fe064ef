#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel::bench {

// What one run of a child process cost, measured from outside it.
struct ChildRun {
    int exitCode = -1;  // the exit status, or 128 + the signal that ended it
    double wallSeconds = 0;
    double cpuSeconds = 0;        // user + system time of the child
    std::int64_t peakRssKiB = 0;  // the child's own peak resident set size, in KiB
    // Each line the child wrote to standard error, with the wall time since its start, the
    // child's CPU time and its peak resident set (KiB) so far when it arrived.
    struct Line {
        double atSeconds = 0;
        double cpuSeconds = 0;
        std::int64_t peakRssKiB = 0;
        std::string text;
    };
    std::vector<Line> errorLines;
};

// Starts `program` with `arguments` (without the program name) and the current environment,
// in which `environment` sets or replaces variables; sends its standard output to
// `outputFile`; reads its standard error line by line as it comes; waits for it to end.
// Linux only (posix_spawn, wait4, /proc): on other systems it fails with a state error.
ChildRun runChild(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::vector<std::pair<std::string, std::string>>& environment,
                  const std::filesystem::path& outputFile);

// The system's load average over the last minute, where the system tells it. The machine's
// other work skews every figure; the report shows it.
std::optional<double> loadAverage();

// User + system CPU time of the calling process so far.
double processCpuSeconds();

// The running program's own executable file.
std::filesystem::path currentExecutable(const char* argv0);

}  // namespace quorvel::bench
