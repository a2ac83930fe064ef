#include <cstdio>
#include <iostream>

#include "cli/merge_command.h"
#include "domain/merge/provenance.h"
#include "infrastructure/platform/app_data.h"
#include "infrastructure/platform/console.h"
#include "infrastructure/platform/stop_signals.h"

int main(int argc, char** argv) {
    // Before anything is printed: the summary, the progress bar and the errors are UTF-8.
    const quorvel::ConsoleSession console;
    quorvel::cli::CommandEnvironment environment{
        std::cout, std::cerr, std::cin, quorvel::isTerminal(stderr), quorvel::isTerminal(stdin)};
    environment.stop = quorvel::installStopSignals();
    environment.stopExitStatus = quorvel::stopExitStatus;
    // The window keeps what its merges brought to each backup in the same folder, so that
    // --since finds the provenance of any merge made on this computer.
    if (const auto appData = quorvel::appDataFolder())
        environment.provenanceFolder = *appData / quorvel::kProvenanceFolderName;
    const int status =
        quorvel::cli::runMergeCommand(quorvel::commandLineArguments(argc, argv), environment);
    std::cout.flush();
    quorvel::stopHandled();
    return status;
}
