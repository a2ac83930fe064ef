#include <cstdio>
#include <iostream>

#include "cli/merge_command.h"
#include "infrastructure/platform/console.h"
#include "infrastructure/platform/stop_signals.h"

int main(int argc, char** argv) {
    // Before anything is printed: the summary, the progress bar and the errors are UTF-8.
    const quorvel::ConsoleSession console;
    quorvel::cli::CommandEnvironment environment{
        std::cout, std::cerr, std::cin, quorvel::isTerminal(stderr), quorvel::isTerminal(stdin)};
    environment.stop = quorvel::installStopSignals();
    environment.stopExitStatus = quorvel::stopExitStatus;
    const int status =
        quorvel::cli::runMergeCommand(quorvel::commandLineArguments(argc, argv), environment);
    std::cout.flush();
    quorvel::stopHandled();
    return status;
}
