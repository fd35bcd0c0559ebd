// Files opened and renamed relative to a folder held open, through ntdll: the
// Win32 calls take whole paths only, and a path is looked up again each time.
#include "RelativeFile.h"

#include <winternl.h>

#include <cstring>
#include <vector>

namespace {

// Goes by way of the thread's last error, so a native status ends up as the same Win32 code and
// message as any other failure: STATUS_OBJECT_NAME_NOT_FOUND becomes ERROR_FILE_NOT_FOUND, which
// isMissing knows.
SystemError statusError(NTSTATUS status)
{
    ::SetLastError(::RtlNtStatusToDosError(status));
    return SystemError::last();
}

// Only points at name's characters, so name must outlive the result.
UNICODE_STRING countedName(const std::filesystem::path &name)
{
    const std::wstring &text = name.native();
    // Lengths are in bytes, without the closing zero: "nul" gives 6.
    const auto bytes = USHORT(text.size() * sizeof(wchar_t));
    return {bytes, bytes, const_cast<PWSTR>(text.c_str())};
}

} // namespace

UniqueHandle openInFolder(HANDLE folder, const std::filesystem::path &name, const RelativeOpen &how, SystemError &error)
{
    UNICODE_STRING counted = countedName(name);
    OBJECT_ATTRIBUTES attributes;
    // With folder as the root, name must be relative, with no leading backslash.
    InitializeObjectAttributes(&attributes, &counted, OBJ_CASE_INSENSITIVE, folder, nullptr);
    IO_STATUS_BLOCK status;
    HANDLE opened = INVALID_HANDLE_VALUE;
    // FILE_SYNCHRONOUS_IO_NONALERT requires SYNCHRONIZE access, so it is added whatever how.access
    // asks for; the handle then serves plain blocking reads and writes.
    const NTSTATUS result = ::NtCreateFile(&opened, how.access | SYNCHRONIZE, &attributes, &status, nullptr,
        FILE_ATTRIBUTE_NORMAL, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, how.disposition,
        how.options | FILE_SYNCHRONOUS_IO_NONALERT, nullptr, 0);
    if (NT_SUCCESS(result))
        return UniqueHandle(opened);
    error = statusError(result);
    return UniqueHandle();
}

// Through NtSetInformationFile itself: Wine's SetFileInformationByHandle
// refuses a rename relative to a folder (ERROR_INVALID_PARAMETER).
bool renameInto(HANDLE file, HANDLE folder, const std::filesystem::path &name, Placing placing, SystemError &error)
{
    const std::wstring &text = name.native();
    const std::size_t nameBytes = text.size() * sizeof(wchar_t);
    // The name follows the fixed part in one block, with zeroed room for a closing zero: on 64-bit
    // Windows "a.txt" takes 20 + 10 + 2 = 32 bytes.
    std::vector<char> buffer(offsetof(FILE_RENAME_INFO, FileName) + nameBytes + sizeof(wchar_t));
    auto *rename = reinterpret_cast<FILE_RENAME_INFO *>(buffer.data());
    rename->ReplaceIfExists = placing == Placing::Replace;
    rename->RootDirectory = folder;
    // In bytes, the spare zero left out.
    rename->FileNameLength = DWORD(nameBytes);
    std::memcpy(rename->FileName, text.c_str(), nameBytes);
    IO_STATUS_BLOCK status;
    const NTSTATUS result = ::NtSetInformationFile(file, &status, rename, ULONG(buffer.size()), FileRenameInformation);
    if (NT_SUCCESS(result))
        return true;
    error = statusError(result);
    return false;
}

bool removeOnClose(HANDLE file, SystemError &error)
{
    FILE_DISPOSITION_INFO disposition{TRUE};
    if (::SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition))
        return true;
    error = SystemError::last();
    return false;
}
