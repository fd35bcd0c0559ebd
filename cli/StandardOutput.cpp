#include "StandardOutput.h"

#include "CommandLine.h"

#include <cerrno>
#include <cstdio>
#include <fmt/format.h>
#include <system_error>
#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace {

// The failure of a write to a pipe whose reader went away: EPIPE on POSIX. On
// Windows the C library calls it "Invalid argument"; the system's own error,
// still the last one, tells it.
bool readerGone([[maybe_unused]] std::error_code code)
{
#ifdef _WIN32
    const DWORD error = ::GetLastError();
    // Not connected: a pipe of the host's under Wine (kelvarn-cli.exe ... | head).
    return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
#else
    return code == std::errc::broken_pipe;
#endif
}

} // namespace

StandardOutput::StandardOutput(std::function<void()> onFailure)
    : m_buffer(std::move(onFailure))
    , m_stream(&m_buffer)
{
}

std::optional<OutputFailure> StandardOutput::finish()
{
    m_stream.flush();
    return m_buffer.failure();
}

// Written through fmt, which writes to a Windows console in UTF-16 so that
// names show as they are, and elsewhere to the C stream, whose buffer gathers
// the small pieces.
bool StandardOutput::Buffer::write(std::string_view bytes)
{
    if (m_failure)
        return false;
#ifdef _WIN32
    // Anything but a console is written as fmt would write it, by the C
    // stream, but without its exception: unwinding one clears the system's
    // last error, which alone tells a reader gone.
    if (!::_isatty(::_fileno(stdout))) {
        if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size())
            return true;
        fail(std::error_code(errno, std::generic_category()));
        return false;
    }
#endif
    try {
        fmt::print(stdout, "{}", bytes);
        return true;
    } catch (const std::system_error &error) {
        fail(error.code());
        return false;
    }
}

void StandardOutput::Buffer::fail(std::error_code code)
{
    const OutputFailure::Cause cause
        = readerGone(code) ? OutputFailure::Cause::ReaderGone : OutputFailure::Cause::WriteFailed;
    m_failure = OutputFailure{cause, SystemError{code.value(), code.message()}};
    if (m_onFailure)
        m_onFailure();
}

int StandardOutput::Buffer::sync()
{
    if (m_failure)
        return -1;
    if (std::fflush(stdout) == 0)
        return 0;
    fail(std::error_code(errno, std::generic_category()));
    return -1;
}

StandardOutput::Buffer::int_type StandardOutput::Buffer::overflow(int_type next)
{
    if (traits_type::eq_int_type(next, traits_type::eof()))
        return sync() == 0 ? traits_type::not_eof(next) : traits_type::eof();
    const char c = traits_type::to_char_type(next);
    return write({&c, 1}) ? next : traits_type::eof();
}

std::streamsize StandardOutput::Buffer::xsputn(const char *bytes, std::streamsize count)
{
    return write({bytes, std::size_t(count)}) ? count : 0;
}

int outputFailedStatus(const OutputFailure &failure)
{
    if (failure.cause == OutputFailure::Cause::ReaderGone)
        return ClosedOutput;
    printError("Cannot write to standard output: " + failure.error.reason);
    return Failed;
}

int printAll(std::string_view text)
{
    StandardOutput out;
    out.stream() << text;
    const std::optional<OutputFailure> failure = out.finish();
    return failure ? outputFailedStatus(*failure) : Done;
}
