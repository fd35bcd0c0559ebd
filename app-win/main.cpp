// Kelvarn: gathers the textures that a tree of model files uses.
#include "Unit1.h"

#include "Captions.h"
#include "MessageLoop.h"
#include "WideText.h"
#include "WindowArguments.h"
#include "WorkFolder.h"
#include "platform/ProgramFolder.h"

#include <commctrl.h>
#include <objbase.h>
#include <shlobj.h>

#include <algorithm>

namespace {

std::filesystem::path documentsFolder()
{
    PWSTR path = nullptr;
    std::filesystem::path folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(FOLDERID_Documents, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = path;
    ::CoTaskMemFree(path);
    return folder;
}

// The program's folder for a portable copy; Documents\Kelvarn where the program
// folder cannot be written (Program Files).
std::filesystem::path workFolder()
{
    return chooseWorkFolder(
        WorkFolderHome::ProgramFolder, {.program = programFolder(), .documents = documentsFolder()});
}

// The language of the user's Windows: Russian on a Russian one.
Language systemsLanguage()
{
    wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
    const int length = ::GetUserDefaultLocaleName(name, LOCALE_NAME_MAX_LENGTH);
    const std::wstring locale(name, static_cast<std::size_t>(std::max(length - 1, 0)));
    std::string ascii; // locale names are ASCII
    for (const wchar_t letter : locale)
        ascii += static_cast<char>(letter);
    return systemLanguage(ascii);
}

// Runs the window until it is closed; a folder given starts the chosen action on it.
int runWindow(HINSTANCE instance, int showCommand, const WindowArguments &arguments, Language language)
{
    TForm1 window(instance, FormServices::desktop(), workFolder(), language);
    ::ShowWindow(window.handle(), showCommand);
    if (!arguments.modelsFolder.empty())
        window.runOnFolder(arguments.modelsFolder);
    return runMessageLoop(window);
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int showCommand)
{
    const WindowArguments arguments = readWindowArguments(commandLineArguments());
    const Language language = arguments.language.value_or(systemsLanguage());
    if (arguments.refusal) {
        const Wording wording(translationInto(language));
        FormServices::desktop().showMessage(nullptr, MessageKind::Error, wideText(wording.text(caption::kError)),
            wideText(wording.text(arguments.refusal, {arguments.refused})));
        return EXIT_FAILURE;
    }
    // The folder browser's new-style dialog needs a single-threaded apartment.
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    const INITCOMMONCONTROLSEX controls = {sizeof controls, ICC_STANDARD_CLASSES | ICC_PROGRESS_CLASS};
    ::InitCommonControlsEx(&controls);
    const int status = runWindow(instance, showCommand, arguments, language);
    if (SUCCEEDED(com))
        ::CoUninitialize();
    return status;
}
