#pragma once

#include <span>
#include <stop_token>

// Work that no stop, and no exit of the program, is to wait for, done by a
// small process of its own: a process's exit waits for each of its threads
// to leave the system call it is in, and the system lets neither the freeing
// of a file's space nor a flush be cut short.

// The system frees a removed file's space as its last descriptor closes, in
// the process that closes it; for the gigabytes of a large copy given up,
// written to the disk already, that takes a second or more (longer where the
// disk is told of each freed block), and a file still being written to the
// disk is freed only once that ends. So a large copy, and the copies given
// up together, are held open by a process of their own too, which lets go
// only after this process has: the last close, and the freeing, are that
// process's.
//
// Starts the process that holds files. What it returns, closed once files
// have been closed here (by this process's exit at the latest), lets that
// process close them and end; -1 when no process could be had (their space
// is then freed here).
int holdAside(std::span<const int> files);

// A flush of a whole file system writes out every file written to it
// meanwhile, and may take seconds.
//
// Writes out every file of file's file system (syncfs), then flushes the
// disk's cache once more through file, in a process of its own (one for
// the flushes that follow each other closely, as a copy's do), and waits
// for it unless a stop comes first. Done here where no process can be had.
enum class FileSystemFlushed { Yes, No, Stopped };
FileSystemFlushed flushFileSystemAside(int file, const std::stop_token &stop);
