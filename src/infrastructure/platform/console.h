#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace quorvel {

// Whether the stream is attached to a terminal (so that a progress bar can redraw in place).
bool isTerminal(std::FILE* stream);

// The program's arguments as UTF-8, without the program name. On Windows they are read from
// the wide command line, since `argv` there is in the ANSI code page.
std::vector<std::string> commandLineArguments(int argc, char** argv);

}  // namespace quorvel
