#include <cstdio>
#include <iostream>

#include "cli/merge_command.h"
#include "infrastructure/platform/console.h"
#include "infrastructure/platform/stop_signals.h"

int main(int argc, char** argv) {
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
