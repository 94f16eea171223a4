// Start to exit of pondrel-calc for one calculation against a program that only prints
// "hello": both are started in turn, many times, with their output thrown away, and the
// medians of the wall-clock times compared.
//
//   build/test/bench/calc/calc_startup [runs]        (default 200)

#include "Spawn.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

using bench::median;
using bench::runOnce;

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    char hello[] = HELLO_PATH;
    char calc[] = CALC_PATH;
    char rank[] = "Advanced Privateer", progress[] = "50", ware[] = "GIRE", count[] = "14",
         race[] = "Teladi";
    char *const helloArgs[] = {hello, nullptr};
    char *const calcArgs[] = {calc, rank, progress, ware, count, race, nullptr};

    std::vector<double> helloTimes, calcTimes;
    for (int i = 0; i < runs; ++i) {
        helloTimes.push_back(runOnce(helloArgs));
        calcTimes.push_back(runOnce(calcArgs));
    }
    const double h = median(helloTimes), c = median(calcTimes);
    std::printf("%d runs each, interleaved; medians:\n", runs);
    std::printf("  hello         %.3f ms\n  pondrel-calc  %.3f ms\n  ratio         %.2f\n", h, c,
                c / h);
    return 0;
}
