#include "Console.h"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <windows.h>
// windows.h comes first: shellapi.h needs its types.
#include <shellapi.h>
#else
#include <unistd.h>
#endif

namespace calc
{

namespace
{

int WriteErrno = 0;

long ReadInput(char *buffer, unsigned size)
{
#ifdef _WIN32
    return _read(0, buffer, size);
#else
    ssize_t got = 0;
    do
        got = read(STDIN_FILENO, buffer, size);
    while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
#endif
}

} // namespace

std::vector<std::string> Arguments(int argc, char *argv[])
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
        const int size = WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, nullptr, 0, nullptr, nullptr);
        std::string arg(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
        WideCharToMultiByte(CP_UTF8, 0, wide[i], -1, arg.data(), size, nullptr, nullptr);
        arg.resize(arg.size() - 1); // the terminating zero
        args.push_back(std::move(arg));
    }
    LocalFree(wide);
    return args;
#else
    return std::vector<std::string>(argv + 1, argv + argc);
#endif
}

void PrepareStreams()
{
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
#endif
}

bool Write(std::FILE *stream, std::string_view text)
{
    errno = 0;
    const bool written = std::fwrite(text.data(), 1, text.size(), stream) == text.size() &&
                         std::fflush(stream) == 0 && !std::ferror(stream);
    if (!written && WriteErrno == 0)
        WriteErrno = errno;
    return written;
}

void ReportWriteError()
{
    std::string message = "pondrel-calc: write error";
    if (WriteErrno != 0)
        message += ": " + std::string(std::strerror(WriteErrno));
    message += "\n";
    std::fwrite(message.data(), 1, message.size(), stderr);
}

TLineReader::TLineReader(std::function<void()> beforeWait) : BeforeWait(std::move(beforeWait)) {}

std::optional<std::string_view> TLineReader::Next()
{
    constexpr std::size_t Block = 1 << 16;
    for (;;) {
        const std::size_t end = Buffer.find('\n', Start);
        if (end != std::string::npos || (Ended && Start < Buffer.size())) {
            const std::size_t lineEnd = end == std::string::npos ? Buffer.size() : end;
            std::string_view line(Buffer.data() + Start, lineEnd - Start);
            Start = end == std::string::npos ? Buffer.size() : end + 1;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            return line;
        }
        if (Ended)
            return {};
        Buffer.erase(0, Start);
        Start = 0;
        BeforeWait();
        const std::size_t kept = Buffer.size();
        Buffer.resize(kept + Block);
        const long got = ReadInput(Buffer.data() + kept, Block);
        Buffer.resize(kept + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got <= 0) {
            Ended = true;
            ReadError = got < 0;
        }
    }
}

} // namespace calc
