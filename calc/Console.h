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

// A file to read requests from, by its UTF-8 name; "-" is the standard input. The descriptor,
// or -1 with errno set.
int OpenInput(const std::string &name);
void CloseInput(int descriptor);

// A failed call's errno as a message, for a file named in it.
std::string ErrorText(int error);

// An input line by line, read in large blocks. Lines end in "\n", "\r\n" or a lone "\r" (old
// Macs and some spreadsheets), and a UTF-8 byte-order mark before the first is skipped, as
// spreadsheets and Notepad write one. Before it waits for more input, it calls beforeWait: a
// bot that writes one line and waits gets its answer then, and a file is still read a block at
// a time.
class TLineReader
{
public:
    TLineReader(int descriptor, std::function<void()> beforeWait);
    // The next line without its end, valid until the next call; nothing at the end.
    std::optional<std::string_view> Next();
    // Whether reading failed rather than ended, and with which errno.
    bool Failed() const { return ReadError != 0; }
    int Error() const { return ReadError; }

private:
    int Descriptor;
    std::function<void()> BeforeWait;
    std::string Buffer;
    std::size_t Start = 0; // where the lines not yet returned begin
    bool Ended = false;
    bool AtFirstLine = true;
    // The last line ended in a "\r" that was the last byte read: a "\n" that follows belongs
    // to it. Answered at once all the same, so a bot that ends its lines in "\r" is not kept
    // waiting.
    bool SkipNewLine = false;
    int ReadError = 0;
    // Where the next "\n" and "\r" at or after Start are in Buffer, its size for none; both
    // are looked for again when EndsFound is false, as after the buffer changed.
    std::size_t NewLineAt = 0;
    std::size_t CarriageAt = 0;
    bool EndsFound = false;
    // Sets at to the next place of end at or after Start, unless it is known already.
    void FindNext(char end, std::size_t &at) const;
};

} // namespace calc
