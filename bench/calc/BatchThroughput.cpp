// Answers per second of pondrel-calc's batch: a million mixed request lines (names in any case,
// abbreviations and indices, decimal and hexadecimal numbers, one line in a hundred bad) read
// from a file, the answers thrown away; the median of several runs, for JSON Lines, CSV and
// text, beside one process per answer. Wall-clock and processor times both: the second holds
// on a machine that is not quiet.
//
//   build/test/bench/calc/batch_throughput [lines] [runs]        (default 1000000 and 5)

#include "Rating.h"
#include "Spawn.h"

#include <algorithm>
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
        return "\"" + Lowered(name) + "\"";
    case 2:
        return std::to_string(i);
    }
    std::string abbreviation;
    for (std::size_t at = 0; at < name.size();) {
        const std::size_t end = std::min(name.find_first_of(" -", at), name.size());
        abbreviation += (abbreviation.empty() ? "" : " ") +
                        Lowered(name.substr(at, std::min<std::size_t>(end - at, 3)));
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
        std::vector<double> times, cpuTimes;
        for (int i = 0; i < runs; ++i) {
            double cpu = 0;
            times.push_back(RunOnce(args, input, 2, &cpu)); // 2: the bad lines
            cpuTimes.push_back(cpu);
        }
        const double ms = Median(times), cpu = Median(cpuTimes);
        std::printf("  %-6s wall %8.1f ms %10.0f answers/s; processor %8.1f ms %10.0f answers/s\n",
                    format ? format + 2 : "text", ms, lines / ms * 1000, cpu, lines / cpu * 1000);
    }
    unlink(input);

    char rank[] = "Salesman", proc[] = "0", ware[] = "GIRE", count[] = "14", race[] = "Teladi";
    char *const single[] = {calc, json, rank, proc, ware, count, race, nullptr};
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
    return 0;
}
