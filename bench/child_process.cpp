#include "child_process.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>

#include "base/error.h"

#if defined(__linux__)
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

extern char** environ;
#endif

namespace quorvel::bench {

namespace fs = std::filesystem;

#if defined(__linux__)

namespace {

// User + system time of a running process, from /proc (in clock ticks, 10 ms here).
double cpuSecondsOf(pid_t pid) {
    std::FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/stat").c_str(), "r");
    if (file == nullptr)
        return 0;
    char buffer[1024];
    const std::size_t got = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    buffer[got] = '\0';
    // Fields after the command name, which is in parentheses and may hold blanks: state is
    // the first, utime the twelfth, stime the thirteenth.
    const char* rest = std::strrchr(buffer, ')');
    if (rest == nullptr)
        return 0;
    unsigned long long utime = 0, stime = 0;
    if (std::sscanf(rest + 1, " %*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %llu %llu", &utime,
                    &stime) != 2) {
        return 0;
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The high-water mark of a running process's resident set in KiB; 0 once it is gone.
std::int64_t peakRssOf(pid_t pid) {
    std::FILE* file = std::fopen(("/proc/" + std::to_string(pid) + "/status").c_str(), "r");
    if (file == nullptr)
        return 0;
    std::int64_t kib = 0;
    char line[256];
    while (std::fgets(line, sizeof line, file) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kib = std::strtoll(line + 6, nullptr, 10);
            break;
        }
    }
    std::fclose(file);
    return kib;
}

double seconds(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

}  // namespace

// The peak memory of a child is sampled from /proc while it runs (VmHWM, the high-water mark of
// its resident set), not taken from wait4's ru_maxrss: at exec, Linux folds the peak of the
// memory image being replaced into ru_maxrss, and after a vfork-style spawn that image is the
// benchmark's own, so ru_maxrss would report the benchmark's peak when it is the larger.
// Samples every 20 ms miss only what the last 20 ms before exit add. This is why the file is
// Linux-only.
ChildRun runChild(const fs::path& program, const std::vector<std::string>& arguments,
                  const std::vector<std::pair<std::string, std::string>>& environment,
                  const fs::path& outputFile) {
    const auto fail = [](const std::string& what) {
        throw QuorvelError(ErrorKind::State, what + ": " + std::strerror(errno));
    };

    std::vector<std::string> args{program.string()};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const auto& [name, value] : environment) {
            replaced = replaced || text.rfind(name + "=", 0) == 0;
        }
        if (!replaced)
            env.push_back(text);
    }
    for (const auto& [name, value] : environment)
        env.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        fail("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outputFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);

    const auto start = std::chrono::steady_clock::now();
    const auto since = [&start] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (spawned != 0) {
        close(pipeEnds[0]);
        errno = spawned;
        fail("Cannot start " + program.string());
    }

    ChildRun run;
    std::string pending;
    char buffer[4096];
    pollfd readable{pipeEnds[0], POLLIN, 0};
    while (true) {
        const int ready = poll(&readable, 1, 20);
        run.peakRssKiB = std::max(run.peakRssKiB, peakRssOf(pid));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready < 0)
            fail("poll");
        if (ready == 0)
            continue;
        const ssize_t got = read(pipeEnds[0], buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        const double at = since();
        const double cpu = cpuSecondsOf(pid);
        pending.append(buffer, static_cast<std::size_t>(got));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            run.errorLines.push_back({at, cpu, run.peakRssKiB, pending.substr(0, end)});
            pending.erase(0, end + 1);
        }
    }
    if (!pending.empty())
        run.errorLines.push_back({since(), cpuSecondsOf(pid), run.peakRssKiB, pending});
    close(pipeEnds[0]);

    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            fail("wait4");
    }
    run.wallSeconds = since();
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

std::optional<double> loadAverage() {
    double load[1];
    if (getloadavg(load, 1) != 1)
        return std::nullopt;
    return load[0];
}

fs::path currentExecutable(const char* argv0) {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::absolute(argv0) : self;
}

#else

ChildRun runChild(const fs::path&, const std::vector<std::string>&,
                  const std::vector<std::pair<std::string, std::string>>&, const fs::path&) {
    throw QuorvelError(ErrorKind::State,
                       "Measuring a child process's peak memory is implemented for Linux only.");
}

fs::path currentExecutable(const char* argv0) {
    return fs::absolute(argv0);
}

#endif

}  // namespace quorvel::bench
