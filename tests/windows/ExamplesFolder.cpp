// The build names the examples' folder (KELVARN_EXAMPLES) in this file
// alone: its path differs from one clone to the next, and every file that
// holds it is compiled anew in each (see tests/CMakeLists.txt).
#include "WindowTestFixture.h"

const char *const kExamplesFolder = KELVARN_EXAMPLES;
