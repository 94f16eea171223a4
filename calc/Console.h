#pragma once

// The program's arguments, its standard input and its two output streams, as UTF-8 bytes on
// every platform.

#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace calc
{

// The arguments after the program name, in UTF-8. On Windows they are taken from the wide
// command line, since argv holds them in the ANSI code page, which cannot hold every name.
std::vector<std::string> Arguments(int argc, char *argv[]);

// Sets the streams up: on Windows, binary mode (no "\r" added or taken, so the bytes are the
// same as on other systems) and a console that shows UTF-8.
void PrepareStreams();

// Writes all of the text and flushes it; false when the stream does not take it all.
bool Write(std::FILE *stream, std::string_view text);

// Says on the standard error that the standard output could not be written, as coreutils do;
// main then exits with 1.
void ReportWriteError();

// The standard input line by line, read in large blocks. Before it waits for more input, it
// calls beforeWait: a bot that writes one line and waits gets its answer then, and a file is
// still read a block at a time.
class TLineReader
{
public:
    explicit TLineReader(std::function<void()> beforeWait);
    // The next line without its "\n" or "\r\n", valid until the next call; nothing at the end.
    std::optional<std::string_view> Next();
    // Whether reading failed rather than ended.
    bool Failed() const { return ReadError; }

private:
    std::function<void()> BeforeWait;
    std::string Buffer;
    std::size_t Start = 0; // where the lines not yet returned begin
    bool Ended = false;
    bool ReadError = false;
};

} // namespace calc
