// Runs a Windows program for a check that nobody watches, and ends it at once, failing, when it
// shows a message box: a program that cannot start (Qt's "no Qt platform plugin could be
// initialized", a C runtime error) says so in a modal box and waits for a click that never
// comes, until the check's timeout. Otherwise it passes the program's exit code on. The
// program runs in a job that ends with this one, so ending this process ends the program too.
//
//   no_dialog.exe PROGRAM.exe [ARGUMENTS...]

#include "StartedWindow.h"

#include <windows.h>

#include <cstdio>
#include <string>

namespace
{

// One argument quoted as CommandLineToArgvW and the C runtime read it back.
std::wstring quoted(const std::wstring &argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos)
        return argument;
    std::wstring text = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : argument) {
        if (c == L'\\') {
            ++backslashes;
            continue;
        }
        // Backslashes before a quote are doubled, and the quote escaped.
        text.append(c == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        text += c;
    }
    text.append(2 * backslashes, L'\\');
    return text + L"\"";
}

std::string utf8(const std::wstring &text)
{
    const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), nullptr, 0,
                                         nullptr, nullptr);
    std::string bytes(size, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.c_str(), int(text.size()), bytes.data(), size, nullptr,
                        nullptr);
    return bytes;
}

std::wstring windowText(HWND window)
{
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

// A message box is a visible top-level window of the dialog class "#32770"; Qt's own windows
// and dialogs have classes of their own.
bool isMessageBox(HWND window)
{
    wchar_t className[16] = {};
    GetClassNameW(window, className, 16);
    return std::wstring(className) == L"#32770";
}

// The box's caption and texts, one line.
std::wstring dialogTexts(HWND dialog)
{
    std::wstring texts = windowText(dialog);
    EnumChildWindows(
        dialog,
        [](HWND child, LPARAM data) -> BOOL {
            wchar_t className[16] = {};
            GetClassNameW(child, className, 16);
            const std::wstring text = windowText(child);
            if (std::wstring(className) == L"Static" && !text.empty())
                *reinterpret_cast<std::wstring *>(data) += L": " + text;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&texts));
    for (wchar_t &c : texts)
        if (c == L'\r' || c == L'\n')
            c = L' ';
    return texts;
}

} // namespace

int wmain(int argc, wchar_t *argv[])
{
    if (argc < 2) {
        std::fputs("usage: no_dialog.exe PROGRAM.exe [ARGUMENTS...]\n", stderr);
        return 2;
    }
    std::wstring command;
    for (int i = 1; i < argc; ++i)
        command += (i > 1 ? L" " : L"") + quoted(argv[i]);

    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (!job ||
        !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
        std::fprintf(stderr, "FAIL: no job object (error %lu)\n", GetLastError());
        return 1;
    }
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION created = {};
    if (!CreateProcessW(argv[1], command.data(), nullptr, nullptr, TRUE, CREATE_SUSPENDED, nullptr,
                        nullptr, &startup, &created)) {
        std::fprintf(stderr, "FAIL: %s did not start (error %lu)\n", utf8(argv[1]).c_str(),
                     GetLastError());
        return 1;
    }
    AssignProcessToJobObject(job, created.hProcess);
    ResumeThread(created.hThread);
    CloseHandle(created.hThread);

    // Looked for every 50 ms: a box waits for ever, so it is found however late it is seen.
    while (WaitForSingleObject(created.hProcess, 50) == WAIT_TIMEOUT) {
        if (const HWND dialog = shownWindowOf(created.dwProcessId, isMessageBox)) {
            std::fprintf(stderr, "FAIL: %s shows a message box and waits for a click: %s\n",
                         utf8(argv[1]).c_str(), utf8(dialogTexts(dialog)).c_str());
            std::fflush(stderr);
            TerminateProcess(created.hProcess, 1);
            return 1;
        }
    }
    DWORD exitCode = 1;
    GetExitCodeProcess(created.hProcess, &exitCode);
    return int(exitCode);
}
