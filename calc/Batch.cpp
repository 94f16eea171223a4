#include "Batch.h"

#include "Console.h"
#include "LineReader.h"
#include "Names.h"
#include "Operands.h"
#include "Output.h"
#include "Text.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <span>

namespace calc
{

namespace
{

// What a byte is to the words of a line: one look-up a byte, where a test for each of the four
// took more branches. With a word quoted whole not read again, as names with spaces are, the
// varied input of bench/calc/batch_throughput takes 7 % less processor time in JSON Lines, 8 %
// in text (best of 31 runs taking turns).
enum class ByteKind : std::uint8_t { Plain, Blank, Quote };

constexpr auto byteKinds = [] {
    std::array<ByteKind, 256> kinds{};
    for (const unsigned char c : {' ', '\t'})
        kinds[c] = ByteKind::Blank;
    for (const unsigned char c : {'"', '\''})
        kinds[c] = ByteKind::Quote;
    return kinds;
}();

ByteKind kindOf(char c)
{
    return byteKinds[static_cast<unsigned char>(c)];
}

bool isBlank(char c)
{
    return kindOf(c) == ByteKind::Blank;
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Fields of a CSV line: quoted ones with "" for a quote, unquoted ones trimmed. Quoted fields
// are kept in store, which is given room for the whole line first, so that it does not move.
std::optional<std::string> csvFields(std::string_view line, char separator,
                                     std::vector<std::string_view> &fields, std::string &store)
{
    fields.clear();
    store.clear();
    store.reserve(line.size());
    for (std::size_t i = 0;;) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i < line.size() && line[i] == '"') {
            const std::size_t begin = store.size();
            for (++i;; ++i) {
                if (i >= line.size())
                    return "a quote is not closed";
                if (line[i] == '"') {
                    if (i + 1 < line.size() && line[i + 1] == '"') {
                        store += '"';
                        ++i;
                        continue;
                    }
                    ++i;
                    break;
                }
                store += line[i];
            }
            fields.emplace_back(store.data() + begin, store.size() - begin);
            while (i < line.size() && isBlank(line[i]))
                ++i;
            if (i < line.size() && line[i] != separator)
                return "text after a closing quote";
        } else {
            const std::size_t end = std::min(line.find(separator, i), line.size());
            fields.push_back(trimmed(line.substr(i, end - i)));
            i = end;
        }
        if (i >= line.size())
            return {};
        ++i; // the separator
    }
}

// Words as a shell splits them at blanks, with single or double quotes around names with spaces
// (no escapes inside). A word quoted whole is a view of its inside; one with quotes within it is
// joined in store, given room for the whole line first.
std::optional<std::string> splitWords(std::string_view line, std::vector<std::string_view> &words,
                                      std::string &store)
{
    words.clear();
    store.clear();
    store.reserve(line.size());
    for (std::size_t i = 0;;) {
        while (i < line.size() && isBlank(line[i]))
            ++i;
        if (i == line.size())
            return {};
        const std::size_t begin = i;
        std::size_t firstClose = std::string_view::npos; // of the word's first pair of quotes
        for (; i < line.size(); ++i) {
            const ByteKind kind = kindOf(line[i]);
            if (kind == ByteKind::Blank)
                break;
            if (kind == ByteKind::Quote) {
                const std::size_t close = line.find(line[i], i + 1);
                if (close == std::string_view::npos)
                    return "a quote is not closed";
                firstClose = std::min(firstClose, close);
                i = close;
            }
        }
        const std::string_view word = line.substr(begin, i - begin);
        if (firstClose == std::string_view::npos) {
            words.push_back(word);
        } else if (kindOf(word.front()) == ByteKind::Quote && firstClose + 1 == i) {
            // Quoted whole, as a name with spaces is: its inside.
            words.push_back(word.substr(1, word.size() - 2));
        } else {
            // Quotes within the word, or more than one pair: the pieces joined.
            const std::size_t start = store.size();
            for (std::size_t k = 0; k < word.size(); ++k) {
                if (kindOf(word[k]) != ByteKind::Quote) {
                    store += word[k];
                    continue;
                }
                const std::size_t close = word.find(word[k], k + 1);
                store.append(word.substr(k + 1, close - k - 1));
                k = close;
            }
            words.emplace_back(store.data() + start, store.size() - start);
        }
    }
}

std::span<const std::string_view> columnsOf(Task task)
{
    if (task == Task::Table)
        return tableColumns;
    return saleColumns;
}

std::string joined(std::span<const std::string_view> texts)
{
    std::string text;
    for (const std::string_view each : texts)
        text.append(text.empty() ? "" : ",").append(each);
    return text;
}

// A file may begin with a byte-order mark, as spreadsheets and Notepad write one, and two such
// files put together have one in the middle: skipped at the start of every line.
std::string_view withoutByteOrderMark(std::string_view line)
{
    constexpr std::string_view mark = "\xef\xbb\xbf";
    if (line.starts_with(mark))
        line.remove_prefix(mark.size());
    return line;
}

} // namespace

bool LineSplitter::takeHeader(std::string_view line, Task task)
{
    const std::span<const std::string_view> columns = columnsOf(task);
    for (const char separator : {',', ';'}) {
        if (line.find(separator) == std::string_view::npos)
            continue;
        std::string store;
        if (csvFields(line, separator, fields_, store))
            return false;
        std::vector<int> found(columns.size(), -1);
        for (std::size_t f = 0; f < fields_.size(); ++f) {
            const auto at = std::find(columns.begin(), columns.end(), asciiLowered(fields_[f]));
            if (at == columns.end() || found[static_cast<std::size_t>(at - columns.begin())] >= 0)
                return false;
            found[static_cast<std::size_t>(at - columns.begin())] = static_cast<int>(f);
        }
        separator_ = separator;
        columns_ = std::move(found);
        return true;
    }
    return false;
}

std::optional<std::string> LineSplitter::split(std::string_view line,
                                               std::vector<std::string_view> &operands)
{
    if (!isCsv())
        return splitWords(line, operands, unquoted_);
    if (auto error = csvFields(line, separator_, fields_, unquoted_))
        return error;
    operands.clear();
    for (const int column : columns_) {
        if (column < 0)
            continue; // the count, which a plan may leave out
        if (static_cast<std::size_t>(column) >= fields_.size())
            return "expected " + std::to_string(columns_.size()) + " fields, got " +
                   std::to_string(fields_.size());
        operands.push_back(fields_[static_cast<std::size_t>(column)]);
    }
    return {};
}

int runBatch(const Request &settings, std::FILE *output)
{
    std::string out;
    bool writeFailed = false;
    const auto flush = [&] {
        if (!out.empty() && !writeFailed)
            writeFailed = !write(output, out);
        out.clear();
    };
    constexpr std::size_t block = 1 << 16;
    if (settings.format == Format::Csv)
        out += batchCsvHeader(settings);

    const std::string prefix = std::string(programName) + ": ";
    const int input = openInput(settings.batchInput);
    if (input < 0) {
        write(stderr, prefix + shownPath(settings.batchInput) +
                          " cannot be opened: " + errorText(errno) + "\n");
        return 2;
    }
    LineReader reader(input, flush);
    LineSplitter splitter;
    NameMemory names;
    Request request = settings;
    std::vector<std::string_view> operands;
    bool anyFailed = false, first = true;
    std::int64_t number = 0;
    while (const auto line = reader.next()) {
        ++number;
        const std::string_view text = trimmed(withoutByteOrderMark(*line));
        if (text.empty() || text.front() == '#')
            continue;
        if (first) {
            first = false;
            if (splitter.takeHeader(text, settings.task))
                continue;
        }
        request.line = number;
        std::optional<std::string> error = splitter.split(text, operands);
        if (!error)
            error = readOperands(request, operands, &names);
        if (error) {
            // A spreadsheet's line, read as words for want of a header.
            if (!splitter.isCsv() && text.find_first_of(",;") != std::string_view::npos)
                *error += "; CSV needs a first line naming its columns: " +
                          joined(columnsOf(settings.task));
            anyFailed = true;
            writeError(request, *error, out);
        } else {
            writeAnswer(request, out);
        }
        if (out.size() >= block)
            flush();
        if (writeFailed)
            break;
    }
    flush();
    if (writeFailed) {
        reportWriteError();
        return 1;
    }
    if (input != 0)
        closeInput(input);
    if (reader.error() != 0) {
        const std::string what = settings.batchInput == "-" ? std::string("the standard input")
                                                            : shownPath(settings.batchInput);
        write(stderr, prefix + what + " cannot be read: " + errorText(reader.error()) + "\n");
        return 2;
    }
    return anyFailed ? 2 : 0;
}

} // namespace calc
