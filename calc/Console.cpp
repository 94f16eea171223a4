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
#include <fcntl.h>
#include <unistd.h>
#endif

namespace calc
{

namespace
{

int WriteErrno = 0;

long ReadInput(int descriptor, char *buffer, unsigned size)
{
#ifdef _WIN32
    return _read(descriptor, buffer, size);
#else
    ssize_t got = 0;
    do
        got = read(descriptor, buffer, size);
    while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
#endif
}

constexpr std::string_view ByteOrderMark = "\xef\xbb\xbf";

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

int OpenInput(const std::string &name)
{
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

void CloseInput(int descriptor)
{
#ifdef _WIN32
    _close(descriptor);
#else
    close(descriptor);
#endif
}

std::string ErrorText(int error)
{
    return std::strerror(error);
}

TLineReader::TLineReader(int descriptor, std::function<void()> beforeWait)
    : Descriptor(descriptor), BeforeWait(std::move(beforeWait))
{
}

void TLineReader::FindNext(char end, std::size_t &at) const
{
    if (EndsFound && at >= Start)
        return;
    const auto *found =
        static_cast<const char *>(std::memchr(Buffer.data() + Start, end, Buffer.size() - Start));
    at = found ? static_cast<std::size_t>(found - Buffer.data()) : Buffer.size();
}

std::optional<std::string_view> TLineReader::Next()
{
    constexpr std::size_t Block = 1 << 16;
    for (;;) {
        if (SkipNewLine && Start < Buffer.size()) {
            SkipNewLine = false;
            if (Buffer[Start] == '\n')
                ++Start;
        }
        // The mark is looked for once its three bytes are in, or the input has ended.
        const std::string_view unread = std::string_view(Buffer).substr(Start);
        const bool markMayFollow = AtFirstLine && !Ended && unread.size() < ByteOrderMark.size() &&
                                   ByteOrderMark.starts_with(unread);
        if (AtFirstLine && !markMayFollow) {
            AtFirstLine = false;
            if (unread.starts_with(ByteOrderMark))
                Start += ByteOrderMark.size();
        }
        // memchr for each end, not a scan for either: a line is found at the speed of the
        // library's search. Each end is looked for again only once a line has passed the last
        // one found, so an input with one kind of end looks for the other once a block, not
        // once a line: one call of the library a line fewer (callgrind on pondrel-calc's batch).
        const char *begin = Buffer.data() + Start;
        const std::size_t left = Buffer.size() - Start;
        if (!markMayFollow) {
            FindNext('\n', NewLineAt);
            FindNext('\r', CarriageAt);
            EndsFound = true;
        }
        const auto *newLine =
            !markMayFollow && NewLineAt < Buffer.size() ? Buffer.data() + NewLineAt : nullptr;
        const auto *carriage =
            !markMayFollow && CarriageAt < NewLineAt ? Buffer.data() + CarriageAt : nullptr;
        if (carriage || newLine || (Ended && left > 0)) {
            const char *end = carriage ? carriage : newLine ? newLine : begin + left;
            const std::string_view line(begin, static_cast<std::size_t>(end - begin));
            std::size_t next = static_cast<std::size_t>(end - begin) + (end < begin + left);
            if (carriage && carriage + 1 == newLine)
                ++next; // "\r\n"
            else if (carriage && carriage + 1 == begin + left)
                SkipNewLine = true;
            Start += next;
            return line;
        }
        if (Ended)
            return {};
        Buffer.erase(0, Start);
        Start = 0;
        EndsFound = false;
        BeforeWait();
        const std::size_t kept = Buffer.size();
        Buffer.resize(kept + Block);
        const long got = ReadInput(Descriptor, Buffer.data() + kept, Block);
        Buffer.resize(kept + static_cast<std::size_t>(got > 0 ? got : 0));
        if (got <= 0) {
            Ended = true;
            ReadError = got < 0 ? (errno != 0 ? errno : EIO) : 0;
        }
    }
}

} // namespace calc
