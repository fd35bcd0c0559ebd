#pragma once

// The system frees a removed file's space as its last descriptor closes, in
// the process that closes it; for the gigabytes of a large copy given up,
// written to the disk already, that takes a second or more (longer where the
// disk is told of each freed block), and a process's exit closes what it
// holds and waits for that. So a large copy is held open by a small process
// of its own too, which lets go only after this process has: the last close,
// and the freeing, are that process's, and neither a stop nor the program's
// exit waits for them.

// Starts the process that holds file. What it returns, closed once file has
// been closed here (by this process's exit at the latest), lets that process
// close file and end; -1 when no process could be had (file's space is then
// freed here).
int holdAside(int file);
