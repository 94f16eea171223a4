#pragma once

// The program's arguments and its two output streams as UTF-8 on every platform.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace calc
{

// The arguments after the program name, in UTF-8. On Windows they are taken from the wide
// command line, since argv holds them in the ANSI code page, which cannot hold every name.
std::vector<std::string> Arguments(int argc, char *argv[]);

// Sets the streams up: on Windows, binary mode (no "\r" added, so the bytes are the same as
// on other systems) and a console that shows UTF-8.
void PrepareOutput();

// Writes all of the text, or as much as the stream takes.
void Write(std::FILE *stream, std::string_view text);

} // namespace calc
