// Times a program's start under Windows (or Wine): from asking Windows to create the process to
// its window being shown, in milliseconds, then closes the window.
//
//   startup_time.exe PROGRAM.exe WINDOW-TITLE

#include "StartedWindow.h"

#include <cstdio>

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 3) {
        std::fputs("usage: startup_time.exe PROGRAM.exe WINDOW-TITLE\n", stderr);
        return 2;
    }
    LARGE_INTEGER frequency, begin, shown;
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&begin);
    const StartedWindow started = startAndFindWindow(argv[1], argv[2], 60000);
    QueryPerformanceCounter(&shown);
    if (!started.window) {
        std::puts("no window");
        return 1;
    }
    std::printf("%.1f\n",
                1000.0 * double(shown.QuadPart - begin.QuadPart) / double(frequency.QuadPart));
    PostMessageW(started.window, WM_CLOSE, 0, 0);
    WaitForSingleObject(started.process, 30000);
    return 0;
}
