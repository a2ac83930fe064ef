// quorvel-merge stopped by the user: the real program in a child process, stopped by a real
// signal in the middle of a merge.

#include <gtest/gtest.h>

#ifndef _WIN32

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <vector>

#include "base/paths.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"

extern char** environ;

namespace quorvel::cli {
namespace {

namespace fs = std::filesystem;
using test::BackupBuilder;
using test::TempDir;

// A backup with `count` notes of its own, so that merging it takes a while.
fs::path backupWithNotes(const fs::path& file, const std::string& prefix, int count,
                         const std::string& time) {
    return BackupBuilder()
        .lastModified(time)
        .sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
             std::to_string(count) +
             ") INSERT INTO Note (NoteId, Guid, Title, Content, BlockType) SELECT i, '" + prefix +
             "' || i, 'Title ' || i, 'Some text of the note', 0 FROM n;")
        .build(file);
}

struct Stopped {
    int exitStatus = -1;
    std::string err;
};

// Runs quorvel-merge with TMPDIR at `temp`, and sends `signals` (one after the other) once it
// reports that it is merging.
Stopped runAndStop(const std::vector<std::string>& args, const fs::path& temp,
                   const std::vector<int>& signals) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);

    std::vector<std::string> environment{"TMPDIR=" + temp.string()};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        if (std::string(*entry).rfind("TMPDIR=", 0) != 0)
            environment.emplace_back(*entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> argStrings{QUORVEL_MERGE_PROGRAM};
    argStrings.insert(argStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& arg : argStrings)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, QUORVEL_MERGE_PROGRAM, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    Stopped result;
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return result;
    }
    bool sent = false;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        result.err.append(buffer, static_cast<std::size_t>(n));
        if (!sent && result.err.find("Merging") != std::string::npos) {
            for (int signal : signals)
                ::kill(child, signal);
            sent = true;
        }
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return result;
}

TEST(StopSignal, AStopRequestCancelsTheMergeCleansUpAndExitsWithItsStatus) {
    TempDir dir;
    const fs::path older =
        backupWithNotes(dir / "older.jwlibrary", "old-", 150000, "2024-01-01T00:00:00Z");
    const fs::path newer =
        backupWithNotes(dir / "newer.jwlibrary", "new-", 10, "2024-06-01T00:00:00Z");
    struct Case {
        const char* name;
        std::vector<int> signals;
        int status;
        bool cleanedUp;
    };
    const std::vector<Case> cases{
        {"an interrupt", {SIGINT}, 130, true},
        {"a termination request", {SIGTERM}, 143, true},
        // A second request ends the program at once, without waiting for the clean-up.
        {"two interrupts", {SIGINT, SIGINT}, 130, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir temp;
        const fs::path output = dir / "merged.jwlibrary";
        const Stopped run =
            runAndStop({"-o", pathToUtf8(output), pathToUtf8(older), pathToUtf8(newer)},
                       temp.path(), c.signals);
        EXPECT_EQ(run.exitStatus, c.status) << run.err;
        EXPECT_FALSE(fs::exists(output));
        if (c.cleanedUp) {
            EXPECT_NE(run.err.find("Cancelled: The merge was cancelled.\n"), std::string::npos)
                << run.err;
            EXPECT_TRUE(temp.list().empty()) << "the work folder must be removed";
        }
    }
}

}  // namespace
}  // namespace quorvel::cli

#endif
