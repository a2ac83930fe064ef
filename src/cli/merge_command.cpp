#include "cli/merge_command.h"

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "base/error.h"
#include "domain/merge/timestamps.h"
#include "base/files.h"
#include "base/paths.h"

namespace quorvel::cli {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kUsage =
    "Usage: quorvel-merge -o OUTPUT INPUT INPUT [INPUT...]\n"
    "\n"
    "Merges two or more JW Library backups (.jwlibrary) into one. The newest backup is the\n"
    "base; notes, highlights, tags, bookmarks, input fields and playlists of the others are\n"
    "added to it. The input files are only read.\n"
    "\n"
    "Options:\n"
    "  -o, --output FILE      where to write the merged backup (required)\n"
    "      --report-json FILE also write what the merge did as JSON\n"
    "  -q, --quiet            print nothing but errors\n"
    "  -h, --help             show this help and exit\n"
    "      --version          show the version and exit\n"
    "\n"
    "Exit status: 0 merged, 1 the merge failed, 2 wrong usage.\n";

struct Arguments {
    std::optional<std::string> output;
    std::optional<std::string> reportJson;
    std::vector<std::string> inputs;
    bool quiet = false;
    bool help = false;
    bool version = false;
};

struct UsageError {
    std::string message;
};

Arguments parseArguments(const std::vector<std::string>& args) {
    Arguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const auto takeValue = [&](std::string_view option) -> std::string {
            if (i + 1 >= args.size()) {
                throw UsageError{"option " + std::string(option) + " needs a file name"};
            }
            return args[++i];
        };
        if (optionsEnded || arg.empty() || arg[0] != '-' || arg == "-") {
            parsed.inputs.push_back(arg);
        } else if (arg == "--") {
            optionsEnded = true;
        } else if (arg == "-o" || arg == "--output") {
            if (parsed.output) throw UsageError{"the output file is given twice"};
            parsed.output = takeValue(arg);
        } else if (arg.rfind("--output=", 0) == 0) {
            if (parsed.output) throw UsageError{"the output file is given twice"};
            parsed.output = arg.substr(9);
        } else if (arg == "--report-json") {
            parsed.reportJson = takeValue(arg);
        } else if (arg.rfind("--report-json=", 0) == 0) {
            parsed.reportJson = arg.substr(14);
        } else if (arg == "-q" || arg == "--quiet") {
            parsed.quiet = true;
        } else if (arg == "-h" || arg == "--help") {
            parsed.help = true;
        } else if (arg == "--version") {
            parsed.version = true;
        } else {
            throw UsageError{"unknown option " + arg};
        }
    }
    return parsed;
}

// Whether two paths name one file: the same existing file, or, when one does not exist yet (an
// output), the same name once links and "." and ".." are resolved.
bool samePath(const fs::path& a, const fs::path& b) {
    if (sameFile(a, b)) {
        return true;
    }
    const auto resolved = [](const fs::path& path) {
        std::error_code error;
        fs::path result = fs::weakly_canonical(path, error);
        if (error) {
            raiseFileError("Cannot resolve", path, error);
        }
        return result;
    };
    return resolved(a) == resolved(b);
}

// Writes the report through a file beside it that is renamed over it, so that a failed write
// leaves no half report.
void writeReportFile(const fs::path& path, const std::string& json) {
    fs::path partial = path;
    partial += ".quorvel-partial";
    try {
        writeWholeFile(partial, json);
        renameFile(partial, path);
    } catch (...) {
        removeAllNoThrow(partial);
        throw;
    }
}

// Draws the engine's progress: a bar redrawn in place on a terminal, plain lines otherwise.
class ProgressPrinter {
public:
    ProgressPrinter(std::ostream& err, bool terminal) : _err(err), _terminal(terminal) {}
    ~ProgressPrinter() { finish(); }

    void show(double fraction, const std::string& text) {
        const int percent = static_cast<int>(std::lround(fraction * 100.0));
        if (!_terminal) {
            _err << "[" << (percent < 10 ? "  " : percent < 100 ? " " : "") << percent << "%] "
                 << text << '\n';
            _err.flush();
            return;
        }
        constexpr int kWidth = 30;
        const int filled = static_cast<int>(std::lround(fraction * kWidth));
        std::string line = "\r[" + std::string(static_cast<std::size_t>(filled), '#') +
                           std::string(static_cast<std::size_t>(kWidth - filled), '-') + "] " +
                           std::to_string(percent) + "% " + text;
        const std::size_t visible = line.size();
        if (visible < _lastLength) line += std::string(_lastLength - visible, ' ');
        _lastLength = visible;
        _err << line;
        _err.flush();
        _drawn = true;
    }

    void finish() {
        if (_terminal && _drawn) {
            _err << '\n';
            _err.flush();
            _drawn = false;
        }
    }

private:
    std::ostream& _err;
    bool _terminal;
    bool _drawn = false;
    std::size_t _lastLength = 0;
};

void printSummary(std::ostream& out, const MergeReport& report, std::size_t inputCount,
                  const std::string& output) {
    out << "Merged " << inputCount << " backups into " << output << '\n';
    const auto categories = report.categorySummaries();
    if (categories.empty()) {
        out << "Nothing new: every input held the same data as the newest one.\n";
    }
    for (const CategorySummary& category : categories) {
        out << "  " << category.label << ": " << category.added << " added, " << category.updated
            << " updated\n";
    }
    if (!report.warnings.empty()) {
        out << "Warnings:\n";
        for (const std::string& warning : report.warnings) {
            out << "  - " << warning << '\n';
        }
    }
}

}  // namespace

std::string reportToJson(const MergeReport& report) {
    using Json = nlohmann::ordered_json;
    Json tables = Json::object();
    for (const auto& [name, counts] : report.tables()) {
        tables[name] = Json{{"added", counts.added}, {"updated", counts.updated},
                            {"skipped", counts.skipped}};
    }
    Json sources = Json::array();
    for (const SourceSummary& source : report.sources) {
        sources.push_back(Json{{"path", source.path},
                               {"lastModified", formatUtcMicros(source.lastModified)},
                               {"schemaVersion", source.schemaVersion},
                               {"isBase", source.isBase}});
    }
    Json categories = Json::array();
    for (const CategorySummary& category : report.categorySummaries()) {
        categories.push_back(Json{
            {"label", category.label}, {"added", category.added}, {"updated", category.updated}});
    }
    Json root = Json::object();
    root["tables"] = std::move(tables);
    root["warnings"] = report.warnings;
    root["sources"] = std::move(sources);
    root["categories"] = std::move(categories);
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

int runMergeCommand(const std::vector<std::string>& arguments, CommandEnvironment& env) {
    Arguments args;
    try {
        args = parseArguments(arguments);
        if (args.help) {
            env.out << kUsage;
            return kExitSuccess;
        }
        if (args.version) {
            env.out << "quorvel-merge " << QUORVEL_VERSION << '\n';
            return kExitSuccess;
        }
        if (!args.output) throw UsageError{"the output file is missing (-o OUTPUT)"};
        if (args.inputs.size() < 2) {
            throw UsageError{"At least two .jwlibrary files are required."};
        }
        const fs::path output = pathFromUtf8(*args.output);
        for (const std::string& input : args.inputs) {
            const fs::path inputPath = pathFromUtf8(input);
            if (samePath(inputPath, output)) {
                throw UsageError{"the output file " + *args.output + " is one of the inputs"};
            }
            if (args.reportJson && samePath(inputPath, pathFromUtf8(*args.reportJson))) {
                throw UsageError{"the report file " + *args.reportJson + " is one of the inputs"};
            }
        }
        if (args.reportJson && samePath(pathFromUtf8(*args.reportJson), output)) {
            throw UsageError{"the report file and the output file are the same"};
        }
    } catch (const UsageError& usage) {
        env.err << "quorvel-merge: " << usage.message << "\n"
                << "Try 'quorvel-merge --help' for more information.\n";
        return kExitUsage;
    } catch (const std::exception& error) {
        // Comparing the paths touches the file system, which can fail before any merge starts.
        env.err << describeError(error) << '\n';
        return kExitMergeFailed;
    }

    std::vector<fs::path> inputs;
    for (const std::string& input : args.inputs) inputs.push_back(pathFromUtf8(input));

    ProgressPrinter progress(env.err, env.errIsTerminal);
    try {
        MergeOptions options = env.makeOptions();
        if (env.stop && !options.cancel) {
            options.cancel = env.stop;
        }
        if (args.reportJson) {
            // The report is written before the merged backup replaces the output, so that a
            // report that cannot be written fails the run with the output untouched.
            options.beforeOutputReplaced = [path = pathFromUtf8(*args.reportJson)](
                                               const MergeReport& report) {
                writeReportFile(path, reportToJson(report));
            };
        }
        JwMergeEngine engine(
            [&](double fraction, const std::string& text) {
                if (!args.quiet) progress.show(fraction, text);
            },
            std::move(options));
        const MergeReport report =
            engine.merge(inputs, pathFromUtf8(*args.output), temporaryFolder());
        progress.finish();
        if (!args.quiet) {
            printSummary(env.out, report, inputs.size(), *args.output);
        }
        return kExitSuccess;
    } catch (const std::exception& error) {
        progress.finish();
        env.err << describeError(error) << '\n';
        const auto* own = dynamic_cast<const QuorvelError*>(&error);
        if (own != nullptr && own->kind() == ErrorKind::Cancelled && env.stopExitStatus) {
            if (const int status = env.stopExitStatus(); status != 0) return status;
        }
        return kExitMergeFailed;
    }
}

}  // namespace quorvel::cli
