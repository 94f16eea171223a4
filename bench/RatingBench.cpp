// One full recalculation is what the window does on every keystroke and every auto-repeat step
// of a spin button, so this is the figure that has to stay small.

#include "Rating.h"
#include "ResultTexts.h"
#include "SoftwareRating.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string_view>

namespace
{

using namespace rating;

struct Sample {
    RatingInput input;
    std::string_view progressText;
};

// All three outcomes, rank searches that stop low and high, carries, and negative counts.
constexpr std::array<Sample, 8> Samples = {{
    {{0, 0, 0, 1, 0}, "0"},     // nothing earned
    {{0, 0, 1, 1, 0}, "0"},     // moved
    {{10, 0, 1, 1, 0}, "0"},    // carry at a rank's start
    {{0, 0, 6, 3, 4}, "0"},     // carry from the last half percent
    {{29, 99, 12, 5, 0}, "99"}, // capped
    {{17, 42, 3, 30, 2}, "42"}, // moved, high in the ladder
    {{0, 0, 1, -1, 0}, "0"},    // negative count
    {{12, 5, 4, 7, 1}, "05"},   // unrewarded ware, echoed text
}};

template <RatingResult (*Compute)(const RatingInput &)> void recalculate(benchmark::State &state)
{
    std::size_t next = 0;
    for (auto _ : state) {
        const Sample &sample = Samples[next];
        next = (next + 1) % Samples.size();
        RatingInput input = sample.input;
        benchmark::DoNotOptimize(input);
        const RatingResult result = Compute(input);
        ResultTexts texts = makeResultTexts(result, input.rank, sample.progressText);
        benchmark::DoNotOptimize(texts);
    }
}

// What the window calls: the hardware's extended type where there is one (x86), else the software
// type.
void BM_Recalculation(benchmark::State &state)
{
    recalculate<computeRating>(state);
}
BENCHMARK(BM_Recalculation);

// The software extended type, which every build without the x87 type runs.
void BM_RecalculationInSoftware(benchmark::State &state)
{
    recalculate<detail::computeRatingInSoftware>(state);
}
BENCHMARK(BM_RecalculationInSoftware);

// The texts alone, made from figures already computed: what a recalculation spends beyond
// computeRating.
void BM_ResultTexts(benchmark::State &state)
{
    std::array<RatingResult, Samples.size()> results;
    for (std::size_t i = 0; i < Samples.size(); ++i)
        results[i] = computeRating(Samples[i].input);
    std::size_t next = 0;
    for (auto _ : state) {
        const Sample &sample = Samples[next];
        RatingResult result = results[next];
        next = (next + 1) % Samples.size();
        benchmark::DoNotOptimize(result);
        ResultTexts texts = makeResultTexts(result, sample.input.rank, sample.progressText);
        benchmark::DoNotOptimize(texts);
    }
}
BENCHMARK(BM_ResultTexts);

} // namespace
