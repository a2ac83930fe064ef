#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "domain/merge/jw_merge_engine.h"
#include "domain/merge/merge_report.h"

namespace quorvel::cli {

// Exit codes of quorvel-merge.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitMergeFailed = 1;
inline constexpr int kExitUsage = 2;

// Where the command writes and how it merges; tests replace the pieces.
struct CommandEnvironment {
    std::ostream& out;
    std::ostream& err;
    bool errIsTerminal = false;
    // Builds the engine options of a run (the real ones by default).
    std::function<MergeOptions()> makeOptions = [] { return MergeOptions{}; };
    // Set when the user asks the program to stop; the merge then stops like a cancelled one.
    std::shared_ptr<const std::atomic<bool>> stop = {};
    // The exit status a stop request calls for (0 when none came).
    std::function<int()> stopExitStatus = {};
};

// Runs `quorvel-merge` with the given arguments (without the program name) and returns its
// exit code: 0 merged, 1 failed, 2 wrong usage, or the status a stop request calls for when the
// merge ended because of one.
int runMergeCommand(const std::vector<std::string>& arguments, CommandEnvironment& environment);

// The report as the JSON document of --report-json.
std::string reportToJson(const MergeReport& report);

}  // namespace quorvel::cli
