// A batch: its reader at the edges of what one read gives, and its answers, whole and in order
// however many, each the answer of its line alone.

#include "Batch.h"
#include "Arguments.h"
#include "LineReader.h"
#include "Output.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// The lines a reader gives when the input arrives in these pieces, each a read of its own: the
// next piece is written only when the reader is about to wait for it.
std::vector<std::string> linesOf(const std::vector<std::string> &pieces, int *waits = nullptr)
{
    int ends[2];
    EXPECT_EQ(pipe(ends), 0);
    std::size_t next = 0;
    const auto feed = [&] {
        if (waits)
            ++*waits;
        if (next < pieces.size()) {
            const std::string &piece = pieces[next++];
            EXPECT_EQ(write(ends[1], piece.data(), piece.size()),
                      static_cast<ssize_t>(piece.size()));
        } else if (ends[1] >= 0) {
            close(ends[1]);
            ends[1] = -1;
        }
    };
    calc::LineReader reader(ends[0], feed);
    std::vector<std::string> lines;
    while (const auto line = reader.next())
        lines.emplace_back(*line);
    EXPECT_EQ(reader.error(), 0);
    close(ends[0]);
    return lines;
}

TEST(LineReader, LineEndsSplitAcrossReads)
{
    struct Case {
        const char *name;
        std::vector<std::string> pieces;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"CR at the end of one read, LF at the start of the next",
         {"Salesman 0 5mw 1 argon\r", "\nTrader 5 gire 14 teladi\n"},
         {"Salesman 0 5mw 1 argon", "Trader 5 gire 14 teladi"}},
        {"a lone CR at the end of a read, a line after it",
         {"a\r", "b\r", "\r", "c"},
         {"a", "b", "", "c"}},
        {"CR LF CR LF across three reads", {"a\r", "\n\r", "\nb"}, {"a", "", "b"}},
        {"a line across many reads",
         {"Sal", "es", "man 0 5mw", " 1 argon", "\r\n"},
         {"Salesman 0 5mw 1 argon"}},
        {"a byte-order mark split across reads, kept for the batch to skip",
         {"\xef", "\xbb",
          "\xbf"
          "a\n"},
         {"\xef\xbb\xbf"
          "a"}},
        {"the last line without its end", {"a\nb"}, {"a", "b"}},
        {"a line of a megabyte across sixteen reads",
         std::vector<std::string>(16, std::string(1 << 16, 'x')),
         {std::string(1 << 20, 'x')}},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(linesOf(tc.pieces), tc.lines);
    }
}

// Each line is given before the reader waits for more: a bot that writes a line and waits for
// its answer is answered.
TEST(LineReader, GivesEachLineBeforeWaitingForTheNext)
{
    int waits = 0;
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::vector<std::string> pieces{"one\n", "two\r", "three\r\n"};
    std::size_t next = 0;
    std::vector<int> waitsBefore;
    calc::LineReader reader(ends[0], [&] {
        ++waits;
        if (next < pieces.size())
            ASSERT_EQ(write(ends[1], pieces[next].data(), pieces[next].size()),
                      static_cast<ssize_t>(pieces[next].size()));
        else
            close(ends[1]);
        ++next;
    });
    std::vector<std::string> lines;
    while (const auto line = reader.next()) {
        lines.emplace_back(*line);
        waitsBefore.push_back(waits);
    }
    close(ends[0]);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "three"}));
    // The line of each read came before the next read was asked for.
    EXPECT_EQ(waitsBefore, (std::vector<int>{1, 2, 3}));
}

std::string temporaryFile(const std::string &text)
{
    char name[] = "/tmp/pondrel-batch-test-XXXXXX";
    const int descriptor = mkstemp(name);
    EXPECT_GE(descriptor, 0);
    EXPECT_EQ(write(descriptor, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    close(descriptor);
    return name;
}

// Runs a batch on the text; its exit code and output.
std::pair<int, std::string> batch(const std::vector<std::string> &options, const std::string &input)
{
    const std::string path = temporaryFile(input);
    std::vector<std::string> args = options;
    args.insert(args.end(), {"--batch", path});
    const calc::ParsedArguments parsed = calc::parseArguments(args);
    EXPECT_EQ(parsed.next, calc::ParsedArguments::Next::Batch) << parsed.error;
    std::FILE *output = std::tmpfile();
    const int code = calc::runBatch(parsed.request, output);
    std::rewind(output);
    std::string out;
    for (int c = std::fgetc(output); c != EOF; c = std::fgetc(output))
        out += static_cast<char>(c);
    std::fclose(output);
    std::remove(path.c_str());
    return {code, out};
}

// Far more answers than one write of the batch holds: every one comes out, whole, in order, and
// the answer of its line given alone.
TEST(Batch, ManyAnswersWholeAndInOrder)
{
    const char *const ranks[] = {"Salesman", "'adv priv'", "29", "pan", "Mogul"};
    const char *const wares[] = {"5mw", "GIRE", "gh", "\"125MW Shield\""};
    std::vector<std::vector<std::string>> requests;
    std::string input;
    for (int i = 0; i < 6000; ++i) {
        std::vector<std::string> operands{ranks[i % 5], std::to_string(i % 100), wares[i % 4],
                                          std::to_string(1 + i % 15000 * 7 % 15000), "Teladi"};
        input += operands[0] + " " + operands[1] + " " + operands[2] + " " + operands[3] + " " +
                 operands[4] + "\n";
        for (std::string &operand : operands)
            std::erase_if(operand, [](char c) { return c == '\'' || c == '"'; });
        requests.push_back(operands);
    }
    for (const std::vector<std::string> &options :
         {std::vector<std::string>{"--json"}, std::vector<std::string>{"--json", "--next"}}) {
        SCOPED_TRACE(options.back());
        const auto [code, out] = batch(options, input);
        EXPECT_EQ(code, 0);
        std::istringstream lines(out);
        std::size_t number = 0;
        for (std::string line; std::getline(lines, line); ++number) {
            ASSERT_LT(number, requests.size());
            nlohmann::json record = nlohmann::json::parse(line);
            ASSERT_EQ(record["line"], number + 1);
            record.erase("line");
            std::vector<std::string> args = options;
            args.insert(args.end(), requests[number].begin(), requests[number].end());
            const calc::ParsedArguments alone = calc::parseArguments(args);
            std::string answer;
            calc::writeAnswer(alone.request, answer);
            ASSERT_EQ(record, nlohmann::json::parse(answer)) << line;
        }
        EXPECT_EQ(number, requests.size());
    }
}

// An input that cannot be read ends the batch as one that cannot be opened does.
TEST(Batch, AnInputThatCannotBeReadIsAnInputError)
{
    calc::Request request;
    request.batch = true;
    request.batchInput = "/";
    std::FILE *output = std::tmpfile();
    EXPECT_EQ(calc::runBatch(request, output), 2);
    EXPECT_EQ(std::ftell(output), 0);
    std::fclose(output);
}

} // namespace
