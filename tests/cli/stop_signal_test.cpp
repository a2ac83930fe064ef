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
#include <cstdlib>
#include <string>
#include <string_view>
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

// Runs quorvel-merge with TMPDIR at `temp`, and sends `signals` (one after the other) once its
// standard error shows `cue`. With `terminalInput`, standard input is a pseudo-terminal on
// which an empty line is typed right after the signals.
Stopped runAndStop(const std::vector<std::string>& args, const fs::path& temp,
                   const std::vector<int>& signals, std::string_view cue = "Merging",
                   bool terminalInput = false) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {};
    int terminal = -1;
    if (terminalInput) {
        terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (terminal < 0 || ::grantpt(terminal) != 0 || ::unlockpt(terminal) != 0) {
            ::close(pipeFds[0]);
            ::close(pipeFds[1]);
            if (terminal >= 0)
                ::close(terminal);
            return {};
        }
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (terminal >= 0) {
        posix_spawn_file_actions_addclose(&actions, terminal);
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, ::ptsname(terminal),
                                         O_RDONLY | O_NOCTTY, 0);
    }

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
        if (!sent && result.err.find(cue) != std::string::npos) {
            for (int signal : signals)
                ::kill(child, signal);
            // Should the signal come before the program starts reading, the line ends the read.
            if (terminal >= 0 && ::write(terminal, "\n", 1) != 1)
                ADD_FAILURE() << "cannot type on the terminal";
            sent = true;
        }
    }
    ::close(pipeFds[0]);
    if (terminal >= 0)
        ::close(terminal);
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

// A stop request while the program waits for an answer ends the merge like any other.
TEST(StopSignal, AStopRequestWhileAskingCancelsTheMerge) {
    TempDir dir;
    const auto build = [&dir](const char* name, const std::string& time, const char* content) {
        return BackupBuilder()
            .lastModified(time)
            .sql(
                "INSERT INTO Note (NoteId, Guid, Title, Content, LastModified, BlockType) "
                "VALUES (1, 'note-1', 'Love', '" +
                std::string(content) + "', '" + time + "', 0);")
            .build(dir / name);
    };
    const fs::path older = build("older.jwlibrary", "2024-01-01T00:00:00Z", "first words");
    const fs::path newer = build("newer.jwlibrary", "2024-06-01T00:00:00Z", "other words");
    TempDir temp;
    const fs::path output = dir / "merged.jwlibrary";

    const Stopped run = runAndStop(
        {"--conflicts", "ask", "-o", pathToUtf8(output), pathToUtf8(older), pathToUtf8(newer)},
        temp.path(), {SIGINT}, "remain? ", /*terminalInput=*/true);

    EXPECT_EQ(run.exitStatus, 130) << run.err;
    EXPECT_NE(run.err.find("Conflict 1: a note has two versions\n"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("Cancelled: The merge was cancelled.\n"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("No answer"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(output));
    EXPECT_TRUE(temp.list().empty()) << "the work folder must be removed";
}

}  // namespace
}  // namespace quorvel::cli

#else  // _WIN32

#include <windows.h>

#include <string>
#include <vector>

#include "base/paths.h"
#include "support/backup_builder.h"
#include "support/temp_dir.h"

namespace quorvel::cli {
namespace {

namespace fs = std::filesystem;
using test::BackupBuilder;
using test::TempDir;

// One argument of a Windows command line, quoted the way CommandLineToArgvW reads it back.
std::wstring quoted(const std::wstring& argument) {
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        result.append(c == L'"' ? backslashes * 2 + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(backslashes * 2, L'\\');
    return result + L"\"";
}

struct Stopped {
    bool eventSent = false;
    DWORD sendError = 0;
    DWORD exitStatus = 0;
    std::string err;
};

// Runs quorvel-merge in a process group of its own with TMP and TEMP at `temp`, and sends it
// Ctrl+Break once its standard error shows "Merging".
Stopped runAndBreak(const std::vector<fs::path>& args, const fs::path& temp) {
    Stopped result;
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE readEnd = nullptr;
    HANDLE writeEnd = nullptr;
    if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0))
        return result;
    SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             &inherit, OPEN_EXISTING, 0, nullptr);

    // A program path of the build machine is rooted without a drive; the current one is meant.
    const fs::path program = fs::absolute(pathFromUtf8(QUORVEL_MERGE_PROGRAM));
    std::wstring commandLine = quoted(program.wstring());
    for (const fs::path& arg : args)
        commandLine += L" " + quoted(arg.wstring());
    // The child's environment: this one with TMP and TEMP replaced.
    std::wstring environment;
    for (const wchar_t* entry = GetEnvironmentStringsW(); *entry != L'\0';
         entry += std::wcslen(entry) + 1) {
        const std::wstring text = entry;
        if (_wcsnicmp(entry, L"TMP=", 4) != 0 && _wcsnicmp(entry, L"TEMP=", 5) != 0)
            environment += text + L'\0';
    }
    environment += L"TMP=" + temp.wstring() + L'\0' + L"TEMP=" + temp.wstring() + L'\0';
    environment += L'\0';

    // Ctrl+Break reaches only processes of the sender's console. A test run without one (with
    // its output in a pipe) makes one for the child to share; it stays for the later runs.
    if (GetConsoleWindow() == nullptr)
        AllocConsole();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nul;
    startup.hStdOutput = nul;
    startup.hStdError = writeEnd;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(
        program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
        CREATE_NEW_PROCESS_GROUP | CREATE_UNICODE_ENVIRONMENT, environment.data(), nullptr,
        &startup, &process);
    CloseHandle(writeEnd);
    CloseHandle(nul);
    if (!started) {
        CloseHandle(readEnd);
        return result;
    }
    char buffer[4096];
    DWORD got = 0;
    bool asked = false;
    while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) {
        result.err.append(buffer, got);
        if (!asked && result.err.find("Merging") != std::string::npos) {
            asked = true;
            result.eventSent = GenerateConsoleCtrlEvent(CTRL_BREAK_EVENT, process.dwProcessId) != 0;
            if (!result.eventSent) {
                result.sendError = GetLastError();
                TerminateProcess(process.hProcess, 1);
            }
        }
    }
    CloseHandle(readEnd);
    WaitForSingleObject(process.hProcess, INFINITE);
    GetExitCodeProcess(process.hProcess, &result.exitStatus);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return result;
}

// Ctrl+Break (and closing the console, which cannot be caused from here) is a termination
// request: the merge is cancelled, its work folder removed, and the status is 143.
TEST(StopSignal, ACtrlBreakCancelsTheMergeCleansUpAndExitsWithItsStatus) {
    TempDir dir;
    const fs::path older = BackupBuilder()
                               .lastModified("2024-01-01T00:00:00Z")
                               .sql("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                                    "WHERE i < 150000) INSERT INTO Note (NoteId, Guid, Title, "
                                    "Content, BlockType) SELECT i, 'old-' || i, 'Title ' || i, "
                                    "'Some text of the note', 0 FROM n;")
                               .build(dir / "older.jwlibrary");
    const fs::path newer =
        BackupBuilder().lastModified("2024-06-01T00:00:00Z").build(dir / "newer.jwlibrary");
    TempDir temp;
    const fs::path output = dir / "merged.jwlibrary";
    const Stopped run = runAndBreak({"-o", output, older, newer}, temp.path());
    if (!run.eventSent) {
        // Wine without a display has no console that passes the event on (error 12).
        GTEST_SKIP() << "Ctrl+Break cannot be sent from here (error " << run.sendError
                     << "): no console passes it on to the program";
    }
    EXPECT_EQ(run.exitStatus, 143u) << run.err;
    EXPECT_NE(run.err.find("Cancelled: The merge was cancelled.\n"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(output));
    EXPECT_TRUE(temp.list().empty()) << "the work folder must be removed";
}

TEST(StopSignal, AStopRequestWhileAskingCancelsTheMerge) {
    GTEST_SKIP() << "Typing an answer needs a pseudo-terminal, which Windows consoles do not "
                    "offer to a test";
}

}  // namespace
}  // namespace quorvel::cli

#endif
