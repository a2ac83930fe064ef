#include "cli/merge_command.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <sstream>

#include "base/files.h"
#include "base/paths.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"

namespace quorvel::cli {
namespace {

namespace fs = std::filesystem;
using test::BackupBuilder;
using test::TempDir;

struct CommandRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CommandRun run(const std::vector<std::string>& args, bool terminal = false) {
    std::ostringstream out;
    std::ostringstream err;
    CommandEnvironment env{out, err, terminal};
    CommandRun result;
    result.exitCode = runMergeCommand(args, env);
    result.out = out.str();
    result.err = err.str();
    return result;
}

class MergeCommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        older = pathToUtf8(BackupBuilder()
                               .lastModified("2024-05-29T16:20:13.5+0200")
                               .build(dir / "older.jwlibrary"));
        newer = pathToUtf8(
            BackupBuilder().lastModified("2024-11-04T14:49:33Z").build(dir / "newer.jwlibrary"));
        output = pathToUtf8(dir / "merged.jwlibrary");
    }
    TempDir dir;
    std::string older;
    std::string newer;
    std::string output;
};

TEST_F(MergeCommandTest, UsageErrorsExitWithTwoAndWriteNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"no arguments", {}, "the output file is missing"},
        {"no output", {older, newer}, "the output file is missing"},
        {"one input", {"-o", output, older}, "At least two .jwlibrary files are required."},
        {"unknown option",
         {"--frobnicate", "-o", output, older, newer},
         "unknown option --frobnicate"},
        {"option without value", {older, newer, "-o"}, "option -o needs a file name"},
        {"output is an input", {"-o", older, older, newer}, "is one of the inputs"},
        {"report over an input",
         {"--report-json", newer, "-o", output, older, newer},
         "is one of the inputs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string olderBefore = readWholeFile(pathFromUtf8(older));
        const CommandRun result = run(c.args);
        EXPECT_EQ(result.exitCode, kExitUsage);
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_NE(result.err.find("--help"), std::string::npos);
        EXPECT_FALSE(fs::exists(pathFromUtf8(output)));
        EXPECT_EQ(readWholeFile(pathFromUtf8(older)), olderBefore);
    }
}

TEST_F(MergeCommandTest, HelpAndVersion) {
    const CommandRun help = run({"--help"});
    EXPECT_EQ(help.exitCode, kExitSuccess);
    EXPECT_EQ(help.out.rfind("Usage: quorvel-merge -o OUTPUT INPUT INPUT [INPUT...]", 0), 0u);
    const CommandRun version = run({"--version"});
    EXPECT_EQ(version.exitCode, kExitSuccess);
    EXPECT_EQ(version.out, std::string("quorvel-merge ") + QUORVEL_VERSION + "\n");
}

TEST_F(MergeCommandTest, MergesAndWritesTheReportJson) {
    const std::string report = pathToUtf8(dir / "report.json");
    const CommandRun result = run({"-o", output, "--report-json", report, newer, older});

    ASSERT_EQ(result.exitCode, kExitSuccess) << result.err;
    EXPECT_TRUE(fs::exists(pathFromUtf8(output)));
    EXPECT_EQ(result.out.rfind("Merged 2 backups into " + output + "\n", 0), 0u) << result.out;

    const auto json = nlohmann::ordered_json::parse(readWholeFile(pathFromUtf8(report)));
    std::vector<std::string> keys;
    for (const auto& item : json.items())
        keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"tables", "warnings", "sources", "categories"}));
    EXPECT_TRUE(json["tables"].is_object());
    EXPECT_TRUE(json["warnings"].is_array());
    EXPECT_TRUE(json["categories"].is_array());
    const nlohmann::ordered_json expectedSources = nlohmann::ordered_json::parse(
        R"([{"path": )" + nlohmann::json(older).dump() +
        R"(, "lastModified": "2024-05-29T14:20:13.500000Z", "schemaVersion": 14, "isBase": false},)"
        R"( {"path": )" +
        nlohmann::json(newer).dump() +
        R"(, "lastModified": "2024-11-04T14:49:33Z", "schemaVersion": 14, "isBase": true}])");
    EXPECT_EQ(json["sources"], expectedSources);
}

TEST_F(MergeCommandTest, ShowsProgressAsLinesOrAsABar) {
    const CommandRun lines = run({"-o", output, older, newer});
    ASSERT_EQ(lines.exitCode, kExitSuccess);
    EXPECT_EQ(
        lines.err.rfind("[  5%] Reading older.jwlibrary\n[ 13%] Reading newer.jwlibrary\n", 0), 0u)
        << lines.err;
    EXPECT_NE(lines.err.find("[100%] Done\n"), std::string::npos);

    const CommandRun bar = run({"-o", output, older, newer}, /*terminal=*/true);
    ASSERT_EQ(bar.exitCode, kExitSuccess);
    EXPECT_NE(bar.err.find("\r["), std::string::npos);
    EXPECT_NE(bar.err.find("100% Done"), std::string::npos);
    EXPECT_EQ(bar.err.back(), '\n');

    const CommandRun quiet = run({"-q", "-o", output, older, newer});
    ASSERT_EQ(quiet.exitCode, kExitSuccess);
    EXPECT_EQ(quiet.err, "");
    EXPECT_EQ(quiet.out, "");
}

TEST_F(MergeCommandTest, FailedMergeExitsWithOneAndPrintsKindAndMessage) {
    const std::string text = pathToUtf8(dir.write("notes.jwlibrary", "plain text"));
    const CommandRun result = run({"-q", "-o", output, older, text});
    EXPECT_EQ(result.exitCode, kExitMergeFailed);
    EXPECT_EQ(result.err.rfind("FormatError: Not a valid .jwlibrary (ZIP) file: " + text + " (", 0),
              0u)
        << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(pathFromUtf8(output)));
}

TEST_F(MergeCommandTest, AReportThatCannotBeWrittenLeavesTheOutputUntouched) {
    const std::string previous = "the previous merged backup";
    dir.write("merged.jwlibrary", previous);
    dir.write("a-file", "x");
    const std::vector<std::pair<std::string, std::string>> cases{
        {"a missing folder", pathToUtf8(dir / "missing" / "report.json")},
        {"a folder", pathToUtf8(dir.path())},
        {"below a file", pathToUtf8(dir / "a-file" / "report.json")},
    };
    for (const auto& [name, report] : cases) {
        SCOPED_TRACE(name);
        const CommandRun result = run({"-q", "--report-json", report, "-o", output, older, newer});
        EXPECT_EQ(result.exitCode, kExitMergeFailed);
        EXPECT_EQ(result.err.rfind("FileSystemError: Cannot ", 0), 0u) << result.err;
        EXPECT_NE(result.err.find(report), std::string::npos) << result.err;
        EXPECT_EQ(readWholeFile(pathFromUtf8(output)), previous);
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path())) {
            names.push_back(pathToUtf8(entry.path().filename()));
        }
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"a-file", "merged.jwlibrary", "newer.jwlibrary",
                                                   "older.jwlibrary"}))
            << "no partial file may stay";
    }
}

// Telling whether the output is one of the inputs touches the file system; when that fails, the
// command stops before merging, with the error's kind and the path.
TEST_F(MergeCommandTest, AFailedPathCheckExitsWithOneAndNamesThePath) {
#ifdef _WIN32
    GTEST_SKIP() << "Overlong names fail differently here";
#else
    const std::string impossible = pathToUtf8(dir / std::string(300, 'n'));
    const CommandRun result = run({"-q", "-o", output, older, impossible});
    EXPECT_EQ(result.exitCode, kExitMergeFailed);
    EXPECT_EQ(result.err.rfind("FileSystemError: Cannot test " + impossible + ": ", 0), 0u)
        << result.err;
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1);
    EXPECT_FALSE(fs::exists(pathFromUtf8(output)));
#endif
}

}  // namespace
}  // namespace quorvel::cli
