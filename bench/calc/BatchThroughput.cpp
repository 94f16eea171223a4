// Answers per second of pondrel-calc's batch: a million mixed request lines (names in any case,
// abbreviations and indices, decimal and hexadecimal numbers, one line in a hundred bad) read
// from a file, the answers thrown away; the median of several runs, for JSON Lines, CSV and
// text, beside one process per answer.
//
//   build/bench/calc/batch_throughput [lines] [runs]        (default 1000000 and 5)

#include "Rating.h"
#include "Spawn.h"

#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

using bench::Median;
using bench::RunOnce;

namespace
{

std::string Lowered(std::string_view text)
{
    std::string lowered(text);
    for (char &c : lowered)
        c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    return lowered;
}

// A name as players type it: whole, lowered, its first word's first three letters (which may
// be ambiguous and then a bad line), or the index.
template <typename Names> std::string Name(const Names &names, std::mt19937 &random)
{
    const std::size_t i = random() % names.size();
    const std::string_view name = names[i];
    switch (random() % 4) {
    case 0:
        return "\"" + std::string(name) + "\"";
    case 1:
        return "\"" + Lowered(name) + "\"";
    case 2:
        return std::to_string(i);
    }
    return "\"" + std::string(name.substr(0, name.find(' '))) + "\"";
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

} // namespace

int main(int argc, char *argv[])
{
    const int lines = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
    char input[] = "/tmp/pondrel-batch-XXXXXX";
    const int fd = mkstemp(input);
    const std::string requests = Requests(lines);
    if (fd < 0 ||
        write(fd, requests.data(), requests.size()) != static_cast<ssize_t>(requests.size())) {
        std::perror("the request file");
        return 1;
    }
    close(fd);

    char calc[] = CALC_PATH, batch[] = "--batch", json[] = "--json", csv[] = "--csv";
    std::printf("%d request lines, %d runs each; medians:\n", lines, runs);
    for (char *format : {json, csv, static_cast<char *>(nullptr)}) {
        char *const args[] = {calc, batch, format, nullptr};
        std::vector<double> times;
        for (int i = 0; i < runs; ++i)
            times.push_back(RunOnce(args, input, 2)); // 2: the bad lines
        const double ms = Median(times);
        std::printf("  %-6s %8.1f ms  %10.0f answers/s\n", format ? format + 2 : "text", ms,
                    lines / ms * 1000);
    }
    unlink(input);

    char rank[] = "Salesman", proc[] = "0", ware[] = "GIRE", count[] = "14", race[] = "Teladi";
    char *const single[] = {calc, json, rank, proc, ware, count, race, nullptr};
    std::vector<double> times;
    for (int i = 0; i < 200; ++i)
        times.push_back(RunOnce(single));
    const double ms = Median(times);
    std::printf("  one process per answer (--json, 200 runs): %.3f ms, %.0f answers/s\n", ms,
                1000 / ms);
    return 0;
}
