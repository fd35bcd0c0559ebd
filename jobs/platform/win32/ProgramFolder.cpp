#include "platform/ProgramFolder.h"

#include "Win32.h"

#include <string>

std::filesystem::path programFolder()
{
    // The buffer grows until the whole name fits: the path may be longer than MAX_PATH.
    std::wstring name(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}
