#pragma once

// An input line by line, read in large blocks.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace calc
{

// Lines end in "\n", "\r\n" or a lone "\r" (old Macs and some spreadsheets). Before it waits for
// more input, the reader calls beforeWait: a bot that writes one line and waits gets its answer
// then, and a file is still read a block at a time.
class LineReader
{
public:
    LineReader(int descriptor, std::function<void()> beforeWait);
    // The next line without its end, valid until the next call; nothing at the end.
    std::optional<std::string_view> next();
    // The errno of a read that failed, or 0.
    int error() const { return error_; }

private:
    // Where the first line end at or after from is, or the buffer's size.
    std::size_t lineEnd(std::size_t from);

    int descriptor_;
    std::function<void()> beforeWait_;
    std::string buffer_;
    std::size_t start_ = 0;    // where the lines not yet returned begin
    std::size_t searched_ = 0; // no line end lies before it: a long line is searched only once
    // The first "\r" at or after where lines were last looked for, or the buffer's size.
    std::optional<std::size_t> carriageReturn_;
    bool ended_ = false;
    // The last line ended in a "\r" that was the last byte read: a "\n" that follows belongs to
    // it. Answered at once all the same, so a bot that ends its lines in "\r" is not kept
    // waiting.
    bool skipNewLine_ = false;
    int error_ = 0;
};

} // namespace calc
