// Start to exit of pondrel-calc for one calculation against a program that only prints
// "hello": both are started in turn, many times, with their output thrown away, and the
// medians of the wall-clock times compared.
//
//   build/bench/calc/calc_startup [runs]        (default 200)

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char **environ;

namespace
{

double RunOnce(char *const argv[])
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv, environ) != 0) {
        std::perror(argv[0]);
        std::exit(1);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s failed\n", argv[0]);
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double Median(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace

int main(int argc, char *argv[])
{
    const int runs = argc > 1 ? std::atoi(argv[1]) : 200;
    char hello[] = HELLO_PATH;
    char calc[] = CALC_PATH;
    char rank[] = "Advanced Privateer", proc[] = "50", ware[] = "GIRE", count[] = "14",
         race[] = "Teladi";
    char *const helloArgs[] = {hello, nullptr};
    char *const calcArgs[] = {calc, rank, proc, ware, count, race, nullptr};

    std::vector<double> helloTimes, calcTimes;
    for (int i = 0; i < runs; ++i) {
        helloTimes.push_back(RunOnce(helloArgs));
        calcTimes.push_back(RunOnce(calcArgs));
    }
    const double h = Median(helloTimes), c = Median(calcTimes);
    std::printf("%d runs each, interleaved; medians:\n", runs);
    std::printf("  hello         %.3f ms\n  pondrel-calc  %.3f ms\n  ratio         %.2f\n", h, c,
                c / h);
    return 0;
}
