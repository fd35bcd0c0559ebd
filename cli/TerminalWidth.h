#pragma once

// The width of the terminal on standard error, in columns; 80 when it cannot be told.
int terminalColumns();
