// One planner answer: what the window works out for the new-rank field's hint on every
// recalculation, and what the command line prints for --to and --next.

#include "Planner.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace
{

using namespace rating;

struct Question {
    RatingInput input;
    std::int32_t target;
};

// Near and far targets, boundaries on a carry, answers past one sale, and the quick outcomes.
constexpr std::array<Question, 8> Questions = {{
    {{0, 0, 1, 1, 0}, 12},         // two 5MW Shields, carried at a rank's start
    {{0, 0, 6, 1, 4}, 10},         // three GIRE, the last half percent
    {{22, 0, 6, 1, 4}, 23},        // 896 GIRE
    {{0, 0, 6, 1, 4}, topDisplay}, // the whole ladder, ten sales
    {{29, 99, 12, 1, 0}, topDisplay},
    {{17, 42, 3, 1, 2}, 18},
    {{5, 0, 0, 1, 0}, 6},  // never: nobody rewards 1MW Shields
    {{12, 5, 4, 1, 1}, 3}, // already there
}};

void BM_UnitsToReach(benchmark::State &state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        Question question = Questions[next];
        next = (next + 1) % Questions.size();
        benchmark::DoNotOptimize(question);
        benchmark::DoNotOptimize(unitsToReach(question.input, question.target));
    }
}
BENCHMARK(BM_UnitsToReach);

} // namespace
