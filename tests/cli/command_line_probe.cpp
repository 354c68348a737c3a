// The command line on its own, for tests that look at exit codes and messages.
#include "cli/CommandLine.h"

int main(int argc, char *argv[]) {
    return RunCommandLine(argc, argv).value_or(0);
}
