#pragma once

#include "platform/SystemError.h"

#include <functional>
#include <optional>
#include <ostream>
#include <streambuf>
#include <string_view>
#include <system_error>

// Why what a command printed did not all reach standard output.
struct OutputFailure {
    enum class Cause { ReaderGone, WriteFailed }; // ReaderGone: a pipe whose reading end was closed
    Cause cause;
    SystemError error;
};

// Standard output as a command prints on it. The first write that fails is
// kept with the system's reason and told to onFailure (a job under way then
// stops: what it goes on to print could reach no one); all after it is dropped.
class StandardOutput {
public:
    explicit StandardOutput(std::function<void()> onFailure = {});
    StandardOutput(const StandardOutput &) = delete;
    StandardOutput &operator=(const StandardOutput &) = delete;

    std::ostream &stream() { return m_stream; }
    bool failed() const { return m_buffer.failure().has_value(); }
    // Sends out what is still buffered; why it did not all go out, nullopt when it did.
    std::optional<OutputFailure> finish();

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(std::function<void()> onFailure)
            : m_onFailure(std::move(onFailure))
        {
        }
        const std::optional<OutputFailure> &failure() const { return m_failure; }
        int sync() override;

    protected:
        int_type overflow(int_type next) override;
        std::streamsize xsputn(const char *bytes, std::streamsize count) override;

    private:
        bool write(std::string_view bytes);
        void fail(std::error_code code);

        std::function<void()> m_onFailure;
        std::optional<OutputFailure> m_failure;
    };

    Buffer m_buffer;
    std::ostream m_stream;
};

// The status of a command whose output failed so: 141 (the shell's for
// SIGPIPE) when the reader went away, said nothing of, since it asked for no
// more; else Failed, the reason said on standard error.
int outputFailedStatus(const OutputFailure &failure);

// Prints text on standard output and sends it out: Done, or outputFailedStatus.
int printAll(std::string_view text);
