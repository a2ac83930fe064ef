#include "domain/merge/merge_messages.h"

namespace quorvel {

namespace {

const std::string& arg(const Warning& warning, std::size_t index) {
    static const std::string none;
    return index < warning.args.size() ? warning.args[index] : none;
}

}  // namespace

std::string Warning::englishText() const {
    const Warning& w = *this;
    switch (kind) {
        case WarningKind::OrphansRepaired:
            return "Repaired " + std::to_string(count) +
                   " orphaned record(s) inherited from the source backups.";
        case WarningKind::ForeignKeysReported:
            return "Foreign key check reported " + std::to_string(count) + " issue(s); first: " +
                   arg(w, 0);
        case WarningKind::LastMergeUnreadable:
            return "Your last merge, " + arg(w, 0) +
                   ", could not be read, so nothing was taken as deleted: " + arg(w, 1);
        case WarningKind::ProvenanceNotKept:
            return "Quorvel could not keep a record of what this merge brought to each backup, so "
                   "a merge since this one will take nothing as deleted: " + arg(w, 0);
        case WarningKind::DatabaseRebuilt:
            return "The database in " + arg(w, 0) + " was damaged (" + arg(w, 1) +
                   "); the merged database was rebuilt and passes the integrity check.";
        case WarningKind::BookmarkLeftOut:
            return "Bookmark \"" + arg(w, 0) + "\" from " + arg(w, 1) +
                   " was left out: all ten bookmark slots of " +
                   (arg(w, 2).empty() ? std::string("its publication") : arg(w, 2)) +
                   " are taken.";
        case WarningKind::TagAssignmentsLegacy:
            return "Tag assignments in " + arg(w, 0) +
                   " use a legacy TagMap layout and were skipped (tags and notes themselves were "
                   "merged).";
        case WarningKind::MediaNoPlace:
            return "Media files in " + arg(w, 0) +
                   " were skipped: the newest backup's database has no place for them.";
        case WarningKind::MediaFileMissing:
            return "Media file \"" + arg(w, 0) + "\" listed in " + arg(w, 1) +
                   " was missing from the archive; its database entry was merged anyway.";
        case WarningKind::PlaylistsOlderSchema:
            return "Playlists in " + arg(w, 0) +
                   " use an older database schema and were skipped; notes, highlights, tags and "
                   "bookmarks were merged normally.";
        case WarningKind::PlaylistsUnsupportedLayout:
            return "Playlists in " + arg(w, 0) +
                   " use an unsupported PlaylistItem layout and were skipped.";
        case WarningKind::ThumbnailMissing:
            return "Playlist item \"" + arg(w, 0) + "\" from " + arg(w, 1) +
                   " names a thumbnail \"" + arg(w, 2) +
                   "\" that is not among its media files; it was merged without a thumbnail.";
        case WarningKind::LocationNotMerged:
            return "Location " + std::to_string(count) + " from " + arg(w, 0) +
                   " could not be merged (constraint conflict); dependent records were skipped.";
        case WarningKind::HighlightSkipped:
            return "Highlight " + arg(w, 0) + " skipped: its location could not be merged.";
    }
    return {};
}

std::vector<std::string> englishTexts(const std::vector<Warning>& warnings) {
    std::vector<std::string> texts;
    texts.reserve(warnings.size());
    for (const Warning& warning : warnings)
        texts.push_back(warning.englishText());
    return texts;
}

std::string ProgressStep::englishText() const {
    switch (stage) {
        case ProgressStage::Reading:
            return "Reading " + name;
        case ProgressStage::Comparing:
            return "Comparing with your last merge";
        case ProgressStage::Preparing:
            return "Preparing the merged database";
        case ProgressStage::Merging:
            return "Merging " + name;
        case ProgressStage::Repairing:
            return "Repairing orphaned records";
        case ProgressStage::Finalising:
            return "Finalising database";
        case ProgressStage::Optimising:
            return "Optimising database";
        case ProgressStage::Packing:
            return "Writing manifest and packaging";
        case ProgressStage::Rebuilding:
            return "Rebuilding the damaged database";
        case ProgressStage::Done:
            return "Done";
    }
    return {};
}

}  // namespace quorvel
