// quorvel-bench: measures a merge of large synthetic backups against the floors it is held to.
//
// One run generates (or reuses) the backups, merges them with the real quorvel-merge in a child
// process, and measures in the same run:
//   - the merge's wall time and peak memory, beside an archive floor measured the same way (a
//     child process that inflates every input entry once and deflates the merged backup's
//     entries at level 1 into an archive);
//   - the same merge beside the copy limit: a child process that reads every input archive once
//     and writes a file of the merged backup's size, and the largest size the merge's work
//     folder reached;
//   - the table-merging phase (from the first "Merging" progress step to "Repairing orphaned
//     records"), beside a floor that copies the same source rows into a copy of the base
//     database with plain INSERT OR IGNORE ... SELECT through ATTACH, one transaction per
//     source;
//   - with --since, merges since the last merge: the set merged once (untimed) is the last
//     merge, and two merges with --since are measured against it: the set itself, which was
//     not restored from it, so that only the comparison is added to the usual load; and copies
//     of the last merge as restored on each device and used since (deletions, edits, new
//     notes), whose deletions the merge applies. Each reports the time of comparing with the
//     last merge beside its table-merging phase.
// The targets are informative: a benchmark reports, it does not fail a build.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "backup_generator.h"
#include "child_process.h"
#include "base/error.h"
#include "domain/merge/provenance.h"
#include "domain/merge/timestamps.h"
#include "floors.h"
#include "infrastructure/archive/jwlibrary_archive.h"
#include "base/files.h"
#include "base/paths.h"
#include "infrastructure/sqlite/database.h"

namespace fs = std::filesystem;
using namespace quorvel;
using namespace quorvel::bench;

namespace {

constexpr double kMergeTimeTarget = 1.5;   // merge time / archive floor
constexpr double kMemoryTargetMiB = 200;   // peak RSS of the merge
constexpr double kTablePhaseTarget = 2.0;  // table-merging phase / INSERT ... SELECT floor
constexpr double kCopyLimitTarget = 2.0;   // merge time / copy limit, on a media-heavy set
constexpr double kMediaHeavyMemoryTargetMiB = 150;
constexpr double kAncestorPhaseTarget = 0.10;  // comparing with the last merge / table phase
constexpr std::int64_t kRestoredNewNotes = 300;  // notes each restored device writes since
constexpr std::string_view kComparingStep = "Comparing with your last merge";
constexpr const char* kFloorMode = "--run-archive-floor";
constexpr const char* kCopyLimitMode = "--run-copy-limit";

constexpr std::string_view kUsage =
    "Usage: quorvel-bench [options]\n"
    "\n"
    "Generates large synthetic backups (reused when already there), merges them with\n"
    "quorvel-merge and compares the merge with the floors it is held to.\n"
    "\n"
    "Options:\n"
    "  --folder DIR      where backups and work files go (default: quorvel-bench-data)\n"
    "  --scale X         row counts relative to the full size (default 1: 50,000 notes,\n"
    "                    100,000 highlights, 200,000 block ranges, 20,000 tag assignments\n"
    "                    per backup)\n"
    "  --media-mb N      media per backup in MiB (default 300)\n"
    "  --backups N       number of backups (default 3)\n"
    "  --shared F        share of rows and media common to all backups (default 0.6)\n"
    "  --seed N          generator seed\n"
    "  --no-indexes      databases without the real schema's indexes (same tables and rows)\n"
    "  --bare-schema     tables without primary keys, unique constraints or indexes, so that\n"
    "                    ids are plain columns (same columns and rows)\n"
    "  --media-heavy     two backups of 400 MiB media each with small tables (scale 0.02)\n"
    "  --since           also measure merges since the last merge: the set is merged once\n"
    "                    into DIR/since/last.jwlibrary (reused, like the set), then two\n"
    "                    merges with --since it are timed: the set itself (restored from\n"
    "                    nothing, so only the comparison is added) and one backup per\n"
    "                    device restored from it and used since (about 1 % of the notes\n"
    "                    and highlights deleted, 1 % of the notes edited, 300 new notes)\n"
    "  --merge FILE      the quorvel-merge to measure (default: the one of this build)\n"
    "  --repeat N        measure N rounds and keep the best time of each figure\n"
    "  --generate-only   only make sure the backups exist\n"
    "  --keep            keep the merged backup and work files\n"
    "  -h, --help        show this help\n";

struct Options {
    BackupSetShape shape;
    fs::path folder = "quorvel-bench-data";
    fs::path mergeProgram = QUORVEL_MERGE_PATH;
    int repeat = 1;
    bool since = false;
    bool generateOnly = false;
    bool keep = false;
};

Options parseOptions(int argc, char** argv) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> std::string {
            if (i + 1 >= argc)
                throw QuorvelError(ErrorKind::Argument, arg + " needs a value");
            return argv[++i];
        };
        if (arg == "--folder") {
            options.folder = value();
        } else if (arg == "--scale") {
            options.shape.scale = std::stod(value());
        } else if (arg == "--media-mb") {
            options.shape.mediaMegabytes = std::stoll(value());
        } else if (arg == "--backups") {
            options.shape.backups = std::stoi(value());
        } else if (arg == "--shared") {
            options.shape.sharedFraction = std::stod(value());
        } else if (arg == "--seed") {
            options.shape.seed = std::stoull(value());
        } else if (arg == "--no-indexes") {
            options.shape.indexes = false;
        } else if (arg == "--bare-schema") {
            options.shape.indexes = false;
            options.shape.keys = false;
        } else if (arg == "--media-heavy") {
            options.shape.backups = 2;
            options.shape.scale = 0.02;
            options.shape.mediaMegabytes = 400;
        } else if (arg == "--since") {
            options.since = true;
        } else if (arg == "--merge") {
            options.mergeProgram = value();
        } else if (arg == "--repeat") {
            options.repeat = std::max(1, std::stoi(value()));
        } else if (arg == "--generate-only") {
            options.generateOnly = true;
        } else if (arg == "--keep") {
            options.keep = true;
        } else if (arg == "-h" || arg == "--help") {
            std::cout << kUsage;
            std::exit(0);
        } else {
            throw QuorvelError(ErrorKind::Argument, "unknown option " + arg);
        }
    }
    return options;
}

// The archive floor, run as a child of the benchmark so that it is measured like the merge:
//   quorvel-bench --run-archive-floor OUTPUT STAGED INPUT...
int archiveFloorMain(int argc, char** argv) {
    if (argc < 5)
        return 2;
    std::vector<fs::path> inputs(argv + 4, argv + argc);
    const ArchiveFloorBytes bytes = runArchiveFloor(inputs, argv[3], argv[2]);
    std::cout << bytes.inflated << ' ' << bytes.deflated << ' ' << bytes.inflateSeconds << ' '
              << bytes.deflateSeconds << '\n';
    return 0;
}

// The copy limit, run as a child like the merge:
//   quorvel-bench --run-copy-limit OUTPUT SIZE INPUT...
int copyLimitMain(int argc, char** argv) {
    if (argc < 5)
        return 2;
    std::vector<fs::path> inputs(argv + 4, argv + argc);
    std::cout << runCopyLimit(inputs, std::stoull(argv[3]), argv[2]) << '\n';
    return 0;
}

// The total size of the files under `folder`, as far as it can be read while another process
// changes it.
std::uint64_t treeBytes(const fs::path& folder) {
    std::uint64_t total = 0;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        std::error_code sizeError;
        if (it->is_regular_file(sizeError)) {
            const std::uint64_t size = it->file_size(sizeError);
            if (!sizeError)
                total += size;
        }
    }
    return total;
}

// Samples the size of a folder on a thread of its own, keeping the largest.
class FolderPeak {
  public:
    explicit FolderPeak(fs::path folder)
        : _folder(std::move(folder)), _thread([this] {
              while (!_stop.load()) {
                  _peak = std::max(_peak.load(), treeBytes(_folder));
                  std::this_thread::sleep_for(std::chrono::milliseconds(20));
              }
          }) {}
    ~FolderPeak() { stop(); }
    std::uint64_t stop() {
        _stop = true;
        if (_thread.joinable())
            _thread.join();
        return _peak;
    }

  private:
    fs::path _folder;
    std::atomic<bool> _stop{false};
    std::atomic<std::uint64_t> _peak{0};
    std::thread _thread;
};

// The time of each progress step of quorvel-merge, from its plain progress lines
// ("[ 25%] Merging x.jwlibrary"): wall and CPU time since the start of the process.
struct Step {
    double at = 0;
    double cpu = 0;
    std::int64_t peakKiB = 0;
    std::string text;
};

std::vector<Step> progressSteps(const ChildRun& run) {
    std::vector<Step> steps;
    for (const auto& line : run.errorLines) {
        const auto close = line.text.find("] ");
        // A step that reports its progress again is one step.
        if (line.text.rfind("[", 0) == 0 && close != std::string::npos &&
            (steps.empty() || steps.back().text != line.text.substr(close + 2))) {
            steps.push_back(
                {line.atSeconds, line.cpuSeconds, line.peakRssKiB, line.text.substr(close + 2)});
        }
    }
    return steps;
}

const Step* firstStep(const std::vector<Step>& steps, std::string_view prefix) {
    for (const Step& step : steps) {
        if (step.text.rfind(prefix, 0) == 0)
            return &step;
    }
    return nullptr;
}

// The wall and CPU time from the first step that starts with `from` to the first that starts
// with `to`, when both were shown.
struct Span {
    double wall = 0;
    double cpu = 0;
};
std::optional<Span> spanBetween(const std::vector<Step>& steps, std::string_view from,
                                std::string_view to) {
    const Step* start = firstStep(steps, from);
    const Step* end = firstStep(steps, to);
    if (start == nullptr || end == nullptr || end < start)
        return std::nullopt;
    return Span{end->at - start->at, end->cpu - start->cpu};
}

double mib(std::uint64_t bytes) {
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

std::uint64_t folderBytes(const fs::path& folder) {
    std::uint64_t total = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file())
            total += entry.file_size();
    }
    return total;
}

std::string fixed(double value, const char* unit, int digits = 2) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f %s", digits, value, unit);
    return text;
}

void printRow(const std::string& label, const std::string& wall, const std::string& cpu = "",
              const std::string& note = "") {
    std::printf("  %-38s %12s %12s  %s\n", label.c_str(), wall.c_str(), cpu.c_str(), note.c_str());
}

void printRatio(double ratio, double target, const std::string& label = "ratio",
                int targetDigits = 1) {
    printRow(label, fixed(ratio, "x"), "",
             "target <= " + fixed(target, "x", targetDigits) + "  " +
                 (ratio <= target ? "PASS" : "FAIL"));
}

// A wall and a CPU time, kept at their best (lowest) over the rounds.
struct Time {
    double wall = 0;
    double cpu = 0;
    bool set = false;
    void keepBest(double w, double c) {
        wall = set ? std::min(wall, w) : w;
        cpu = set ? std::min(cpu, c) : c;
        set = true;
    }
};

// Everything one round measures.
struct Figures {
    Time merge, archiveFloor, copyLimit, inflate, deflate, tablePhase, tableFloor;
    struct StepFigures {
        std::string text;
        Time time;
        std::int64_t peakKiB = 0;  // the merge's peak memory at the end of the step
    };
    std::int64_t mergePeakKiB = 0;
    std::int64_t floorPeakKiB = 0;
    std::int64_t copyLimitPeakKiB = 0;
    std::uint64_t workFolderPeakBytes = 0;
    std::int64_t floorRows = 0;
    std::uint64_t outputBytes = 0;
    std::uint64_t stagedBytes = 0;
    std::uint64_t inflatedBytes = 0;
    std::vector<StepFigures> steps;
    std::vector<std::string> summary;
};

// One merge with --since, kept at its best over the rounds.
struct SinceFigures {
    std::string label;
    std::string inputs;  // what its inputs are
    Time merge, tablePhase, ancestorPhase;
    std::int64_t peakKiB = 0;
    std::vector<std::string> summary;
};

std::vector<std::string> fileLines(const fs::path& file) {
    std::vector<std::string> lines;
    std::istringstream text(readWholeFile(file));
    for (std::string line; std::getline(text, line);)
        lines.push_back(line);
    return lines;
}

// Runs `program` (a quorvel-merge) on `inputs` into `merged`, with `arguments` before the inputs,
// its work files in `run`/tmp and its standard output in `output`. A failed merge's errors are
// printed.
ChildRun runMerge(const fs::path& program, const std::vector<fs::path>& inputs,
                  const fs::path& merged, std::vector<std::string> arguments, const fs::path& run,
                  const fs::path& output) {
    fs::create_directories(run / "tmp");
    std::vector<std::string> args{"-o", merged.string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    for (const fs::path& input : inputs)
        args.push_back(fs::absolute(input).string());
    ChildRun merge = runChild(program, args, {{"TMPDIR", (run / "tmp").string()}}, output);
    if (merge.exitCode != 0) {
        std::cerr << "quorvel-merge failed with exit code " << merge.exitCode << ":\n";
        for (const auto& line : merge.errorLines)
            std::cerr << "  " << line.text << '\n';
    }
    return merge;
}

// Runs this program in one of its floor modes on `inputs`, measured like the merge; fails when
// the floor does.
ChildRun runFloor(const std::string& what, const char* argv0, std::vector<std::string> args,
                  const std::vector<fs::path>& inputs, const fs::path& outputFile) {
    for (const fs::path& input : inputs)
        args.push_back(fs::absolute(input).string());
    std::cout << "Measuring " << what << " ...\n" << std::flush;
    ChildRun run = runChild(currentExecutable(argv0), args, {}, outputFile);
    if (run.exitCode != 0) {
        for (const auto& line : run.errorLines)
            std::cerr << "  " << line.text << '\n';
        throw QuorvelError(ErrorKind::State, "Measuring " + what + " failed.");
    }
    return run;
}

// One round: the merge, then the archive floor, the copy limit and the table floor on the same
// inputs.
// Returns false when the merge failed.
bool measureRound(const Options& options, const std::vector<fs::path>& inputs, const char* argv0,
                  Figures& figures) {
    const fs::path run = fs::absolute(options.folder / "run");
    fs::remove_all(run);
    fs::create_directories(run / "tmp");
    const fs::path merged = run / "merged.jwlibrary";

    std::cout << "Merging with " << options.mergeProgram.string() << " ...\n" << std::flush;
    FolderPeak workFolder(run / "tmp");
    const ChildRun merge =
        runMerge(options.mergeProgram, inputs, merged, {}, run, run / "merge-output.txt");
    figures.workFolderPeakBytes = std::max(figures.workFolderPeakBytes, workFolder.stop());
    if (merge.exitCode != 0)
        return false;
    figures.merge.keepBest(merge.wallSeconds, merge.cpuSeconds);
    figures.mergePeakKiB = std::max(figures.mergePeakKiB, merge.peakRssKiB);
    const auto steps = progressSteps(merge);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const double endWall = i + 1 < steps.size() ? steps[i + 1].at : merge.wallSeconds;
        const double endCpu = i + 1 < steps.size() ? steps[i + 1].cpu : merge.cpuSeconds;
        const std::int64_t endPeak = i + 1 < steps.size() ? steps[i + 1].peakKiB : merge.peakRssKiB;
        if (figures.steps.size() <= i) {
            figures.steps.push_back({steps[i].text, Time{}, 0});
        }
        figures.steps[i].time.keepBest(endWall - steps[i].at, endCpu - steps[i].cpu);
        figures.steps[i].peakKiB = std::max(figures.steps[i].peakKiB, endPeak);
    }
    if (const auto table = spanBetween(steps, "Merging ", "Repairing orphaned records"))
        figures.tablePhase.keepBest(table->wall, table->cpu);
    figures.summary = fileLines(run / "merge-output.txt");

    // The merged backup's entries, unpacked, are what the archive floor deflates.
    const fs::path staged = run / "staged";
    JwLibraryArchive().extract(merged, staged);
    figures.outputBytes = fs::file_size(merged);
    figures.stagedBytes = folderBytes(staged);
    const ChildRun floor =
        runFloor("the archive floor", argv0,
                 {kFloorMode, (run / "floor.zip").string(), staged.string()}, inputs,
                 run / "floor-output.txt");
    figures.archiveFloor.keepBest(floor.wallSeconds, floor.cpuSeconds);
    figures.floorPeakKiB = std::max(figures.floorPeakKiB, floor.peakRssKiB);
    {
        ArchiveFloorBytes parts;
        std::istringstream text(readWholeFile(run / "floor-output.txt"));
        text >> parts.inflated >> parts.deflated >> parts.inflateSeconds >> parts.deflateSeconds;
        figures.inflate.keepBest(parts.inflateSeconds, 0);
        figures.deflate.keepBest(parts.deflateSeconds, 0);
        figures.inflatedBytes = parts.inflated;
    }

    const ChildRun copy = runFloor(
        "the copy limit", argv0,
        {kCopyLimitMode, (run / "copy.bin").string(), std::to_string(figures.outputBytes)}, inputs,
        run / "copy-output.txt");
    figures.copyLimit.keepBest(copy.wallSeconds, copy.cpuSeconds);
    figures.copyLimitPeakKiB = std::max(figures.copyLimitPeakKiB, copy.peakRssKiB);
    fs::remove(run / "copy.bin");

    // The table floor copies the rows of the same sources, in the order the merge takes them
    // (newest first), into a copy of the base: the input whose database changed last.
    std::cout << "Measuring the INSERT ... SELECT floor ...\n" << std::flush;
    struct SourceDatabase {
        fs::path file;
        Instant lastModified;
    };
    std::vector<SourceDatabase> databases;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        const fs::path file = run / ("source-" + std::to_string(i) + ".db");
        extractEntry(inputs[i], "userData.db", file);
        auto db = sqlite::Database::open(file, sqlite::Database::Mode::ReadOnly);
        const auto rows = db.query("SELECT LastModified FROM LastModified;");
        const auto instant = rows.empty() ? std::nullopt : parseTimestamp(rows[0].at(0).text());
        databases.push_back({file, instant.value_or(Instant{})});
    }
    std::stable_sort(databases.begin(), databases.end(),
                     [](const SourceDatabase& a, const SourceDatabase& b) {
                         return a.lastModified < b.lastModified;
                     });
    const fs::path destination = run / "floor-destination.db";
    fs::copy_file(databases.back().file, destination);
    std::vector<fs::path> sources;
    for (auto it = databases.rbegin() + 1; it != databases.rend(); ++it) {
        sources.push_back(it->file);
    }
    const auto wallStart = std::chrono::steady_clock::now();
    const double cpuStart = processCpuSeconds();
    figures.floorRows = runTableFloor(destination, sources);
    figures.tableFloor.keepBest(
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count(),
        processCpuSeconds() - cpuStart);

    if (!options.keep)
        fs::remove_all(run);
    return true;
}

// The last merge and the backups of the devices restored from it.
struct SinceSet {
    fs::path lastMerge;
    std::vector<fs::path> restored;
};

// Makes sure `options.folder`/since holds the merge of `inputs` (the last merge) and one
// backup per device restored from it. Both are reused while the set's shape and files and the
// restored devices' recipe are the same; the last merge is made with the quorvel-merge being
// measured, untimed.
SinceSet ensureSinceSet(const Options& options, const std::vector<fs::path>& inputs) {
    const fs::path folder = fs::absolute(options.folder / "since");
    SinceSet set{folder / "last.jwlibrary", {}};
    const fs::path restoredFolder = folder / "restored";
    const fs::path stamp = folder / "since-set.txt";
    std::ostringstream description;
    description << options.shape.describe() << '\n';
    for (const fs::path& input : inputs) {
        description << pathToUtf8(input.filename()) << ' ' << fs::file_size(input) << ' '
                    << fs::last_write_time(input).time_since_epoch().count() << '\n';
    }
    description << "restored devices: " << inputs.size() << ", new notes " << kRestoredNewNotes
                << '\n';

    const auto listRestored = [&] {
        std::vector<fs::path> files;
        if (fs::is_directory(restoredFolder)) {
            for (const auto& entry : fs::directory_iterator(restoredFolder)) {
                if (entry.is_regular_file() && entry.path().extension() == ".jwlibrary")
                    files.push_back(entry.path());
            }
        }
        std::sort(files.begin(), files.end());
        return files;
    };
    const ProvenanceStore provenance(fs::absolute(options.folder / "app-data" / "Quorvel" /
                                                  "Quorvel" / kProvenanceFolderName));
    if (fs::exists(stamp) && readWholeFile(stamp) == description.str() &&
        fs::exists(set.lastMerge) && provenance.knows(set.lastMerge)) {
        set.restored = listRestored();
        if (set.restored.size() == inputs.size()) {
            std::cout << "Reusing the last merge and the restored devices in "
                      << pathToUtf8(folder) << '\n';
            return set;
        }
    }

    fs::remove_all(folder);
    fs::create_directories(folder);
    std::cout << "Merging the set once into " << pathToUtf8(set.lastMerge) << " (untimed) ...\n"
              << std::flush;
    const fs::path work = folder / "work";
    const ChildRun merge =
        runMerge(options.mergeProgram, inputs, set.lastMerge, {}, work, work / "output.txt");
    if (merge.exitCode != 0)
        throw QuorvelError(ErrorKind::State, "Making the last merge failed.");
    fs::remove_all(work);
    makeRestoredDevices(set.lastMerge, static_cast<int>(inputs.size()), kRestoredNewNotes,
                        restoredFolder, std::cout);
    // In the order a reuse finds them, so that every run lists them alike.
    set.restored = listRestored();
    writeWholeFile(stamp, description.str());
    return set;
}

// One round of merges since the last merge: the set itself, then the restored devices, each
// with --since the last merge.
// Returns false when a merge failed.
bool measureSince(const Options& options, const std::vector<fs::path>& inputs,
                  const SinceSet& set, std::vector<SinceFigures>& figures) {
    const fs::path run = fs::absolute(options.folder / "since-run");
    fs::remove_all(run);
    if (figures.empty()) {
        figures.push_back({"set since its merge",
                           "the " + std::to_string(inputs.size()) +
                               " generated backups, none restored from the last merge",
                           {}, {}, {}, 0, {}});
        figures.push_back({"restored devices",
                           std::to_string(set.restored.size()) +
                               " copies of the last merge, restored and used since",
                           {}, {}, {}, 0, {}});
    }
    for (std::size_t c = 0; c < figures.size(); ++c) {
        SinceFigures& config = figures[c];
        const fs::path folder = run / (c == 0 ? "set" : "restored");
        std::cout << "Merging the " << config.label << " with --since ...\n" << std::flush;
        const ChildRun merge = runMerge(
            options.mergeProgram, c == 0 ? inputs : set.restored, folder / "merged.jwlibrary",
            {"--since", set.lastMerge.string()}, folder, folder / "merge-output.txt");
        if (merge.exitCode != 0)
            return false;
        config.merge.keepBest(merge.wallSeconds, merge.cpuSeconds);
        config.peakKiB = std::max(config.peakKiB, merge.peakRssKiB);
        const auto steps = progressSteps(merge);
        if (const auto table = spanBetween(steps, "Merging ", "Repairing orphaned records"))
            config.tablePhase.keepBest(table->wall, table->cpu);
        if (const auto comparing =
                spanBetween(steps, kComparingStep, "Preparing the merged database"))
            config.ancestorPhase.keepBest(comparing->wall, comparing->cpu);
        config.summary = fileLines(folder / "merge-output.txt");
    }
    if (!options.keep)
        fs::remove_all(run);
    return true;
}

void printSince(const SinceSet& set, const std::vector<SinceFigures>& figures,
                const Figures& plain) {
    std::printf("\nMerging since the last merge (--since %s)\n", pathToUtf8(set.lastMerge).c_str());
    for (std::size_t c = 0; c < figures.size(); ++c) {
        const SinceFigures& config = figures[c];
        std::printf("\n");
        printRow(config.label, "wall", "CPU", config.inputs);
        // The set is what the plain merge above merged: the difference is what --since costs.
        printRow("merge (quorvel-merge)", fixed(config.merge.wall, "s"),
                 fixed(config.merge.cpu, "s"),
                 c == 0 ? "without --since: " + fixed(plain.merge.wall, "s") : "");
        printRow("merge: peak RSS", fixed(static_cast<double>(config.peakKiB) / 1024.0, "MiB", 1));
        if (!config.tablePhase.set || !config.ancestorPhase.set) {
            printRow("phases", "n/a", "", "(progress steps not found)");
            continue;
        }
        printRow("table: \"Merging\" to \"Repairing\"", fixed(config.tablePhase.wall, "s"),
                 fixed(config.tablePhase.cpu, "s"));
        printRow("ancestor: \"Comparing\" to \"Preparing\"",
                 fixed(config.ancestorPhase.wall, "s"), fixed(config.ancestorPhase.cpu, "s"));
        printRatio(config.ancestorPhase.wall / config.tablePhase.wall, kAncestorPhaseTarget,
                   "ratio ancestor / table phase", 2);
    }
    // What --since changed in the set's summary (it should say that no input was restored),
    // then the restored devices' whole summary, which tells what stayed deleted.
    if (!figures.empty()) {
        std::printf("\n  The %s, beyond the summary of the merge without --since:\n",
                    figures.front().label.c_str());
        for (const std::string& line : figures.front().summary) {
            if (line.rfind("Merged ", 0) != 0 &&
                std::find(plain.summary.begin(), plain.summary.end(), line) ==
                    plain.summary.end())
                std::printf("  %s\n", line.c_str());
        }
    }
    if (figures.size() > 1) {
        std::printf("\n  The %s' merge:\n", figures.back().label.c_str());
        for (const std::string& line : figures.back().summary)
            std::printf("  %s\n", line.c_str());
    }
}

int benchMain(int argc, char** argv) {
    const Options options = parseOptions(argc, argv);
#ifndef _WIN32
    // The merges measured keep what they bring to each input in an app data folder of the
    // bench's own, beside the set, where the merges since the last merge find it.
    ::setenv("XDG_DATA_HOME", pathToUtf8(fs::absolute(options.folder / "app-data")).c_str(), 1);
#endif
    const std::vector<fs::path> inputs = ensureBackupSet(options.folder, options.shape, std::cout);
    const std::optional<SinceSet> sinceSet =
        options.since ? std::optional(ensureSinceSet(options, inputs)) : std::nullopt;
    if (options.generateOnly)
        return 0;

    const auto loadBefore = loadAverage();
    Figures figures;
    std::vector<SinceFigures> sinceFigures;
    for (int round = 0; round < options.repeat; ++round) {
        if (!measureRound(options, inputs, argv[0], figures))
            return 1;
        if (sinceSet && !measureSince(options, inputs, *sinceSet, sinceFigures))
            return 1;
    }
    const auto loadAfter = loadAverage();

    std::uint64_t inputBytes = 0;
    std::uint64_t inputDatabaseBytes = 0;
    for (const fs::path& input : inputs) {
        inputBytes += fs::file_size(input);
        inputDatabaseBytes += ArchiveInput::open(input)->files().at("userData.db").size;
    }
    const double mergeMiB = static_cast<double>(figures.mergePeakKiB) / 1024.0;

    std::printf("\nQuorvel merge benchmark: %d backups, scale %g, %lld MiB media each%s",
                options.shape.backups, options.shape.scale,
                static_cast<long long>(options.shape.mediaMegabytes),
                !options.shape.keys      ? ", tables without keys or indexes"
                : !options.shape.indexes ? ", databases without indexes"
                                         : "");
    if (options.repeat > 1)
        std::printf(", best of %d rounds", options.repeat);
    std::printf("\n");
    if (loadBefore && loadAfter) {
        char load[64];
        std::snprintf(load, sizeof load, "%.2f / %.2f", *loadBefore, *loadAfter);
        printRow("load average before / after", load, "",
                 "(other work on the machine skews the figures)");
    }
    printRow("inputs (compressed, all)", fixed(mib(inputBytes), "MiB", 1));
    printRow("output (compressed / unpacked)", fixed(mib(figures.outputBytes), "MiB", 1),
             fixed(mib(figures.stagedBytes), "MiB", 1));

    std::printf("\n");
    printRow("Whole merge", "wall", "CPU");
    printRow("merge (quorvel-merge)", fixed(figures.merge.wall, "s"),
             fixed(figures.merge.cpu, "s"));
    printRow("archive floor", fixed(figures.archiveFloor.wall, "s"),
             fixed(figures.archiveFloor.cpu, "s"), "inflate inputs + deflate output, level 1");
    printRow("  inflate every input entry", fixed(figures.inflate.wall, "s"), "",
             fixed(mib(figures.inflatedBytes), "MiB", 1));
    printRow("  deflate the output's entries", fixed(figures.deflate.wall, "s"), "",
             fixed(mib(figures.stagedBytes), "MiB", 1) + ", flushed to disk");
    printRatio(figures.merge.wall / figures.archiveFloor.wall, kMergeTimeTarget);
    printRow("merge: peak RSS", fixed(mergeMiB, "MiB", 1), "",
             "target < " + fixed(kMemoryTargetMiB, "MiB", 0) + "  " +
                 (mergeMiB < kMemoryTargetMiB ? "PASS" : "FAIL") + "; media-heavy set < " +
                 fixed(kMediaHeavyMemoryTargetMiB, "MiB", 0) + "  " +
                 (mergeMiB < kMediaHeavyMemoryTargetMiB ? "PASS" : "FAIL"));
    printRow("archive floor: peak RSS",
             fixed(static_cast<double>(figures.floorPeakKiB) / 1024.0, "MiB", 1));
    printRow("copy limit", fixed(figures.copyLimit.wall, "s"), fixed(figures.copyLimit.cpu, "s"),
             "read every input once, write the output's size, flushed");
    printRow("ratio to the copy limit", fixed(figures.merge.wall / figures.copyLimit.wall, "x"),
             "",
             "target <= " + fixed(kCopyLimitTarget, "x", 1) + " on a media-heavy set  " +
                 (figures.merge.wall / figures.copyLimit.wall <= kCopyLimitTarget ? "PASS"
                                                                                  : "FAIL"));
    const bool workFits = figures.workFolderPeakBytes <= 2 * inputDatabaseBytes;
    printRow("work folder: largest", fixed(mib(figures.workFolderPeakBytes), "MiB", 1), "",
             "target <= 2 x the inputs' databases (" + fixed(mib(2 * inputDatabaseBytes), "MiB", 1) +
                 ")  " + (workFits ? "PASS" : "FAIL"));

    std::printf("\n");
    printRow("Table merging", "wall", "CPU");
    if (figures.tablePhase.set) {
        printRow("merge: \"Merging\" to \"Repairing\"", fixed(figures.tablePhase.wall, "s"),
                 fixed(figures.tablePhase.cpu, "s"));
        printRow("INSERT ... SELECT floor", fixed(figures.tableFloor.wall, "s"),
                 fixed(figures.tableFloor.cpu, "s"),
                 std::to_string(figures.floorRows) + " rows inserted");
        printRatio(figures.tablePhase.wall / figures.tableFloor.wall, kTablePhaseTarget);
    } else {
        printRow("merge: table-merging phase", "n/a", "", "(progress steps not found)");
    }

    std::printf("\n");
    printRow("Merge steps (from its progress)", "wall", "CPU", "peak RSS by its end");
    for (const auto& step : figures.steps) {
        printRow(step.text.substr(0, 38), fixed(step.time.wall, "s"), fixed(step.time.cpu, "s"),
                 fixed(static_cast<double>(step.peakKiB) / 1024.0, "MiB", 1));
    }
    std::printf("\n");
    for (const std::string& line : figures.summary)
        std::printf("  %s\n", line.c_str());
    if (sinceSet)
        printSince(*sinceSet, sinceFigures, figures);
    std::fflush(stdout);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        if (argc > 1 && std::string_view(argv[1]) == kFloorMode) {
            return archiveFloorMain(argc, argv);
        }
        if (argc > 1 && std::string_view(argv[1]) == kCopyLimitMode) {
            return copyLimitMain(argc, argv);
        }
        return benchMain(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << describeError(error) << '\n';
        return 1;
    }
}
