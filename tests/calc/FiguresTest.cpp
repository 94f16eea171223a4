// The texts the program makes itself, which the writers put out without testing them: over
// every rank, ware and race, and counts up to a capped result, none holds a byte that JSON
// escapes or that makes CSV quote a field.

#include "Fields.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace
{

bool needsNoEscape(std::string_view text)
{
    for (const char c : text) {
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\' || c == ',')
            return false;
    }
    return true;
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
                            ASSERT_TRUE(needsNoEscape(text))
                                << field.name << " \"" << text << "\" of rank " << rank
                                << ", progress " << progress << ", ware " << ware << ", race "
                                << race << ", " << units << " units";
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
