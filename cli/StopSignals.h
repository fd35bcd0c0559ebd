#pragma once

#include <memory>
#include <optional>
#include <stop_token>

// While it lives, the ways a user asks a running program to end (Ctrl-C,
// SIGTERM and SIGHUP; on Windows Ctrl-C, Ctrl-Break and closing the console)
// ask the job to stop through stop instead, so that it ends cleanly; a second
// one ends the program at once. One at a time in a program.
class StopSignals {
public:
    explicit StopSignals(std::stop_source stop);
    ~StopSignals();
    StopSignals(const StopSignals &) = delete;
    StopSignals &operator=(const StopSignals &) = delete;

    // The status the shell gives a program that the first of them ended (130
    // for Ctrl-C, 143 for SIGTERM: 128 and the signal's number); nullopt
    // while none came.
    std::optional<int> exitStatus() const;

private:
    struct Watch;
    std::unique_ptr<Watch> m_watch;
};
