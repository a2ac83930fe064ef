#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace quorvel {

// Whether the stream is attached to a terminal (so that a progress bar can redraw in place). On
// Windows only a console counts: the null device, which the C runtime calls a terminal too,
// does not.
bool isTerminal(std::FILE* stream);

// The program's console set up for its UTF-8 output while the object lives. On Windows the
// console's input and output code pages become UTF-8 and its escape sequences (the colours of
// the conflict view) are turned on for standard error and output; what was set before is put
// back at the end. Elsewhere it does nothing. One per process, made in `main`.
class ConsoleSession {
  public:
    ConsoleSession();
    ~ConsoleSession();
    ConsoleSession(const ConsoleSession&) = delete;
    ConsoleSession& operator=(const ConsoleSession&) = delete;

#ifdef _WIN32
  private:
    unsigned _inputCodePage = 0;
    unsigned _outputCodePage = 0;
    unsigned long _outputMode = 0;
    unsigned long _errorMode = 0;
    bool _outputModeSet = false;
    bool _errorModeSet = false;
#endif
};

// The program's arguments as UTF-8, without the program name. On Windows they are read from
// the wide command line, since `argv` there is in the ANSI code page.
std::vector<std::string> commandLineArguments(int argc, char** argv);

}  // namespace quorvel
