#include "Unit1.h"

#include "Captions.h"
#include "FormFont.h"
#include "FormLayout.h"
#include "ListTextures.h"
#include "ScreenPlace.h"
#include "WideText.h"
#include "WindowMessages.h"

#include <commctrl.h>

#include <algorithm>
#include <utility>

namespace {

constexpr wchar_t kWindowClass[] = L"KelvarnWindow";
// A sizeable frame with the minimise and maximise buttons: the results take the room the user gives them.
constexpr DWORD kWindowStyle = WS_OVERLAPPEDWINDOW;
constexpr SIZE kDesignedClient = {290, 226};
constexpr int kListActionId = 101;
constexpr int kCopyActionId = 102;
constexpr int kBumpMapsId = 103;
constexpr int kUpdateDifferingId = 104;
constexpr int kMakeOriginalsId = 105;
constexpr int kDescriptorsId = 106;
constexpr UINT kMarqueeIntervalMs = 30;
// The room the results take beside and below the form, at 96 DPI.
constexpr SIZE kResultsClient = {640, 360};
// The least height the results keep when the user makes the window smaller, at 96 DPI.
constexpr int kResultsLeastHeight = 120;
constexpr int kResultsMargin = 8;

void registerWindowClass(HINSTANCE instance, WNDPROC procedure)
{
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.hIcon = ::LoadIconW(instance, MAKEINTRESOURCEW(1));
    windowClass.lpszClassName = kWindowClass;
    ::RegisterClassExW(&windowClass); // fails harmlessly when a second window registers it again
}

// A control captioned with the UTF-8 text caption.
HWND createChild(
    HWND parent, HINSTANCE instance, const wchar_t *windowClass, const std::string &caption, DWORD style, int id)
{
    return ::CreateWindowExW(0, windowClass, wideText(caption).c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
        parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
}

// The bar runs from minimum to maximum, its busy state ended.
void showBarRange(HWND bar, int minimum, int maximum)
{
    ::SendMessageW(bar, PBM_SETMARQUEE, FALSE, 0);
    ::SetWindowLongPtrW(bar, GWL_STYLE, ::GetWindowLongPtrW(bar, GWL_STYLE) & ~PBS_MARQUEE);
    ::SendMessageW(bar, PBM_SETRANGE32, static_cast<WPARAM>(minimum), static_cast<LPARAM>(maximum));
}

void showBarBusy(HWND bar)
{
    ::SetWindowLongPtrW(bar, GWL_STYLE, ::GetWindowLongPtrW(bar, GWL_STYLE) | PBS_MARQUEE);
    ::SendMessageW(bar, PBM_SETMARQUEE, TRUE, kMarqueeIntervalMs);
}

} // namespace

TForm1::TForm1(HINSTANCE instance, FormServices services, std::filesystem::path workFolder, Language language)
    : m_services(std::move(services))
    , m_wording(translationInto(language))
    , m_resultsWording(translationInto(language))
    , m_okCommand(*this, WorkFolder(workFolder), m_wording)
    , m_originalsCommand(*this, WorkFolder(std::move(workFolder)), m_wording)
    , m_runner(
          [this](std::function<void()> call) {
              m_queued.push(std::move(call));
              ::PostMessageW(m_window, kRunQueuedCalls, 0, 0);
          },
          static_cast<JobForm &>(*this))
{
    registerWindowClass(instance, windowProc);
    m_window = ::CreateWindowExW(WS_EX_ACCEPTFILES, kWindowClass, wideText(caption::kProgramName).c_str(), kWindowStyle,
        CW_USEDEFAULT, CW_USEDEFAULT, 0, 0, nullptr, nullptr, instance, this);
    createControls(instance);
    ACCEL find = {FVIRTKEY | FCONTROL, 'F', ResultsList::kFindCommand};
    m_shortcuts = ::CreateAcceleratorTableW(&find, 1);
    layOut(::GetDpiForWindow(m_window), nullptr);
    ::SetFocus(m_controls.Button1);
}

TForm1::~TForm1()
{
    if (m_window)
        ::DestroyWindow(m_window);
    if (m_font)
        ::DeleteObject(m_font);
    if (m_shortcuts)
        ::DestroyAcceleratorTable(m_shortcuts);
}

void TForm1::createControls(HINSTANCE instance)
{
    // Created in the tab order: OK, Stop, the two actions, the option boxes.
    m_controls.ProgressBar1 = createChild(m_window, instance, PROGRESS_CLASSW, "", 0, 0);
    const auto captioned = [&](const char *caption, DWORD style, int id) {
        return createChild(m_window, instance, WC_BUTTONW, m_wording.text(caption), style, id);
    };
    m_controls.Button1 = captioned(caption::kOk, BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, IDOK);
    // IDCANCEL: the message loop's dialog handling presses it on Escape.
    m_controls.Button2 = captioned(caption::kStop, BS_PUSHBUTTON | WS_TABSTOP, IDCANCEL);
    ::EnableWindow(m_controls.Button2, FALSE);
    m_controls.RadioGroup1 = captioned(caption::kActions, BS_GROUPBOX, 0);
    m_controls.ListAction = captioned(caption::kListAction, BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, kListActionId);
    m_controls.CopyAction = captioned(caption::kCopyAction, BS_AUTORADIOBUTTON, kCopyActionId);
    m_controls.CheckBox1 = captioned(caption::kBumpMaps, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, kBumpMapsId);
    m_controls.CheckBox2 = captioned(caption::kUpdateDiffering, BS_AUTOCHECKBOX | WS_TABSTOP, kUpdateDifferingId);
    m_controls.CheckBox3 = captioned(caption::kDescriptors, BS_AUTOCHECKBOX | WS_TABSTOP, kDescriptorsId);
    m_controls.Label1 = createChild(m_window, instance, WC_STATICW, "", SS_LEFT | SS_NOPREFIX | SS_NOTIFY, 0);
    m_controls.OriginalsButton = captioned(caption::kMakeOriginals, BS_PUSHBUTTON | WS_TABSTOP, kMakeOriginalsId);
    ::ShowWindow(m_controls.OriginalsButton, SW_HIDE); // until a copy is refused for want of the list
    m_status = std::make_unique<StatusLine>(m_window, m_controls.Label1, instance);
    m_results = std::make_unique<ResultsList>(m_window, instance, m_resultsWording,
        [this](const std::filesystem::path &folder) { m_okCommand.openFolder(folder); });
    resetProgress();
    setAction(kListJob);
    for (HWND option : {m_controls.CheckBox1, m_controls.CheckBox2, m_controls.CheckBox3})
        ::EnableWindow(option, FALSE);
}

void TForm1::layOut(UINT dpi, const RECT *suggested)
{
    HFONT font = createFormFont(dpi);
    // The radio buttons sit on the form, over the group box, at the group's place plus their own.
    const SIZE client = placeControls(m_window, font, dpi, kDesignedClient,
        {{m_controls.ProgressBar1, {8, 8, 202, 25}, CaptionRoom::None},
            {m_controls.Button1, {127, 95, 202, 120}, CaptionRoom::Button},
            // Stop came later: to the right of OK, so that every other control keeps its place.
            {m_controls.Button2, {208, 95, 283, 120}, CaptionRoom::Button},
            {m_controls.RadioGroup1, {8, 31, 202, 89}, CaptionRoom::None},
            {m_controls.ListAction, {16, 46, 194, 63}, CaptionRoom::CheckMark},
            {m_controls.CopyAction, {16, 66, 194, 83}, CaptionRoom::CheckMark},
            {m_controls.CheckBox1, {8, 99, 121, 116}, CaptionRoom::CheckMark},
            {m_controls.Label1, {8, 127, 202, 181}, CaptionRoom::None}, // four lines of status
            {m_controls.OriginalsButton, {8, 127, 202, 152},
                CaptionRoom::Button}, // in the status's place, when offered
            // The update box came last, the descriptors box after it: below
            // the status, so that every other control keeps its place.
            {m_controls.CheckBox2, {8, 184, 202, 201}, CaptionRoom::CheckMark},
            {m_controls.CheckBox3, {8, 204, 202, 221}, CaptionRoom::CheckMark}});
    m_results->setFont(font);
    if (m_font)
        ::DeleteObject(m_font);
    m_font = font;
    m_formClient = client;
    m_statusLeast = placeOf(m_controls.Label1).bottom - placeOf(m_controls.Label1).top;
    sizeWindow(dpi, suggested);
    fitStatus();
}

RECT TForm1::placeOf(HWND control) const
{
    RECT place = {};
    ::GetWindowRect(control, &place);
    ::MapWindowPoints(nullptr, m_window, reinterpret_cast<POINT *>(&place), 2);
    return place;
}

// The status's path cut to its present width, the status as tall as its text
// (never less than as placed), the boxes below it and the results moved down
// with it, the window grown or shrunk by as much where it stands (a maximised
// one keeps its size and gives the results less room).
void TForm1::fitStatus()
{
    m_status->refit();
    const RECT status = placeOf(m_controls.Label1);
    const int growth = std::max(m_status->neededHeight(), m_statusLeast) - (status.bottom - status.top);
    if (growth == 0)
        return;
    ::MoveWindow(m_controls.Label1, status.left, status.top, status.right - status.left,
        status.bottom - status.top + growth, TRUE);
    for (HWND below : {m_controls.CheckBox2, m_controls.CheckBox3}) {
        const RECT box = placeOf(below);
        ::MoveWindow(below, box.left, box.top + growth, box.right - box.left, box.bottom - box.top, TRUE);
    }
    m_formClient.cy += growth;
    if (!::IsZoomed(m_window)) {
        RECT now = {};
        ::GetWindowRect(m_window, &now);
        placeWindow({now.right - now.left, now.bottom - now.top + growth}, &now);
    }
    layOutResults();
}

int TForm1::scaled(int at96) const
{
    return ::MulDiv(at96, static_cast<int>(::GetDpiForWindow(m_window)), USER_DEFAULT_SCREEN_DPI);
}

void TForm1::sizeWindow(UINT dpi, const RECT *suggested)
{
    SIZE client = m_formClient;
    if (m_resultsShown) {
        client.cx = std::max<LONG>(client.cx, scaled(kResultsClient.cx));
        client.cy += scaled(kResultsClient.cy);
    }
    placeWindow(windowSize(m_window, client, dpi), suggested);
    layOutResults();
}

void TForm1::placeWindow(SIZE size, const RECT *suggested)
{
    RECT now = {};
    ::GetWindowRect(m_window, &now);
    const POINT wanted = suggested ? POINT{suggested->left, suggested->top}
        : m_resultsShown           ? POINT{now.left, now.top}
                                   : centredOrigin(m_window, size);
    // Grown with the results, the window may reach past the screen's edge: it
    // moves back, and shrinks to the screen where it is larger.
    const RECT place = keptOnScreen(wanted, size);
    ::SetWindowPos(m_window, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
        SWP_NOZORDER | SWP_NOACTIVATE);
}

// The results fill the client area below the form; the status is as wide as they are.
void TForm1::layOutResults()
{
    if (!m_resultsShown)
        return;
    RECT client = {};
    ::GetClientRect(m_window, &client);
    const int margin = scaled(kResultsMargin);
    const RECT button = placeOf(m_controls.Button1);
    m_results->place(
        {margin, m_formClient.cy, client.right - margin, std::max(client.bottom - margin, m_formClient.cy)},
        button.bottom - button.top);
    // The status as wide as the results, so that its lines (longer in English) wrap less and all show.
    const RECT status = placeOf(m_controls.Label1);
    const int width = std::max<int>(client.right - margin - status.left, m_formClient.cx - margin - status.left);
    if (width == status.right - status.left)
        return;
    ::SetWindowPos(m_controls.Label1, nullptr, 0, 0, width, status.bottom - status.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    ::InvalidateRect(m_controls.Label1, nullptr, TRUE); // a static control repaints only its new part
}

// The form whole, and with the results some room for them.
void TForm1::limitSize(MINMAXINFO &limits) const
{
    SIZE least = m_formClient;
    if (m_resultsShown)
        least.cy += scaled(kResultsLeastHeight);
    const SIZE size = windowSize(m_window, least, ::GetDpiForWindow(m_window));
    limits.ptMinTrackSize = {size.cx, size.cy};
}

void TForm1::showResults(const clltr &job, JobReport report)
{
    m_results->show(job, std::move(report));
    if (std::exchange(m_resultsShown, true))
        return;
    if (::IsZoomed(m_window))
        layOutResults(); // the room is the user's choice already
    else
        sizeWindow(::GetDpiForWindow(m_window), nullptr);
}

LRESULT CALLBACK TForm1::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto *self = static_cast<TForm1 *>(reinterpret_cast<CREATESTRUCTW *>(lParam)->lpCreateParams);
        self->m_window = window;
        ::SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto *self = reinterpret_cast<TForm1 *>(::GetWindowLongPtrW(window, GWLP_USERDATA));
    return self ? self->handleMessage(message, wParam, lParam) : ::DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TForm1::handleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kRunQueuedCalls:
        m_queued.runAll();
        return 0;
    case WM_COMMAND:
        if (!m_results || !m_results->handleCommand(wParam, lParam))
            handleCommand(wParam);
        return 0;
    case WM_NOTIFY:
        if (m_results && m_results->handleNotify(*reinterpret_cast<NMHDR *>(lParam)))
            return 0;
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    case WM_DROPFILES:
        handleDrop(reinterpret_cast<HDROP>(wParam));
        return 0;
    case WM_CONTEXTMENU:
        if (m_results
            && m_results->handleContextMenu(reinterpret_cast<HWND>(wParam),
                {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))}))
            return 0;
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    case WM_SIZE:
        // The results take the room the window gives them; the status may have
        // widened with it: its path is cut again from the whole, its lines counted again.
        if (m_status) {
            layOutResults();
            fitStatus();
        }
        return 0;
    case WM_GETMINMAXINFO:
        if (m_status)
            limitSize(*reinterpret_cast<MINMAXINFO *>(lParam));
        return 0;
    case WM_DPICHANGED:
        layOut(HIWORD(wParam), reinterpret_cast<const RECT *>(lParam));
        return 0;
    case WM_CLOSE:
        // Closing stops the job; its result is not shown.
        m_runner.stop();
        ::DestroyWindow(m_window);
        return 0;
    case WM_NCDESTROY:
        ::SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        m_runner.stop();
        m_window = nullptr;
        ::PostQuitMessage(0);
        return 0;
    default:
        return ::DefWindowProcW(m_window, message, wParam, lParam);
    }
}

void TForm1::handleCommand(WPARAM wParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return;
    switch (LOWORD(wParam)) {
    case IDOK:
        // Enter presses OK wherever the focus is, while OK is enabled.
        if (::IsWindowEnabled(m_controls.Button1))
            Button1Click();
        break;
    case IDCANCEL:
        // Escape comes here whether Stop is enabled or not.
        if (::IsWindowEnabled(m_controls.Button2))
            Button2Click();
        break;
    case kListActionId:
    case kCopyActionId:
        RadioGroup1Click();
        break;
    case kMakeOriginalsId:
        m_originalsCommand.run();
        break;
    default:
        break;
    }
}

void TForm1::resetProgress()
{
    showBarRange(m_controls.ProgressBar1, 0, 100);
    ::SendMessageW(m_controls.ProgressBar1, PBM_SETPOS, 0, 0);
}

void TForm1::lockControls()
{
    setControlsEnabled(false);
}

void TForm1::unlockControls()
{
    ::EnableWindow(m_controls.Button2, FALSE);
    setControlsEnabled(true);
    resetProgress();
}

void TForm1::showSearching()
{
    showBarBusy(m_controls.ProgressBar1);
    showStatus(m_wording.searching(), {}, {});
}

void TForm1::setProgressRange(int minimum, int maximum)
{
    m_barMaximum = maximum;
    showBarRange(m_controls.ProgressBar1, minimum, maximum);
    // A model may be told before the search has counted them all, while the bar was busy, which kept no position.
    ::SendMessageW(m_controls.ProgressBar1, PBM_SETPOS, static_cast<WPARAM>(m_barPosition), 0);
}

void TForm1::setProgressPosition(int position)
{
    m_barPosition = position;
    ::SendMessageW(m_controls.ProgressBar1, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    if (m_barMaximum > 0)
        showStatus(m_wording.reading(position, m_barMaximum), {}, {});
}

void TForm1::showCopying(const CopyProgress &progress)
{
    showStatus(m_wording.copying(progress), {}, {});
}

void TForm1::openInShell(const std::filesystem::path &path)
{
    m_okCommand.openResult(path);
}

void TForm1::showStatus(const std::string &text, const std::filesystem::path &path, const std::string &remark)
{
    m_status->show(text, path, remark);
    fitStatus();
}
