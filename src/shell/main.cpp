/*
 * Passes the arguments on without the program's name.
 */
#include "shell/application_main.h"

int main(int argc, char* argv[]) {
    return kelm::applicationMain(kelm::CommandLine(argv + 1, argv + argc));
}
