// Holds the software extended type against the x87 hardware over every rewarded input of the
// window's ranges: each rank, each progress the progress field takes, each ware and race the race
// rewards, and each count the count field takes (unless told otherwise: every STEP-th count from
// FIRST). Every field of the two results must agree bit for bit; the texts are functions of those
// fields alone. The work is split over threads.
//
//   extended_sweep [--threads N] [--counts FIRST LAST [--step STEP]]

#include "Rating.h"
#include "RatingTables.h"
#include "SoftwareRating.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace
{

using namespace rating;

// The defaults sweep the whole range of the count field, one count at a time.
struct Options {
    // hardware_concurrency() may return 0 when the number is not known; at least one thread must
    // run, or no unit would be worked through.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    std::int32_t firstCount = unitsField.minimum;
    std::int32_t lastCount = unitsField.maximum;
    std::int32_t step = 1;
};

// The doubles are compared as bit patterns, not with ==: 0.0 and -0.0 count as different here,
// while two NaNs with the same bits count as equal.
bool sameResult(const RatingResult &a, const RatingResult &b)
{
    return std::bit_cast<std::uint64_t>(a.oldRating) == std::bit_cast<std::uint64_t>(b.oldRating) &&
           std::bit_cast<std::uint64_t>(a.delta) == std::bit_cast<std::uint64_t>(b.delta) &&
           std::bit_cast<std::uint64_t>(a.newRating) == std::bit_cast<std::uint64_t>(b.newRating) &&
           a.mode == b.mode && a.newRank == b.newRank && a.newProgress == b.newProgress;
}

void printResult(const char *path, const RatingResult &r)
{
    // %a writes a double exactly, in hexadecimal, so results that differ only in the last bit also
    // look different in print.
    std::printf("  %-8s old %a delta %a new %a mode %d rank %d progress %lld\n", path, r.oldRating,
                r.delta, r.newRating, static_cast<int>(r.mode), r.newRank,
                static_cast<long long>(r.newProgress));
}

bool readOptions(int argc, char **argv, Options &options)
{
    // Each option takes its values by moving i on past them. One that lacks a value fails its
    // bounds check and ends in the final else, like an unknown word.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--threads") == 0 && i + 1 < argc) {
            // atoi gives 0 for text that is no number; that and negative values become one thread.
            options.threads = static_cast<unsigned>(std::max(1, std::atoi(argv[++i])));
        } else if (std::strcmp(argv[i], "--counts") == 0 && i + 2 < argc) {
            options.firstCount = std::atoi(argv[++i]);
            options.lastCount = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--step") == 0 && i + 1 < argc) {
            options.step = std::atoi(argv[++i]);
        } else {
            return false;
        }
    }
    // The count loop in main relies on both conditions: it computes the first count before it
    // tests for the end, and a step of 0 would never bring it there.
    return options.firstCount <= options.lastCount && options.step >= 1;
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!readOptions(argc, argv, options)) {
        std::fprintf(stderr,
                     "usage: extended_sweep [--threads N] [--counts FIRST LAST [--step STEP]]\n");
        return 2;
    }
    if (!detail::computeRatingUsesHardware()) {
        std::fprintf(stderr,
                     "the calculation does not run in the x87 hardware here: nothing to hold the "
                     "software type against\n");
        return 77; // skipped, to ctest
    }

    // One unit of work per ware, race and rank: 600 of them for the 20 rewarded pairs.
    struct Unit {
        int ware, race, rank;
    };
    // Filled before the first thread starts and only read afterwards, so the threads share it
    // without a lock.
    std::vector<Unit> units;
    for (int race = 0; race < raceCount; ++race) {
        for (int ware = 0; ware < wareCount; ++ware) {
            if (!raceRewards(race, ware)) {
                continue;
            }
            for (int rank = 0; rank < rankCount; ++rank) {
                units.push_back({ware, race, rank});
            }
        }
    }

    std::atomic<std::size_t> nextUnit{0};
    std::atomic<std::uint64_t> inputs{0}, differences{0};
    std::mutex printing;
    constexpr std::uint64_t shownDifferences = 20;

    const auto work = [&] {
        // The increment is atomic, so no two threads get the same unit. Each thread stops at its
        // first index past the end: with 600 units and 8 threads the counter finishes at 608.
        for (std::size_t u = nextUnit++; u < units.size(); u = nextUnit++) {
            const Unit unit = units[u];
            // Counted locally and added to the shared totals once per unit, which keeps the
            // threads off the atomics in the inner loop.
            std::uint64_t done = 0, differing = 0;
            for (std::int32_t progress = progressField.minimum; progress <= progressField.maximum;
                 ++progress) {
                for (std::int32_t count = options.firstCount;; count += options.step) {
                    const RatingInput input{unit.rank, progress, unit.ware, count, unit.race};
                    const RatingResult native = computeRating(input);
                    const RatingResult software = detail::computeRatingInSoftware(input);
                    ++done;
                    if (!sameResult(native, software)) {
                        // The shared total takes in a unit's differences only when that unit ends,
                        // so this unit's own are added to it here.
                        if (differences + ++differing <= shownDifferences) {
                            // Held for all three prints, so that reports from different threads do
                            // not mix.
                            const std::lock_guard lock(printing);
                            std::printf("rank %d, %d %%, ware %d, count %d, race %d:\n", unit.rank,
                                        progress, unit.ware, count, unit.race);
                            printResult("x87", native);
                            printResult("software", software);
                        }
                    }
                    // Tested before the count is raised, so the count never passes the last one
                    // and cannot overflow; the 64-bit subtraction cannot either. For counts 1 to
                    // 10 with step 4 it runs 1, 5 and 9, then stops because 10 - 9 is less than 4.
                    if (std::int64_t{options.lastCount} - count < options.step) {
                        break;
                    }
                }
            }
            inputs += done;
            differences += differing;
        }
    };

    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < options.threads; ++t) {
        threads.emplace_back(work);
    }
    // The threads use main's locals by reference, and the totals are complete only once all have
    // ended.
    for (auto &thread : threads) {
        thread.join();
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;

    std::printf("counts %d to %d step %d, %u threads: %llu inputs, %llu differences, %.1f s\n",
                options.firstCount, options.lastCount, options.step, options.threads,
                static_cast<unsigned long long>(inputs.load()),
                static_cast<unsigned long long>(differences.load()), seconds.count());
    return differences == 0 ? 0 : 1;
}
