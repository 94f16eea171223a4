// Answers per second of pondrel-calc's batch: a million mixed request lines (names in any case,
// abbreviations and indices, decimal and hexadecimal numbers, one line in a hundred bad) read
// from a file, the answers thrown away; the median of several runs, for text, CSV and JSON
// Lines, for plans (--next, --to), beside one process per answer. Wall-clock and processor
// times both: the second holds on a machine that is not quiet. Then, inside this process, what
// one JSON answer costs written by the program's writer and as a tree of nlohmann values.
//
//   build/test/bench/calc/batch_throughput [--calc PROGRAM]... [--keep-input FILE] [lines] [runs]
//
// --calc measures another build of the program (an older one, say) on the same input; given
// more than once, the builds' runs take turns;
// --keep-input leaves the request lines in FILE, to compare two builds' answers byte for byte.
//
// What the batch's own speed work gave, on these lines (a build before it against one after,
// both answering the same kept input with the same bytes). Instructions an answer, callgrind
// on 100,000 lines, all of the program's over the answers; answers a second, the median of
// five runs' processor time on a shared two-core machine, three rounds of both builds in turn:
// the first round, then the range of the other two, which the machine's other load slowed by
// up to a half:
//
//                          instructions      answers a second, millions
//                          before   after    before              after
//   text                    4,107   2,838    2.51; 1.66 to 1.77  3.19; 2.37 to 2.44
//   CSV                     4,580   2,999    1.55; 1.54 to 1.70  3.19; 2.26 to 2.29
//   JSON Lines              6,399   4,777    1.00; 1.03 to 1.42  1.92; 1.10 to 1.14
//   --next                  4,550   3,501    1.23; 1.29 to 1.79  2.34; 1.68 to 1.75
//   --next --json           5,912   4,582    0.85; 0.86 to 0.89  1.29; 0.90 to 0.96
//   --to 15                 3,692   2,858    1.73; 1.68 to 1.69  3.05; 2.20 to 2.24
//   --to SUPRAVEL --json    6,373   4,917    0.76; 0.75          1.28; 0.92 to 0.95
//
// Then JSON's numbers with a fraction given their shortest digits in exact integers rather than
// by the library's general search (580 instructions a number on these lines, 380 now), the
// writer's text given to the output when a record closes rather than tested after each value,
// null written inline and the plans' outcome keys made at compile time. Instructions an
// answer as above; answers a second the median of five runs' processor time, three rounds of
// both builds in turn, the range of the three (the machine was building Qt meanwhile):
//
//                          instructions      answers a second, millions
//                          before   after    before              after
//   text                    2,837   2,837    2.29 to 3.22        2.28 to 3.12
//   CSV                     2,998   2,998    2.21 to 3.21        2.15 to 2.99
//   JSON Lines              4,775   4,524    1.25 to 1.41        1.21 to 1.92
//   --next                  3,498   3,499    2.21 to 2.33        1.47 to 1.61
//   --next --json           4,580   4,424    0.91 to 1.44        0.93 to 1.04
//   --to 15                 2,858   2,857    2.16 to 3.27        2.00 to 2.77
//   --to SUPRAVEL --json    4,920   4,757    0.92 to 1.18        0.88 to 1.24
//
// The text of --next, whose code did not change, ran slower in each round with the same
// instructions and branch misses (cachegrind): the machine's load or the code's new places in
// memory; a quiet machine would tell.
//
// Then the JSON writer made compact only, indented as the text leaves it, and the reading of a
// line made cheaper: names compared eight bytes at a time and abbreviations kept in a table of
// their own, a mistaken name's message kept, one search of the library less a line, numbers of
// digits alone read in one pass. The build before the round above against the one after both,
// taking turns run by run (--calc twice); answers a second in three rounds, the machine
// otherwise idle but shared with others, which moved either build's figure by a third from one
// round to the next:
//
//                          instructions      answers a second, millions
//                          before   after    before              after
//   text                    2,838   2,401    3.17, 3.19, 3.28    3.98, 2.90, 3.03
//   CSV                     2,999   2,559    2.16, 3.10, 3.24    3.64, 2.68, 2.74
//   JSON Lines              4,776   3,908    1.60, 1.15, 1.68    2.41, 2.43, 1.88
//   --next                  3,500   3,060    2.29, 1.74, 2.36    2.44, 2.54, 1.98
//   --next --json           4,581   3,812    1.46, 1.01, 1.02    2.38, 2.14, 2.30
//   --to 15                 2,858   2,420    3.25, 2.27, 3.28    3.61, 3.65, 3.77
//   --to SUPRAVEL --json    4,917   4,131    0.91, 0.97, 1.45    2.10, 2.04, 2.01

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

using bench::Median;
using bench::RunOnce;

namespace
{

// A name as players type it: whole, lowered, the first three letters of each word, or the
// index.
template <typename Names> std::string Name(const Names &names, std::mt19937 &random)
{
    const std::size_t i = random() % names.size();
    const std::string_view name = names[i];
    switch (random() % 4) {
    case 0:
        return "\"" + std::string(name) + "\"";
    case 1:
        return "\"" + calc::AsciiLowered(name) + "\"";
    case 2:
        return std::to_string(i);
    }
    std::string abbreviation;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t end = std::min(name.find_first_of(" -", at), name.size());
        abbreviation += (abbreviation.empty() ? "" : " ") +
                        calc::AsciiLowered(name.substr(at, std::min<std::size_t>(end - at, 3)));
        at = end + 1;
    }
    return "\"" + abbreviation + "\"";
}

std::string Requests(int lines)
{
    std::mt19937 random(16);
    std::string text;
    for (int line = 0; line < lines; ++line) {
        if (line % 100 == 99) {
            text += "Salesman 0 Gheptt 1 Argon\n";
            continue;
        }
        const unsigned proc = random() % 100, count = 1 + random() % 15000;
        char hex[16];
        std::snprintf(hex, sizeof hex, "$%X", proc);
        text += Name(rating::RankNames, random) + " " +
                (random() % 4 ? std::to_string(proc) : std::string(hex)) + " " +
                Name(rating::WareNames, random) + " " + std::to_string(count) + " " +
                Name(rating::RaceNames, random) + "\n";
    }
    return text;
}

struct TBatchRun {
    const char *Label;
    std::vector<std::string> Options;
};

// The batch's tasks and formats, each read from the same lines.
const std::vector<TBatchRun> BatchRuns = {
    {"text", {}},
    {"csv", {"--csv"}},
    {"json", {"--json"}},
    {"next", {"--next"}},
    {"next json", {"--next", "--json"}},
    {"to 15", {"--to", "15"}},
    {"to top json", {"--to", "SUPRAVEL", "--json"}},
};

// With several programs, each run of one goes beside a run of each other, so that a machine
// whose speed drifts (a shared one does, by a third within minutes) slows them alike.
void MeasureBatches(const std::vector<std::string> &programs, const char *input, int lines,
                    int runs)
{
    std::printf("%d request lines, %d runs each; medians:\n", lines, runs);
    for (const TBatchRun &batch : BatchRuns) {
        std::vector<std::vector<std::string>> words;
        std::vector<std::vector<char *>> args;
        for (const std::string &program : programs) {
            words.push_back({program, "--batch"});
            words.back().insert(words.back().end(), batch.Options.begin(), batch.Options.end());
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
                times[k].push_back(RunOnce(args[k].data(), input, 2, &cpu)); // 2: the bad lines
                cpuTimes[k].push_back(cpu);
            }
        }
        for (std::size_t k = 0; k < programs.size(); ++k) {
            const double ms = Median(times[k]), cpu = Median(cpuTimes[k]);
            std::printf("  %-12s wall %8.1f ms %10.0f answers/s; processor %8.1f ms %10.0f "
                        "answers/s%s%s\n",
                        batch.Label, ms, lines / ms * 1000, cpu, lines / cpu * 1000,
                        programs.size() > 1 ? "  " : "",
                        programs.size() > 1 ? programs[k].c_str() : "");
        }
    }
}

void MeasureOneProcessPerAnswer(std::string calc)
{
    char json[] = "--json", rank[] = "Salesman", proc[] = "0", ware[] = "GIRE", count[] = "14",
         race[] = "Teladi";
    char *const single[] = {calc.data(), json, rank, proc, ware, count, race, nullptr};
    std::vector<double> times, cpuTimes;
    for (int i = 0; i < 200; ++i) {
        double cpu = 0;
        times.push_back(RunOnce(single, nullptr, 0, &cpu));
        cpuTimes.push_back(cpu);
    }
    const double ms = Median(times), cpu = Median(cpuTimes);
    std::printf("  one process per answer (--json, 200 runs): wall %.3f ms, %.0f answers/s; "
                "processor %.3f ms\n",
                ms, 1000 / ms, cpu);
}

// The answer of a batch line as a tree of nlohmann values, member for member what the
// program's writer writes: what the writer is measured against.
nlohmann::ordered_json AnswerTree(const calc::TRequest &request)
{
    using nlohmann::ordered_json;
    const rating::TRatingInput &input = request.Input;
    const rating::TRatingResult result = rating::ComputeRating(input);
    const rating::TResultTexts texts =
        rating::MakeResultTexts(result, input.RankIndex, request.ProcText);
    const auto named = [](std::int32_t index, std::string_view name) {
        return ordered_json{{"index", index}, {"name", name}};
    };
    const auto at = [](const auto &names, std::int32_t index) {
        return names[static_cast<std::size_t>(index)];
    };
    const bool moved = result.Mode == rating::TResultMode::rmMoved;
    const char *const outcomes[] = {"capped", "unchanged", "moved"};
    ordered_json answer;
    answer["format"] = calc::JsonFormat;
    answer["line"] = request.Line;
    answer["inputs"] = {{"rank", named(input.RankIndex, at(rating::RankNames, input.RankIndex))},
                        {"progress", {{"value", input.RankProc}, {"text", request.ProcText}}},
                        {"ware", named(input.WareIndex, at(rating::WareNames, input.WareIndex))},
                        {"count", input.WareCount},
                        {"race", named(input.RaceIndex, at(rating::RaceNames, input.RaceIndex))}};
    answer["ratings"] = {
        {"old", result.OldRating}, {"delta", result.Delta}, {"new", result.NewRating}};
    answer["texts"] = {{"old_rating", texts.OldRatingText},
                       {"delta", texts.DeltaText},
                       {"new_rank", texts.NewRankText},
                       {"new_progress", texts.NewProcText},
                       {"new_rating", texts.NewRatingText}};
    answer["outcome"] = outcomes[static_cast<int>(result.Mode)];
    answer["rank"] = moved ? named(result.NewRankIndex, at(rating::RankNames, result.NewRankIndex))
                           : ordered_json();
    answer["percent"] = moved ? ordered_json(result.NewProc) : ordered_json();
    return answer;
}

double ProcessorSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Nanoseconds of processor time per answer, the median of runs over all the requests.
template <typename Answer>
double NanosecondsPerAnswer(const std::vector<calc::TRequest> &requests, int runs, Answer answer)
{
    std::vector<double> times;
    std::string out;
    for (int run = 0; run < runs; ++run) {
        const double start = ProcessorSeconds();
        for (const calc::TRequest &request : requests) {
            out.clear();
            answer(request, out);
        }
        times.push_back((ProcessorSeconds() - start) * 1e9 / static_cast<double>(requests.size()));
    }
    return Median(times);
}

void MeasureJsonWriter(int runs)
{
    std::mt19937 random(22);
    std::vector<calc::TRequest> requests(200000);
    for (std::size_t i = 0; i < requests.size(); ++i) {
        calc::TRequest &request = requests[i];
        request.Format = calc::TFormat::Json;
        request.Batch = true;
        request.Line = static_cast<std::int64_t>(i + 1);
        request.Input = {static_cast<std::int32_t>(random() % rating::RankCount),
                         static_cast<std::int32_t>(random() % 100),
                         static_cast<std::int32_t>(random() % rating::WareCount),
                         static_cast<std::int32_t>(1 + random() % 15000),
                         static_cast<std::int32_t>(random() % rating::RaceCount)};
        request.ProcText = std::to_string(request.Input.RankProc);
    }
    // The same members and values both ways, or the comparison means nothing.
    for (std::size_t i = 0; i < 1000; ++i) {
        std::string out;
        calc::ResultOutput(requests[i], out);
        if (nlohmann::ordered_json::parse(out) != AnswerTree(requests[i])) {
            std::fprintf(stderr, "the tree and the writer differ on line %zu:\n%s", i + 1,
                         out.c_str());
            std::exit(1);
        }
    }
    const double calculation =
        NanosecondsPerAnswer(requests, runs, [](const calc::TRequest &request, std::string &) {
            const auto result = rating::ComputeRating(request.Input);
            const auto texts =
                rating::MakeResultTexts(result, request.Input.RankIndex, request.ProcText);
            asm volatile("" : : "g"(&texts) : "memory");
        });
    const double writer = NanosecondsPerAnswer(requests, runs, calc::ResultOutput);
    const double tree =
        NanosecondsPerAnswer(requests, runs, [](const calc::TRequest &request, std::string &out) {
            out += AnswerTree(request).dump();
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
int Count(std::string_view text)
{
    int number = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 0 ? number : -1;
}

} // namespace

int main(int argc, char *argv[])
{
    std::vector<std::string> programs;
    const char *keep = nullptr;
    std::vector<int> numbers;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--calc" && i + 1 < argc)
            programs.push_back(argv[++i]);
        else if (arg == "--keep-input" && i + 1 < argc)
            keep = argv[++i];
        else
            numbers.push_back(Count(arg));
    }
    const int lines = numbers.size() > 0 ? numbers[0] : 1000000;
    const int runs = numbers.size() > 1 ? numbers[1] : 5;
    // A median needs a run; no lines is a measure of the program's start.
    if (lines < 0 || runs < 1 || numbers.size() > 2) {
        std::fputs("usage: batch_throughput [--calc PROGRAM]... [--keep-input FILE] [lines] "
                   "[runs], runs at least 1\n",
                   stderr);
        return 2;
    }

    char temporary[] = "/tmp/pondrel-batch-XXXXXX";
    const int fd = keep ? open(keep, O_WRONLY | O_CREAT | O_TRUNC, 0644) : mkstemp(temporary);
    const char *input = keep ? keep : temporary;
    const std::string requests = Requests(lines);
    if (fd < 0 ||
        write(fd, requests.data(), requests.size()) != static_cast<ssize_t>(requests.size())) {
        std::perror("the request file");
        return 1;
    }
    close(fd);

    if (programs.empty())
        programs.push_back(CALC_PATH);
    MeasureBatches(programs, input, lines, runs);
    if (!keep)
        unlink(input);
    MeasureOneProcessPerAnswer(programs.front());
    MeasureJsonWriter(runs);
    return 0;
}
