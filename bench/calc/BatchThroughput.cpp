// Answers per second of pondrel-calc's batch, the processor time of each build given, taking
// turns run by run; then, inside this process, what one JSON answer costs written by the
// program's writer and as a tree of nlohmann values.
//
//   build/test/bench/calc/batch_throughput [--calc PROGRAM]... [--keep-input FILE]
//                                          [--keep-varied FILE] [--long-line] [lines] [runs]
//
// Two inputs of a million request lines each, read from a file, the answers thrown away; the
// median of several runs, wall-clock and processor time (the second holds on a machine that is
// not quiet). The batch input: names in any case, abbreviations and indices, decimal and
// hexadecimal numbers, one line in a hundred bad. The varied input, as a scripter writes by
// hand: letters in mixed case, names in single or double quotes, tabs and runs of spaces between
// the operands, numbers with a "+", leading zeros or in hexadecimal after each prefix.
// --calc measures another build of the program (an older one, say) on the same input; given
// more than once, the builds' runs take turns, so that a machine whose speed drifts (a shared
// one does, by a third within minutes) slows them alike.
// --keep-input and --keep-varied leave the request lines in FILE, to compare two builds'
// answers byte for byte.
// --long-line also times lines of 12.5 to 50 MB without an end, which must take time in
// proportion to their size.
//
// The budget, on one core in processor time, with the batch input: at least 2 million answers a
// second in text, CSV and JSON Lines, and 1 million plans; with the varied input, JSON Lines no
// slower than the build before the code was made simple again (commit 7f8caa3). Within it the
// simplest code: a hand-made fast path stays only with the time it saves, measured here, written
// beside it.
//
// That build (before) against this one (after), taking turns run by run, answers a second in
// millions of processor time, the medians of five runs in each of three rounds, on a shared
// two-core machine whose other load stayed even through them:
//
//                  before              after               after / before
//   text           3.11, 3.06, 3.06    2.26, 2.17, 2.25    0.73
//   CSV            2.90, 2.91, 2.85    2.16, 2.18, 2.16    0.75
//   JSON Lines     1.97, 1.95, 1.94    1.34, 1.33, 1.33    0.68
//   --next         2.23, 2.23, 2.22    1.75, 1.75, 1.75    0.79
//   --next --json  1.77, 1.76, 1.76    1.32, 1.33, 1.32    0.75
//   --to 15        2.96, 2.95, 2.93    2.46, 2.41, 2.45    0.83
//   --to top JSON  1.74, 1.73, 1.74    1.25, 1.24, 1.24    0.72
//   varied text    2.63, 2.63, 2.64    1.96, 1.90, 1.96    0.74
//   varied CSV     2.47, 2.47, 2.44    1.91, 1.91, 1.91    0.77
//   varied JSON    1.75, 1.74, 1.73    1.22, 1.19, 1.21    0.69
//   varied --next  1.98, 1.97, 1.96    1.57, 1.57, 1.55    0.80
//
// So text, CSV and plans are within the budget, and JSON Lines are not: a third slower than
// before, on both inputs. Writing the numbers cost nothing at all would not bring them there
// (1.54 million, a build whose numbers were all "0"). A line of 12.5, 25 and 50 MB without an
// end took 97, 354 and 1,968 ms before, 89, 177 and 356 ms after.
//
// Measured again with the names a batch has matched kept in open addressing, the texts the
// program makes written without a test for escapes, line ends found by memchr, words split by a
// table of what each byte is, a result's texts made where they are kept, and computeRating
// aligned: the two builds alone on the first 300,000 lines of each input, 21 runs each taking
// turns, the best of processor time in millions a second (the medians of this program swung by
// a third between runs on the shared machine that day), before / after:
//
//   text 4.02 / 3.49, CSV 3.80 / 3.49, JSON Lines 2.56 / 2.13, --next 2.78 / 2.44,
//   --next --json 2.43 / 1.85, --to 15 --json 3.16 / 2.36, varied text 3.18 / 2.90,
//   varied JSON Lines 2.13 / 1.89.
//
// All within the budget but the varied input's JSON Lines, a ninth slower than before. Where
// code sits in the program moves these figures on its own: by up to 5 % for most of it, and by a
// quarter for plans before computeRating was aligned (see its comment).
//
// What that ninth is: a build that made one result's texts once and wrote them in every answer
// (so wrong answers, of about the same sizes) ran, in the same way, text 3.95 / 3.49 / 4.48,
// JSON Lines 2.47 / 2.06 / 2.44, varied text 3.12 / 2.84 / 3.44 and varied JSON Lines
// 2.05 / 1.83 / 2.14 (before / after / that build). The gap is the model's texts, made as five
// strings an answer: rating_bench's recalculation takes 65 ns, the texts alone 45. Without them
// the rest of the batch is as fast as before or faster. The build before wrote those texts into
// the answer's buffer through a second, view-based interface of the model, which it no longer
// has.

#include "FieldWriters.h"
#include "Names.h"
#include "Output.h"
#include "Rating.h"
#include "Spawn.h"
#include "Text.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <random>
#include <string>
#include <string_view>
#include <vector>

using bench::median;
using bench::runOnce;

namespace
{

using rating::progressField;
using rating::unitsField;

// A number in a field's range, at random.
std::int32_t inRange(const rating::FieldRange &field, std::mt19937 &random)
{
    return field.minimum + static_cast<std::int32_t>(
                               random() % static_cast<unsigned>(field.maximum - field.minimum + 1));
}

// The first three letters of each word, lowered: "adv priv".
std::string abbreviation(std::string_view name)
{
    std::string text;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t end = std::min(name.find_first_of(" -", at), name.size());
        text += (text.empty() ? "" : " ") +
                calc::asciiLowered(name.substr(at, std::min<std::size_t>(end - at, 3)));
        at = end + 1;
    }
    return text;
}

// A name as players type it: whole, lowered, the first three letters of each word, or the
// index.
std::string name(std::span<const std::string_view> names, std::mt19937 &random)
{
    const std::size_t i = random() % names.size();
    const std::string_view name = names[i];
    switch (random() % 4) {
    case 0:
        return "\"" + std::string(name) + "\"";
    case 1:
        return "\"" + calc::asciiLowered(name) + "\"";
    case 2:
        return std::to_string(i);
    }
    return "\"" + abbreviation(name) + "\"";
}

std::string requests(int lines)
{
    std::mt19937 random(16);
    std::string text;
    for (int line = 0; line < lines; ++line) {
        if (line % 100 == 99) {
            text += "Salesman 0 Gheptt 1 Argon\n";
            continue;
        }
        const std::int32_t progress = inRange(progressField, random);
        const std::int32_t count = inRange(unitsField, random);
        char hex[16];
        std::snprintf(hex, sizeof hex, "$%X", progress);
        text += name(calc::rankList.names, random) + " " +
                (random() % 4 ? std::to_string(progress) : std::string(hex)) + " " +
                name(calc::wareList.names, random) + " " + std::to_string(count) + " " +
                name(calc::raceList.names, random) + "\n";
    }
    return text;
}

// A name as it is typed by hand: in mixed case, whole or abbreviated, quoted in either way when
// it has a space and sometimes when it has none, or the index, sometimes with a leading zero.
std::string typedName(std::span<const std::string_view> names, std::mt19937 &random)
{
    const std::size_t i = random() % names.size();
    if (random() % 5 == 0)
        return (random() % 2 ? "0" : "") + std::to_string(i);
    std::string text(random() % 2 ? names[i] : abbreviation(names[i]));
    for (char &c : text) {
        if (random() % 3 == 0)
            c = c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : calc::asciiLower(c);
    }
    if (text.find(' ') != std::string::npos || random() % 4 == 0) {
        const char quote = random() % 2 ? '"' : '\'';
        text = quote + text + quote;
    }
    return text;
}

// A number as the spin fields read it, in any of its forms.
std::string typedNumber(std::int32_t value, std::mt19937 &random)
{
    char text[24];
    switch (random() % 6) {
    case 0:
        std::snprintf(text, sizeof text, "+%d", value);
        break;
    case 1:
        std::snprintf(text, sizeof text, "00%d", value);
        break;
    case 2:
        std::snprintf(text, sizeof text, "$%X", static_cast<unsigned>(value));
        break;
    case 3:
        std::snprintf(text, sizeof text, "0x%x", static_cast<unsigned>(value));
        break;
    case 4:
        std::snprintf(text, sizeof text, "X%X", static_cast<unsigned>(value));
        break;
    default:
        std::snprintf(text, sizeof text, "%d", value);
    }
    return text;
}

std::string variedRequests(int lines)
{
    std::mt19937 random(28);
    const auto blank = [&] {
        switch (random() % 4) {
        case 0:
            return "\t";
        case 1:
            return "   ";
        }
        return " ";
    };
    std::string text;
    for (int line = 0; line < lines; ++line) {
        text += (random() % 8 == 0 ? "  " : "") + typedName(calc::rankList.names, random) +
                blank() + typedNumber(inRange(progressField, random), random) + blank() +
                typedName(calc::wareList.names, random) + blank() +
                typedNumber(inRange(unitsField, random), random) + blank() +
                typedName(calc::raceList.names, random) + (random() % 8 == 0 ? "\t" : "") + "\n";
    }
    return text;
}

struct BatchRun {
    const char *label;
    std::vector<std::string> options;
};

// The batch's tasks and formats, each read from the same lines.
const std::vector<BatchRun> batchRuns = {
    {"text", {}},
    {"csv", {"--csv"}},
    {"json", {"--json"}},
    {"next", {"--next"}},
    {"next json", {"--next", "--json"}},
    {"to 15", {"--to", "15"}},
    {"to top json", {"--to", "SUPRAVEL", "--json"}},
};

const std::vector<BatchRun> variedRuns = {
    {"varied text", {}},
    {"varied csv", {"--csv"}},
    {"varied json", {"--json"}},
    {"varied next", {"--next"}},
};

// A file of the text: the one given, else a temporary one, removed when the run ends.
struct InputFile {
    std::string path;
    bool kept;
    InputFile(const std::string &text, const char *keep) : kept(keep != nullptr)
    {
        char temporary[] = "/tmp/pondrel-batch-XXXXXX";
        const int fd = keep ? open(keep, O_WRONLY | O_CREAT | O_TRUNC, 0644) : mkstemp(temporary);
        path = keep ? keep : temporary;
        if (fd < 0 || write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            std::perror(path.c_str());
            std::exit(1);
        }
        close(fd);
    }
    ~InputFile()
    {
        if (!kept)
            unlink(path.c_str());
    }
};

// Each run of one program goes beside a run of each other.
void measureBatches(const std::vector<std::string> &programs, const std::vector<BatchRun> &batches,
                    const char *input, double lines, int runs)
{
    for (const BatchRun &batch : batches) {
        std::vector<std::vector<std::string>> words;
        std::vector<std::vector<char *>> args;
        for (const std::string &program : programs) {
            words.push_back({program, "--batch"});
            words.back().insert(words.back().end(), batch.options.begin(), batch.options.end());
        }
        for (std::vector<std::string> &command : words) {
            args.emplace_back();
            for (std::string &word : command)
                args.back().push_back(word.data());
            args.back().push_back(nullptr);
        }
        std::vector<std::vector<double>> times(programs.size()), cpuTimes(programs.size());
        for (int i = 0; i < runs; ++i) {
            for (std::size_t k = 0; k < programs.size(); ++k) {
                double cpu = 0;
                times[k].push_back(runOnce(args[k].data(), input, 2, &cpu)); // 2: the bad lines
                cpuTimes[k].push_back(cpu);
            }
        }
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const double ms = median(times[k]), cpu = median(cpuTimes[k]);
            std::printf("  %-12s wall %8.1f ms %10.0f answers/s; processor %8.1f ms %10.0f "
                        "answers/s%s%s\n",
                        batch.label, ms, lines / ms * 1000, cpu, lines / cpu * 1000,
                        programs.size() > 1 ? "  " : "",
                        programs.size() > 1 ? programs[k].c_str() : "");
        }
    }
}

// Lines of so many bytes without an end: the time must grow with the size, not its square.
void measureLongLines(const std::vector<std::string> &programs)
{
    std::printf("one line without an end, processor time:\n");
    for (const double megabytes : {12.5, 25.0, 50.0}) {
        const InputFile input(std::string(static_cast<std::size_t>(megabytes * 1e6), 'x'), nullptr);
        for (const std::string &program : programs) {
            std::string word = program, option = "--batch";
            char *args[] = {word.data(), option.data(), nullptr};
            double cpu = 0;
            runOnce(args, input.path.c_str(), 2, &cpu);
            std::printf("  %5.1f MB %8.0f ms  %s\n", megabytes, cpu, program.c_str());
        }
    }
}

void measureOneProcessPerAnswer(std::string calc)
{
    char json[] = "--json", rank[] = "Salesman", progress[] = "0", ware[] = "GIRE", count[] = "14",
         race[] = "Teladi";
    char *const single[] = {calc.data(), json, rank, progress, ware, count, race, nullptr};
    std::vector<double> times, cpuTimes;
    for (int i = 0; i < 200; ++i) {
        double cpu = 0;
        times.push_back(runOnce(single, nullptr, 0, &cpu));
        cpuTimes.push_back(cpu);
    }
    const double ms = median(times), cpu = median(cpuTimes);
    std::printf("  one process per answer (--json, 200 runs): wall %.3f ms, %.0f answers/s; "
                "processor %.3f ms\n",
                ms, 1000 / ms, cpu);
}

// The answer of a batch line as a tree of nlohmann values, member for member what the
// program's writer writes: what the writer is measured against.
nlohmann::ordered_json answerTree(const calc::Request &request)
{
    using nlohmann::ordered_json;
    const rating::RatingInput &input = request.input;
    const rating::RatingResult result = rating::computeRating(input);
    const rating::ResultTexts texts =
        rating::makeResultTexts(result, input.rank, request.progressText);
    const auto named = [](std::int32_t index, std::string_view name) {
        return ordered_json{{"index", index}, {"name", name}};
    };
    const auto at = [](const auto &names, std::int32_t index) {
        return names[static_cast<std::size_t>(index)];
    };
    const bool moved = result.mode == rating::ResultMode::Moved;
    const char *const outcomes[] = {"capped", "unchanged", "moved"};
    ordered_json answer;
    answer["format"] = calc::jsonFormat;
    answer["line"] = request.line;
    answer["inputs"] = {{"rank", named(input.rank, at(rating::rankNames, input.rank))},
                        {"progress", {{"value", input.progress}, {"text", request.progressText}}},
                        {"ware", named(input.ware, at(rating::wareNames, input.ware))},
                        {"count", input.units},
                        {"race", named(input.race, at(rating::raceNames, input.race))}};
    answer["ratings"] = {
        {"old", result.oldRating}, {"delta", result.delta}, {"new", result.newRating}};
    answer["texts"] = {{"old_rating", texts.oldRatingText},
                       {"delta", texts.deltaText},
                       {"new_rank", texts.newRankText},
                       {"new_progress", texts.newProgressText},
                       {"new_rating", texts.newRatingText}};
    answer["outcome"] = outcomes[static_cast<int>(result.mode)];
    answer["rank"] =
        moved ? named(result.newRank, at(rating::rankNames, result.newRank)) : ordered_json();
    answer["percent"] = moved ? ordered_json(result.newProgress) : ordered_json();
    return answer;
}

double processorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Nanoseconds of processor time per answer, the median of runs over all the requests.
template <typename Answer>
double nanosecondsPerAnswer(const std::vector<calc::Request> &requests, int runs, Answer answer)
{
    std::vector<double> times;
    std::string out;
    for (int run = 0; run < runs; ++run) {
        const double start = processorSeconds();
        for (const calc::Request &request : requests) {
            out.clear();
            answer(request, out);
        }
        times.push_back((processorSeconds() - start) * 1e9 / static_cast<double>(requests.size()));
    }
    return median(times);
}

void measureJsonWriter(int runs)
{
    std::mt19937 random(22);
    std::vector<calc::Request> requests(200000);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        calc::Request &request = requests[i];
        request.format = calc::Format::Json;
        request.batch = true;
        request.line = static_cast<std::int64_t>(i + 1);
        request.input = {
            static_cast<std::int32_t>(random() % rating::rankCount), inRange(progressField, random),
            static_cast<std::int32_t>(random() % rating::wareCount), inRange(unitsField, random),
            static_cast<std::int32_t>(random() % rating::raceCount)};
        request.progressText = std::to_string(request.input.progress);
    }
    // The same members and values both ways, or the comparison means nothing.
    for (std::size_t i = 0; i < 1000; ++i) {
        std::string out;
        calc::writeAnswer(requests[i], out);
        if (nlohmann::ordered_json::parse(out) != answerTree(requests[i])) {
            std::fprintf(stderr, "the tree and the writer differ on line %zu:\n%s", i + 1,
                         out.c_str());
            std::exit(1);
        }
    }
    const double calculation =
        nanosecondsPerAnswer(requests, runs, [](const calc::Request &request, std::string &) {
            const auto result = rating::computeRating(request.input);
            const auto texts =
                rating::makeResultTexts(result, request.input.rank, request.progressText);
            asm volatile("" : : "g"(&texts) : "memory");
        });
    const double writer = nanosecondsPerAnswer(requests, runs, calc::writeAnswer);
    const double tree =
        nanosecondsPerAnswer(requests, runs, [](const calc::Request &request, std::string &out) {
            out += answerTree(request).dump();
            out += '\n';
        });
    std::printf("one JSON Lines answer in this process (%zu answers, median of %d, processor "
                "time):\n  calculation and texts %6.0f ns\n  with the writer       %6.0f ns "
                "(JSON %.0f ns)\n  with an nlohmann tree %6.0f ns (JSON %.0f ns, %.1f times the "
                "writer's)\n",
                requests.size(), runs, calculation, writer, writer - calculation, tree,
                tree - calculation, (tree - calculation) / (writer - calculation));
}

// A count of lines or runs; -1 for a text that is none.
int count(std::string_view text)
{
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 0 ? number : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<std::string> programs;
    const char *keep = nullptr, *keepVaried = nullptr;
    bool longLines = false;
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--calc" && i + 1 < argc)
            programs.push_back(argv[++i]);
        else if (arg == "--keep-input" && i + 1 < argc)
            keep = argv[++i];
        else if (arg == "--keep-varied" && i + 1 < argc)
            keepVaried = argv[++i];
        else if (arg == "--long-line")
            longLines = true;
        else
            numbers.push_back(count(arg));
    }
    const int lines = numbers.size() > 0 ? numbers[0] : 1000000;
    const int runs = numbers.size() > 1 ? numbers[1] : 5;
    // A median needs a run; no lines is a measure of the program's start.
    if (lines < 0 || runs < 1 || numbers.size() > 2) {
        std::fputs("usage: batch_throughput [--calc PROGRAM]... [--keep-input FILE] "
                   "[--keep-varied FILE] [--long-line] [lines] [runs], runs at least 1\n",
                   stderr);
        return 2;
    }
    if (programs.empty())
        programs.push_back(CALC_PATH);

    std::printf("%d request lines, %d runs each; medians:\n", lines, runs);
    {
        const InputFile input(requests(lines), keep);
        measureBatches(programs, batchRuns, input.path.c_str(), lines, runs);
    }
    {
        const InputFile input(variedRequests(lines), keepVaried);
        measureBatches(programs, variedRuns, input.path.c_str(), lines, runs);
    }
    if (longLines)
        measureLongLines(programs);
    measureOneProcessPerAnswer(programs.front());
    measureJsonWriter(runs);
    return 0;
}
