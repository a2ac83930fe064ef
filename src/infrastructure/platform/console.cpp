/*
 * Adapts the program to the platform's console: it tells terminals from redirected streams,
 * switches a Windows console to UTF-8 with escape sequences while a `ConsoleSession` lives, and
 * collects the arguments. On Windows, `GetConsoleMode` succeeding is the test for a console, used
 * both for detection and before a mode is changed.
 */
#include "infrastructure/platform/console.h"

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#include "base/paths.h"
#else
#include <unistd.h>
#endif

namespace quorvel {

#ifdef _WIN32
namespace {

// The handle still belongs to the C runtime's stream, so callers must not close it.
HANDLE handleOf(std::FILE* stream) {
    return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
}

// Turns on escape sequences for a console stream; the mode it had, when there was one to change.
bool enableEscapes(std::FILE* stream, unsigned long& before) {
    const HANDLE handle = handleOf(stream);
    DWORD mode = 0;
    // Fails for a file or pipe, so redirected output keeps its settings and `before` stays
    // untouched.
    if (handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) {
        return false;
    }
    before = mode;
    SetConsoleMode(handle, mode | ENABLE_PROCESSED_OUTPUT | ENABLE_VIRTUAL_TERMINAL_PROCESSING);
    return true;
}

}  // namespace
#endif

bool isTerminal(std::FILE* stream) {
#ifdef _WIN32
    const HANDLE handle = handleOf(stream);
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
#else
    return ::isatty(::fileno(stream)) != 0;
#endif
}

ConsoleSession::ConsoleSession() {
#ifdef _WIN32
    _inputCodePage = GetConsoleCP();
    _outputCodePage = GetConsoleOutputCP();
    SetConsoleCP(CP_UTF8);
    SetConsoleOutputCP(CP_UTF8);
    _outputModeSet = enableEscapes(stdout, _outputMode);
    _errorModeSet = enableEscapes(stderr, _errorMode);
#endif
}

ConsoleSession::~ConsoleSession() {
#ifdef _WIN32
    // Buffered text is UTF-8, so it must reach the console before the old code pages return.
    std::fflush(stdout);
    std::fflush(stderr);
    // Zero: there was no console to ask.
    if (_inputCodePage != 0)
        SetConsoleCP(_inputCodePage);
    if (_outputCodePage != 0)
        SetConsoleOutputCP(_outputCodePage);
    if (_outputModeSet)
        SetConsoleMode(handleOf(stdout), _outputMode);
    if (_errorModeSet)
        SetConsoleMode(handleOf(stderr), _errorMode);
#endif
}

std::vector<std::string> commandLineArguments(int argc, char** argv) {
    std::vector<std::string> arguments;
#ifdef _WIN32
    (void)argc;
    (void)argv;
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    // Starts at 1 to skip the program name; if parsing failed, `wide` is null and the list stays
    // empty.
    for (int i = 1; wide != nullptr && i < count; ++i) {
        arguments.push_back(pathToUtf8(std::filesystem::path(wide[i])));
    }
    // The array and its strings are one block, released by this single call.
    LocalFree(wide);
#else
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
#endif
    return arguments;
}

}  // namespace quorvel
