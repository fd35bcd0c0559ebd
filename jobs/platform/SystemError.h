#pragma once

#include <string>

// The system's words for why a call failed, captured right at the failing
// call (errno on POSIX, GetLastError on Windows) and never read later.
struct SystemError {
    int code = 0;
    std::string reason;

    static SystemError last();
    // True when the failing call found no room to write: the disk full, the
    // user's quota used up, or the file system read-only.
    bool leavesNoRoom() const;
    // The system's own "access denied", for a refusal made before any call would fail.
    static SystemError accessDenied();
    // An error of our own, with no system code behind it.
    static SystemError because(std::string reason) { return {0, std::move(reason)}; }
};
