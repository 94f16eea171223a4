#pragma once

// Starts a program and waits for its top-level window with the given title, or for its first
// window of any title, to be shown, the way the probes find the window they read or time.

#include <windows.h>

#include <string>

struct TStartedWindow {
    HANDLE process = nullptr;
    HWND window = nullptr;
};

namespace started_window_detail
{
struct Search {
    DWORD process;
    const wchar_t *title;
    HWND window = nullptr;
};

inline BOOL CALLBACK match(HWND window, LPARAM data)
{
    auto *search = reinterpret_cast<Search *>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    if (process == search->process && IsWindowVisible(window) &&
        (!search->title || std::wstring(title) == search->title)) {
        search->window = window;
        return FALSE;
    }
    return TRUE;
}
} // namespace started_window_detail

// The window stays null if the program does not start or shows no such window in time; polls
// every millisecond, so that the moment it is found is the moment it was shown. A null title
// takes the first window the program shows.
inline TStartedWindow StartAndFindWindow(const wchar_t *program, const wchar_t *title,
                                         DWORD timeoutMs)
{
    TStartedWindow started;
    std::wstring command = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created = {};
    if (!CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &created))
        return started;
    CloseHandle(created.hThread);
    started.process = created.hProcess;
    started_window_detail::Search search{created.dwProcessId, title};
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!search.window && GetTickCount64() < deadline) {
        EnumWindows(started_window_detail::match, reinterpret_cast<LPARAM>(&search));
        if (!search.window)
            Sleep(1);
    }
    started.window = search.window;
    return started;
}
