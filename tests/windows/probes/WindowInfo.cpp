// What Windows itself reports of a program's top-level window, found by its title: the size of
// its client area and where it lies on the screen, where the title bar's close button is, whether
// the user can resize or maximise the window, and the title as Windows holds it, in UTF-8. Waits
// up to 30 s for the window to appear.
//
//   window_info.exe WINDOW-TITLE

#include <windows.h>

#include <cstdio>
#include <string>

int wmain(int argc, wchar_t *argv[])
{
    if (argc != 2) {
        std::fputs("usage: window_info.exe WINDOW-TITLE\n", stderr);
        return 2;
    }
    HWND window = nullptr;
    for (int tries = 0; tries < 300 && !(window && IsWindowVisible(window)); ++tries) {
        window = FindWindowW(nullptr, argv[1]);
        if (!window)
            Sleep(100);
    }
    if (!window) {
        std::puts("no window");
        return 1;
    }
    RECT client{};
    GetClientRect(window, &client);
    const LONG_PTR style = GetWindowLongPtrW(window, GWL_STYLE);
    wchar_t title[256] = {};
    GetWindowTextW(window, title, 256);
    char utf8[1024] = {};
    WideCharToMultiByte(CP_UTF8, 0, title, -1, utf8, sizeof utf8, nullptr, nullptr);
    POINT origin{};
    ClientToScreen(window, &origin);
    TITLEBARINFO titleBar{};
    titleBar.cbSize = sizeof titleBar;
    GetTitleBarInfo(window, &titleBar);
    // The close button is where the window itself answers a hit test with HTCLOSE.
    const RECT &bar = titleBar.rcTitleBar;
    const LONG middle = (bar.top + bar.bottom) / 2;
    LONG closeLeft = -1, closeRight = -1;
    for (LONG x = bar.left; x < bar.right; ++x) {
        if (SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, middle)) == HTCLOSE) {
            closeLeft = closeLeft < 0 ? x : closeLeft;
            closeRight = x;
        }
    }
    const POINT close{(closeLeft + closeRight) / 2, middle};
    std::printf("client %ldx%ld\n", client.right - client.left, client.bottom - client.top);
    std::printf("origin %ld %ld\n", origin.x, origin.y);
    std::printf("close %ld %ld\n", close.x, close.y);
    std::printf("resizable %s\n", (style & WS_THICKFRAME) ? "yes" : "no");
    std::printf("maximizable %s\n", (style & WS_MAXIMIZEBOX) ? "yes" : "no");
    std::printf("title %s\n", utf8);
    return 0;
}
