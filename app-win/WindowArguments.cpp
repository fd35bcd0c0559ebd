/*
 * Turns the words of the command line into the window's starting options. commandLineArguments
 * gives them without the program's name; readWindowArguments walks them once and stops at the
 * first it cannot accept, returning that refusal alone and dropping what it had read.
 */
#include "WindowArguments.h"

#include "platform/Unicode.h"

#include <windows.h>

#include <shellapi.h>

namespace {

std::string utf8Text(const std::wstring &text)
{
    return toUtf8(std::u16string(text.begin(), text.end()));
}

WindowArguments refusing(const char *refusal, const std::wstring &refused)
{
    WindowArguments wrong;
    wrong.refusal = refusal;
    wrong.refused = utf8Text(refused);
    return wrong;
}

} // namespace

WindowArguments readWindowArguments(const std::vector<std::wstring> &arguments)
{
    WindowArguments read;
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        if (*argument == L"--lang") {
            // The iterator moves on only when a word follows, so a closing --lang gives an empty
            // name and the loop's own increment stays within the list.
            const std::wstring name = std::next(argument) != arguments.end() ? *++argument : std::wstring();
            read.language = languageNamed(utf8Text(name));
            if (!read.language)
                return refusing("The language %1 is not ru or en", name);
        } else if (argument->starts_with(L"-") && argument->size() > 1) {
            return refusing("Unknown option %1", *argument);
        } else if (!read.modelsFolder.empty()) {
            return refusing("Only one folder can be given; %1 is one too many", *argument);
        } else {
            read.modelsFolder = *argument;
        }
    }
    return read;
}

std::vector<std::wstring> commandLineArguments()
{
    int count = 0;
    wchar_t **split = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::wstring> arguments;
    // A failed split is null and leaves the list empty.
    for (int index = 1; split && index < count; ++index)
        arguments.emplace_back(split[index]);
    ::LocalFree(split);
    return arguments;
}
