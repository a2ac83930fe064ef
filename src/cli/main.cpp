#include <cstdio>
#include <iostream>

#include "cli/merge_command.h"
#include "infrastructure/platform/console.h"

int main(int argc, char** argv) {
    quorvel::cli::CommandEnvironment environment{std::cout, std::cerr,
                                                 quorvel::isTerminal(stderr)};
    return quorvel::cli::runMergeCommand(quorvel::commandLineArguments(argc, argv), environment);
}
