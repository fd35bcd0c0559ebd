// What a pending copy is on every platform: a value that owns its
// temporary file, moved from hand to hand until it is placed or dropped.
#include "platform/FileCopy.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace {

// A source still changing after this many copies fails, rather than hold up the job.
constexpr int kCopyAttempts = 3;

// Flushes asked for together share the disk's work (the flush of its
// cache), where one after another each would wait for its own.
constexpr std::size_t kFlushesAtOnce = 16;

} // namespace

PendingCopy::PendingCopy(std::intptr_t file, std::intptr_t folder, std::filesystem::path temporary, TargetPlace target,
    Placing placing, std::uint64_t size)
    : m_file(file)
    , m_folder(folder)
    , m_temporary(std::move(temporary))
    , m_target(std::move(target))
    , m_placing(placing)
    , m_size(size)
{
}

PendingCopy::PendingCopy(PendingCopy &&other) noexcept
    : m_file(std::exchange(other.m_file, -1))
    , m_folder(std::exchange(other.m_folder, -1))
    , m_temporary(std::move(other.m_temporary))
    , m_target(std::move(other.m_target))
    , m_placing(other.m_placing)
    , m_size(other.m_size)
    , m_flushError(std::move(other.m_flushError))
    , m_holder(std::exchange(other.m_holder, -1))
{
    other.m_temporary.clear();
}

PendingCopy &PendingCopy::operator=(PendingCopy &&other) noexcept
{
    std::swap(m_file, other.m_file);
    std::swap(m_folder, other.m_folder);
    std::swap(m_temporary, other.m_temporary);
    std::swap(m_target, other.m_target);
    std::swap(m_placing, other.m_placing);
    std::swap(m_size, other.m_size);
    std::swap(m_flushError, other.m_flushError);
    std::swap(m_holder, other.m_holder);
    return *this;
}

PendingCopy::~PendingCopy()
{
    discard();
}

CopyOutcome PendingCopy::place(CopyFailure &failure)
{
    if (!m_flushError)
        return takePlace(failure);
    failure = {CopySide::Target, m_target.path(), *m_flushError};
    discard();
    return CopyOutcome::Failed;
}

void PendingCopy::failFlush(SystemError error)
{
    m_flushError = std::move(error);
}

CopyOutcome PendingCopy::fill(const std::filesystem::path &source, const TargetPlace &target, Placing placing,
    std::stop_token stop, std::optional<PendingCopy> &pending, CopyFailure &failure, const CopyHooks &hooks)
{
    for (int attempt = 0; attempt < kCopyAttempts; ++attempt)
        if (const std::optional<CopyOutcome> outcome = fillOnce(source, target, placing, stop, hooks, pending, failure))
            return *outcome;
    failure = {CopySide::Source, source, SystemError::because("it changed while it was copied")};
    return CopyOutcome::Failed;
}

void PendingCopy::forEachAtOnce(std::span<PendingCopy> copies, const std::function<void(PendingCopy &)> &flush)
{
    std::atomic<std::size_t> next = 0;
    const auto flushEach = [&] {
        for (std::size_t at; (at = next++) < copies.size();)
            flush(copies[at]);
    };
    std::vector<std::jthread> flushing;
    try {
        for (std::size_t thread = 1; thread < std::min(kFlushesAtOnce, copies.size()); ++thread)
            flushing.emplace_back(flushEach);
    } catch (const std::system_error &) { // fewer threads to be had: those there are, and this one
    }
    flushEach(); // here too; the others are joined as flushing goes
}
