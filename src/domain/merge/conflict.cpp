#include "domain/merge/conflict.h"

#include <array>

namespace quorvel {

namespace {

constexpr std::array<ConflictKind, 4> kKinds = {ConflictKind::Note, ConflictKind::Highlight,
                                               ConflictKind::InputField, ConflictKind::Bookmark};

// How one conflict ended, seen from the newest rule.
enum class Ending { Newest, Both, Older };

Ending endingOf(const Conflict& conflict) {
    switch (conflict.outcome) {
        case ConflictOutcome::KeptBoth:
            return Ending::Both;
        case ConflictOutcome::KeptExisting:
            return conflict.newest == ConflictSide::Existing ? Ending::Newest : Ending::Older;
        case ConflictOutcome::KeptIncoming:
            break;
    }
    return conflict.newest == ConflictSide::Incoming ? Ending::Newest : Ending::Older;
}

std::string counted(std::size_t count, std::string_view singular, std::string_view plural) {
    return std::to_string(count) + " " + std::string(count == 1 ? singular : plural);
}

std::string summaryLine(ConflictKind kind, std::size_t total, const std::array<std::size_t, 3>& by) {
    const std::size_t newest = by[static_cast<std::size_t>(Ending::Newest)];
    const std::size_t both = by[static_cast<std::size_t>(Ending::Both)];
    const std::size_t older = by[static_cast<std::size_t>(Ending::Older)];
    if (kind == ConflictKind::Bookmark) {
        std::string line = counted(total, "bookmark", "bookmarks") + " found no free slot";
        if (older == 0)
            return line + (total == 1 ? " and was left out." : " and were left out.");
        if (newest == 0) {
            return line + (total == 1 ? " and replaced the bookmark in its slot."
                                      : " and replaced the bookmarks in their slots.");
        }
        return line + "; " + std::to_string(newest) + " left out, " + std::to_string(older) +
               (older == 1 ? " put in place of the bookmark in its slot."
                           : " put in place of the bookmarks in their slots.");
    }
    std::string line = kind == ConflictKind::Note ? counted(total, "note", "notes")
                       : kind == ConflictKind::Highlight
                           ? counted(total, "highlight", "highlights")
                           : counted(total, "filled-in field", "filled-in fields");
    line += kind == ConflictKind::InputField ? " had different values; " : " had different versions; ";
    if (newest == total)
        return line + "the newest was kept.";
    if (both == total)
        return line + "both were kept.";
    if (older == total)
        return line + (total == 1 ? "the older was kept." : "the older ones were kept.");
    std::string parts;
    const auto add = [&parts](std::size_t count, std::string_view what) {
        if (count == 0)
            return;
        parts += parts.empty() ? "" : ", ";
        parts += std::string(what) + " for " + std::to_string(count);
    };
    add(newest, "the newest was kept");
    add(both, parts.empty() ? "both were kept" : "both");
    add(older, parts.empty() ? "the older was kept" : "the older");
    return line + parts + ".";
}

}  // namespace

std::string_view conflictPolicyName(ConflictPolicy policy) {
    switch (policy) {
        case ConflictPolicy::KeepBoth:
            return "keep-both";
        case ConflictPolicy::Ask:
            return "ask";
        case ConflictPolicy::Newest:
            break;
    }
    return "newest";
}

std::optional<ConflictPolicy> parseConflictPolicy(std::string_view name) {
    for (ConflictPolicy policy :
         {ConflictPolicy::Newest, ConflictPolicy::KeepBoth, ConflictPolicy::Ask}) {
        if (conflictPolicyName(policy) == name)
            return policy;
    }
    return std::nullopt;
}

std::string_view conflictKindLabel(ConflictKind kind) {
    switch (kind) {
        case ConflictKind::Highlight:
            return "Highlight";
        case ConflictKind::InputField:
            return "Input field";
        case ConflictKind::Bookmark:
            return "Bookmark";
        case ConflictKind::Note:
            break;
    }
    return "Note";
}

std::vector<std::string> conflictSummaryLines(const std::vector<Conflict>& conflicts) {
    std::vector<std::string> lines;
    for (ConflictKind kind : kKinds) {
        std::size_t total = 0;
        std::array<std::size_t, 3> byEnding{};
        for (const Conflict& conflict : conflicts) {
            if (conflict.kind != kind)
                continue;
            ++total;
            ++byEnding[static_cast<std::size_t>(endingOf(conflict))];
        }
        if (total > 0)
            lines.push_back(summaryLine(kind, total, byEnding));
    }
    return lines;
}

}  // namespace quorvel
