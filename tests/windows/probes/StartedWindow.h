#pragma once

// Starts a program and waits for its top-level window with the given title, or for its first
// window of any title, to be shown, the way the probes find the window they read or time.

#include <windows.h>

#include <string>

struct StartedWindow {
    HANDLE process = nullptr;
    HWND window = nullptr;
};

// The first visible top-level window of the process that `accept` takes, or null.
template <typename Accept> HWND shownWindowOf(DWORD process, Accept accept)
{
    struct Search {
        DWORD process;
        Accept &accept;
        HWND window = nullptr;
    } search{process, accept};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto *search = reinterpret_cast<Search *>(data);
            DWORD owner = 0;
            GetWindowThreadProcessId(window, &owner);
            if (owner != search->process || !IsWindowVisible(window) || !search->accept(window))
                return TRUE;
            search->window = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.window;
}

// The window stays null if the program does not start or shows no such window in time; polls
// every millisecond, so that the moment it is found is the moment it was shown. A null title
// takes the first window the program shows.
inline StartedWindow startAndFindWindow(const wchar_t *program, const wchar_t *title,
                                        DWORD timeoutMs)
{
    StartedWindow started;
    std::wstring command = L"\"" + std::wstring(program) + L"\"";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created = {};
    if (!CreateProcessW(program, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &created))
        return started;
    CloseHandle(created.hThread);
    started.process = created.hProcess;
    const auto titled = [title](HWND window) {
        wchar_t text[256] = {};
        GetWindowTextW(window, text, 256);
        return !title || std::wstring(text) == title;
    };
    const ULONGLONG deadline = GetTickCount64() + timeoutMs;
    while (!started.window && GetTickCount64() < deadline) {
        started.window = shownWindowOf(created.dwProcessId, titled);
        if (!started.window)
            Sleep(1);
    }
    return started;
}
