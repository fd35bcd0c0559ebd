// The build names the program (KELVARN_CLI) in this file alone: its path
// differs from one clone to the next, and every file that holds it is
// compiled anew in each (see tests/CMakeLists.txt).
#include "support/CliRun.h"

const char *const kCliProgram = KELVARN_CLI;
