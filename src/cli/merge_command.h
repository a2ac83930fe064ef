#pragma once

#include <functional>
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
};

// Runs `quorvel-merge` with the given arguments (without the program name) and returns its
// exit code.
int runMergeCommand(const std::vector<std::string>& arguments, CommandEnvironment& environment);

// The report as the JSON document of --report-json.
std::string reportToJson(const MergeReport& report);

}  // namespace quorvel::cli
