// The texts the program makes itself, which the writers put out without testing them: over
// every rank, ware and race, and counts up to a capped result, each comes out as it would have
// through the writers' tests, JSON's escapes and CSV's quotes.

#include "AnswerText.h"
#include "FieldWriters.h"
#include "Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace
{

// A text as a writer puts out any text: a figure is written without that writer's test.
std::string written(void (*write)(calc::AnswerText &, std::string_view), std::string_view text)
{
    std::string out;
    calc::AnswerText answer(out);
    write(answer, text);
    answer.flush();
    return out;
}

TEST(Figures, NeedNoEscapeInAnyFormat)
{
    std::set<rating::ResultMode> modes;
    calc::Request request;
    for (std::int32_t rank = 0; rank < rating::rankCount; ++rank) {
        for (const std::int32_t progress : {0, 50, 99}) {
            for (std::int32_t ware = 0; ware < rating::wareCount; ++ware) {
                for (std::int32_t race = 0; race < rating::raceCount; ++race) {
                    for (const std::int32_t units : {1, 7, 500, rating::unitsField.maximum}) {
                        request.input = {rank, progress, ware, units, race};
                        request.progressText = std::to_string(progress);
                        const calc::ResultAnswer answer = calc::resultAnswer(request);
                        modes.insert(answer.result.mode);
                        for (const auto &field : calc::fields::textFields) {
                            if (field.kind != calc::Kind::Figure)
                                continue;
                            const std::string_view text = field.value(answer).text;
                            ASSERT_EQ(written(calc::appendJsonString, text),
                                      '"' + std::string(text) + '"')
                                << field.name << " \"" << text << "\" of rank " << rank
                                << ", progress " << progress << ", ware " << ware << ", race "
                                << race << ", " << units << " units";
                            ASSERT_EQ(written(calc::appendCsvField, text), text)
                                << field.name << " \"" << text << "\"";
                        }
                    }
                }
            }
        }
    }
    // Each kind of result was met, the capped one with its grouped number among them.
    EXPECT_EQ(modes.size(), 3u);
}

} // namespace
