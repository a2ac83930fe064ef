#pragma once

#include <string>

#include "domain/merge/merge_report.h"

namespace quorvel {

// The report as a JSON document: the counts of every table, the warnings, the sources, the
// summary's categories and every conflict with its place, its two versions and who decided
// it. The command line's --report-json writes it.
std::string reportToJson(const MergeReport& report);

}  // namespace quorvel
