#pragma once

#include "platform/FileCopy.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

// What a batch's flush calls first on its thread: empty, or a test holding
// the flush up as a disk slow to answer would.
using BeforeFlush = std::function<void()>;

// The flush of a batch of copies on a thread of its own, so that the copies
// of the next are written meanwhile; the copies are flushed together (see
// PendingCopy::flushTogether). A stop gives
// the flush up at once: the copies' temporary files are removed and nothing
// is placed, while the thread, which owns all that it uses, ends alone
// whenever the system lets its flush go.
class BatchFlush {
public:
    BatchFlush(std::vector<PendingCopy> copies, std::stop_token stop, BeforeFlush beforeFlush);
    // Gives the flush up unless its copies were taken.
    ~BatchFlush();
    BatchFlush(const BatchFlush &) = delete;
    BatchFlush &operator=(const BatchFlush &) = delete;

    std::size_t size() const { return m_size; }
    // Waits for the flush to end: the copies, flushed, to be placed; or
    // nullopt after a stop, the flush given up.
    [[nodiscard]] std::optional<std::vector<PendingCopy>> take();

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    std::size_t m_size;
};
