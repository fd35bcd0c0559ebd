/*
 * Keeps the status's three parts whole and derives from them both what the label shows and what
 * its tool tip says. show stores the parts, has refit write the label, then gives the tip the same
 * parts uncut on one line. The label's own text is the cut version, so refit starts from the
 * stored parts each time, and a widened label gets more of its path back. neededHeight measures
 * what the label holds, so refit comes before it.
 */
#include "StatusLine.h"

#include "WideText.h"

#include <commctrl.h>

#include <cwchar>
#include <iterator>

namespace {

constexpr int kTipWidth = 600; // pixels: a longer tip wraps

// path cut in the middle with an ellipsis so that it fits one line of label.
std::wstring pathFitting(HWND label, const std::filesystem::path &path)
{
    std::wstring text = path.native();
    text.append(4, L'\0'); // the room DT_MODIFYSTRING may need for the ellipsis
    RECT line = {};
    ::GetClientRect(label, &line);
    // Drawn off screen: only the cut string is wanted.
    HDC screen = ::GetDC(label);
    // A memory device context takes the label's font for measuring but puts nothing on the screen.
    HDC dc = ::CreateCompatibleDC(screen);
    ::ReleaseDC(label, screen);
    ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(label, WM_GETFONT, 0, 0)));
    ::DrawTextW(dc, text.data(), static_cast<int>(path.native().size()), &line,
        DT_SINGLELINE | DT_NOPREFIX | DT_PATH_ELLIPSIS | DT_MODIFYSTRING);
    ::DeleteDC(dc);
    // Drops the spare nulls, and whatever lies past the end of a shortened path.
    text.resize(std::wcslen(text.c_str()));
    return text;
}

std::wstring windowText(HWND control)
{
    // One more than the length, for the closing null; the count really copied then sets the final
    // size.
    std::wstring text(static_cast<std::size_t>(::GetWindowTextLengthW(control)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(::GetWindowTextW(control, text.data(), static_cast<int>(text.size()))));
    return text;
}

// The status's tool, label, on the tool tip of window, its text text.
TTTOOLINFOW toolOf(HWND window, HWND label, wchar_t *text)
{
    TTTOOLINFOW tool = {};
    tool.cbSize = sizeof tool;
    tool.hwnd = window;
    // The tip knows a tool by its window and id together, so adding, updating and reading must all
    // use this same pair.
    tool.uId = reinterpret_cast<UINT_PTR>(label);
    tool.lpszText = text;
    return tool;
}

} // namespace

StatusLine::StatusLine(HWND window, HWND label, HINSTANCE instance)
    : m_window(window)
    , m_label(label)
    , m_tip(::CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
          CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window, nullptr, instance, nullptr))
{
    wchar_t nothing[] = L"";
    TTTOOLINFOW tool = toolOf(m_window, m_label, nothing);
    // The id is a window handle, and the tip subclasses that window to see the mouse over it. A
    // static control gets mouse messages only with SS_NOTIFY, which the form sets on the label.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ::SendMessageW(m_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    ::SendMessageW(m_tip, TTM_SETMAXTIPWIDTH, 0, kTipWidth); // long paths wrap
}

void StatusLine::show(const std::string &text, const std::filesystem::path &path, const std::string &remark)
{
    m_text = wideText(text);
    m_path = path;
    m_remark = wideText(remark);
    refit();
    std::wstring whole = m_text;
    // Empty parts add no space: "Done", "C:\out" and no remark give "Done C:\out".
    for (const std::wstring &part : {m_path.native(), m_remark})
        whole += part.empty() ? L"" : L" " + part;
    const TTTOOLINFOW tool = toolOf(m_window, m_label, whole.data());
    ::SendMessageW(m_tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void StatusLine::refit()
{
    std::wstring lines = m_text;
    if (!m_path.empty())
        lines += L"\n" + pathFitting(m_label, m_path);
    if (!m_remark.empty())
        lines += L"\n" + m_remark;
    // The form refits on every change of size, so an unchanged text is not set again, which would
    // repaint the label for nothing.
    if (lines != windowText(m_label))
        ::SetWindowTextW(m_label, lines.c_str());
}

int StatusLine::neededHeight() const
{
    const std::wstring shown = windowText(m_label);
    RECT room = {};
    ::GetClientRect(m_label, &room);
    // DT_CALCRECT draws nothing: it wraps at the given width and moves bottom down to the height
    // used.
    RECT needed = {0, 0, room.right, 0};
    HDC dc = ::GetDC(m_label);
    ::SelectObject(dc, reinterpret_cast<HFONT>(::SendMessageW(m_label, WM_GETFONT, 0, 0)));
    ::DrawTextW(dc, shown.c_str(), static_cast<int>(shown.size()), &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    ::ReleaseDC(m_label, dc);
    return needed.bottom;
}

std::wstring StatusLine::tip() const
{
    wchar_t text[2048] = {};
    TTTOOLINFOW tool = toolOf(m_window, m_label, text);
    ::SendMessageW(m_tip, TTM_GETTEXTW, std::size(text), reinterpret_cast<LPARAM>(&tool));
    return text;
}
