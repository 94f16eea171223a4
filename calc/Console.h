#pragma once

// The program's arguments, its standard input and its two output streams, as UTF-8 bytes on
// every platform.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace calc
{

// The arguments after the program name, in UTF-8. On Windows they are taken from the wide
// command line, since argv holds them in the ANSI code page, which cannot hold every name.
std::vector<std::string> arguments(int argc, char *argv[]);

// Sets the streams up: on Windows, binary mode (no "\r" added or taken, so the bytes are the
// same as on other systems) and a console that shows UTF-8.
void prepareStreams();

// Writes all of the text and flushes it; false when the stream does not take it all.
bool write(std::FILE *stream, std::string_view text);

// Says on the standard error that the standard output could not be written, as coreutils do;
// main then exits with 1.
void reportWriteError();

// A file to read requests from, by its UTF-8 name; "-" is the standard input. The descriptor,
// or -1 with errno set.
int openInput(const std::string &name);
void closeInput(int descriptor);

// A failed call's errno as a message, for a file named in it.
std::string errorText(int error);

// Reads up to size bytes of the input into buffer; their count, 0 at the end, or -1 with errno
// set.
long readInput(int descriptor, char *buffer, unsigned size);

} // namespace calc
