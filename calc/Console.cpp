/*
 * Passes arguments and bytes between the program and the operating system, with a Windows and a
 * POSIX branch for what differs. Input goes through openInput, then readInput until it gives 0 or
 * -1, then closeInput; failures leave their cause in errno, which errorText words. A failed write
 * also leaves its cause in a variable here, which reportWriteError reads later.
 */
#include "Console.h"

#include "Request.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h comes first: shellapi.h needs its types.
#include <shellapi.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace calc
{

namespace
{

// The errno of the first failed write that set one; later failures do not replace it.
int writeErrno = 0;

} // namespace

std::vector<std::string> arguments(int argc, char *argv[])
{
#ifdef _WIN32
    (void)argc;
    (void)argv;
    std::vector<std::string> args;
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return args;
    for (int i = 1; i < count; ++i) {
        // A length of -1 makes size count the terminating zero: "abc" gives 4, cut to 3 below. A
        // failed conversion gives 0, and the one byte kept then lets the resize end at an empty
        // string.
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), size, nullptr, nullptr);
        arg.resize(arg.size() - 1); // the terminating zero
        args.push_back(std::move(arg));
    }
    // The pointers and their strings are one block, so one call frees them all.
    LocalFree(wide);
    return args;
#else
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

void prepareStreams()
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
}

bool write(std::FILE *stream, std::string_view text)
{
    // Cleared so that a failure that sets no errno is not given an earlier call's.
    errno = 0;
    // The flush brings out errors, such as a full disk, that buffering would hide until later.
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
                         std::fflush(stream) == 0 && !std::ferror(stream);
    if (!written && writeErrno == 0)
        writeErrno = errno;
    return written;
}

void reportWriteError()
{
    std::string message = std::string(programName) + ": write error";
    if (writeErrno != 0)
        message += ": " + std::string(std::strerror(writeErrno));
    message += "\n";
    std::fwrite(message.data(), 1, message.size(), stderr);
}

int openInput(const std::string &name)
{
    // Not opened here, so runBatch leaves descriptor 0 open.
    if (name == "-")
        return 0;
#ifdef _WIN32
    const int size = MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 1), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, name.c_str(), -1, wide.data(), size);
    return _wopen(wide.c_str(), _O_RDONLY | _O_BINARY);
#else
    int descriptor = -1;
    do
        descriptor = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    while (descriptor < 0 && errno == EINTR);
    return descriptor;
#endif
}

void closeInput(int descriptor)
{
#ifdef _WIN32
    _close(descriptor);
#else
    close(descriptor);
#endif
}

std::string errorText(int error)
{
    return std::strerror(error);
}

long readInput(int descriptor, char *buffer, unsigned size)
{
#ifdef _WIN32
    return _read(descriptor, buffer, size);
#else
    ssize_t got = 0;
    // A signal that arrives before any byte is read is no failure: the read is tried again.
    do
        got = read(descriptor, buffer, size);
    while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
#endif
}

} // namespace calc
