// Starting kelvarn-cli on Windows: CreateProcessW with its standard output and
// error on pipes, read by a thread each (so no pipe fills up and stalls it),
// and a job object for the memory limit.
#include "CliRun.h"

#include "platform/Unicode.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <thread>

namespace {

// Text that is not valid UTF-8 turns into a single U+FFFD as a whole, so a bad argument still
// reaches the program as something visible.
std::wstring wide(const std::string &utf8)
{
    const std::u16string text = decodeUtf8(utf8).value_or(u"\uFFFD");
    // wchar_t is 16 bits wide on Windows, so the UTF-16 units copy over one to one, surrogate
    // pairs included.
    return {text.begin(), text.end()};
}

// One argument as CommandLineToArgvW (and the C runtime) will split it back:
// in quotes, each quote escaped, the backslashes before a quote doubled.
std::wstring quoted(const std::wstring &argument)
{
    std::wstring result = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows whether they need doubling. In
        // a\"b the one before the quote becomes 2 * 1 + 1 = 3, while in a\b it stays one.
        result.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        result += c;
    }
    result.append(2 * backslashes, L'\\');
    return result + L"\"";
}

std::wstring commandLine(const std::vector<std::string> &args)
{
    // The program comes first because CreateProcessW gets no application name and takes it from
    // here; the quotes keep a path with spaces whole.
    std::wstring command = quoted(wide(kCliProgram));
    for (const std::string &arg : args)
        command += L" " + quoted(wide(arg));
    return command;
}

// What comes out of the read end of a pipe, until it closes or upTo bytes came.
void readAll(HANDLE pipe, std::string &into, std::optional<std::size_t> upTo)
{
    char buffer[65536];
    DWORD got = 0;
    // The limit is checked before each read, so the text may pass upTo by up to one buffer less a
    // byte. ReadFile fails once the last write handle is closed, which ends the loop.
    while ((!upTo || into.size() < *upTo) && ::ReadFile(pipe, buffer, sizeof buffer, &got, nullptr) && got > 0)
        into.append(buffer, got);
    ::CloseHandle(pipe);
}

// A pipe whose write end the child inherits.
bool childPipe(HANDLE &read, HANDLE &write)
{
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    // The read end is taken out of inheritance again, so the child does not hold a reader of its
    // own output.
    return ::CreatePipe(&read, &write, &inherited, 0) && ::SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
}

HANDLE memoryLimitedJob(std::uint64_t limit)
{
    HANDLE job = ::CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION info = {};
    // This limit is on the memory each process in the job commits, not on the job's total.
    info.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_PROCESS_MEMORY;
    info.ProcessMemoryLimit = static_cast<SIZE_T>(limit);
    ::SetInformationJobObject(job, JobObjectExtendedLimitInformation, &info, sizeof info);
    return job;
}

} // namespace

// The reader threads are declared after the strings they fill, so they are destroyed, and thereby
// joined, before those strings.
struct CliProcess::Impl {
    PROCESS_INFORMATION process = {nullptr, nullptr, 0, 0};
    HANDLE job = nullptr;
    bool killed = false;
    std::string out;
    std::string err;
    std::jthread outReader;
    std::jthread errReader;
    std::chrono::steady_clock::time_point deadline;
};

CliProcess::CliProcess(
    const std::vector<std::string> &args, const std::filesystem::path &workDir, const CliLimits &limits)
    : m_impl(std::make_unique<Impl>())
{
    // Only the test is marked as failed; the program is still started, without these limits.
    if (limits.fileSizeLimit > 0 || limits.privileges == Privileges::Drop)
        ADD_FAILURE() << "Windows has no file size limit or privilege drop for a program; the test should skip";
    m_impl->deadline = std::chrono::steady_clock::now() + limits.timeout;
    HANDLE outRead = nullptr, outWrite = nullptr, errRead = nullptr, errWrite = nullptr;
    SECURITY_ATTRIBUTES inherited = {sizeof inherited, nullptr, TRUE};
    // Standard input is the null device, so a program that reads it gets end of file instead of
    // waiting.
    HANDLE input = ::CreateFileW(
        L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING, 0, nullptr);
    if (childPipe(outRead, outWrite) && childPipe(errRead, errWrite)) {
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = input;
        startup.hStdOutput = outWrite;
        startup.hStdError = errWrite;
        std::wstring command = commandLine(args);
        if (limits.addressSpaceLimit > 0)
            m_impl->job = memoryLimitedJob(limits.addressSpaceLimit);
        // Started suspended, so that the program is in the job before its first instruction runs.
        // The command goes in as a writable buffer because CreateProcessW may change it.
        if (::CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED | CREATE_NO_WINDOW,
                nullptr, workDir.c_str(), &startup, &m_impl->process)) {
            if (m_impl->job)
                ::AssignProcessToJobObject(m_impl->job, m_impl->process.hProcess);
            ::ResumeThread(m_impl->process.hThread);
        }
    }
    // The child has its own copies by now. A write end left open here would keep the readers from
    // ever seeing the end of the pipe.
    for (HANDLE handle : {input, outWrite, errWrite})
        if (handle && handle != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle);
    // The readers start even if the program did not: with no write end left, their first read
    // fails and they finish.
    if (outRead)
        m_impl->outReader
            = std::jthread([outRead, this, upTo = limits.outReadUpTo] { readAll(outRead, m_impl->out, upTo); });
    if (errRead)
        m_impl->errReader
            = std::jthread([errRead, this, upTo = limits.errReadUpTo] { readAll(errRead, m_impl->err, upTo); });
}

CliProcess::~CliProcess()
{
    // The process has to end before the Impl goes, since joining the readers waits for the pipes
    // to close.
    if (running())
        kill();
    for (HANDLE handle : {m_impl->process.hProcess, m_impl->process.hThread, m_impl->job})
        if (handle)
            ::CloseHandle(handle);
}

bool CliProcess::running()
{
    // A wait of zero milliseconds only asks: a timeout means the process has not ended. Without a
    // process the answer is false.
    return m_impl->process.hProcess && ::WaitForSingleObject(m_impl->process.hProcess, 0) == WAIT_TIMEOUT;
}

// TerminateProcess only requests the end, so the wait after it makes sure that running() is false
// on return.
void CliProcess::kill()
{
    if (!running())
        return;
    ::TerminateProcess(m_impl->process.hProcess, 1);
    ::WaitForSingleObject(m_impl->process.hProcess, INFINITE);
    m_impl->killed = true;
}

CliRun CliProcess::finish()
{
    while (running() && std::chrono::steady_clock::now() < m_impl->deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (running()) {
        kill();
        ADD_FAILURE() << "kelvarn-cli did not end in time and was killed";
    }
    // Joining comes before the texts are copied: the readers append without a lock, and output may
    // still be in the pipe after the process has ended.
    if (m_impl->outReader.joinable())
        m_impl->outReader.join();
    if (m_impl->errReader.joinable())
        m_impl->errReader.join();
    // The status stays -1 if the program never started, was killed or gives no exit code.
    CliRun run{-1, m_impl->out, m_impl->err};
    DWORD status = 0;
    if (m_impl->process.hProcess && !m_impl->killed && ::GetExitCodeProcess(m_impl->process.hProcess, &status))
        run.status = static_cast<int>(status);
    return run;
}

// Agrees with the constructor, which fails a test that asks for the drop.
bool canDropPrivileges()
{
    return false;
}
