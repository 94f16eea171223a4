// The buffer an answer is gathered in: whatever is written, in whatever pieces, reaches the
// output whole and in order, also where the pieces pass the buffer's room many times over and
// where one text alone is longer than the room.

#include "AnswerText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace
{

TEST(AnswerText, GivesEveryPieceInOrderAcrossItsRoom)
{
    const std::string longText(10000, 'x'); // more than the whole room
    struct Case {
        const char *name;
        int pieces;
        bool withLongText;
    };
    constexpr Case cases[] = {
        {"a few pieces", 3, false},
        {"many times the room", 2000, false},
        {"a text longer than the room between others", 50, true},
    };
    for (const Case &tc : cases) {
        SCOPED_TRACE(tc.name);
        std::string out = "before;", expected = "before;";
        {
            calc::AnswerText buffer(out);
            for (int i = 0; i < tc.pieces; ++i) {
                const std::int64_t number = -1234567890123LL * i;
                buffer.append("line ").appendInteger(number).append(':').append(
                    "Pan-Galactic Tycoon");
                expected += "line " + std::to_string(number) + ":Pan-Galactic Tycoon";
                if (tc.withLongText && i == tc.pieces / 2) {
                    buffer.append(longText);
                    expected += longText;
                }
            }
            buffer.appendNumber(0.1).appendNumber(-0.0).appendNumber(1e22);
            expected += "0.1-01" + std::string(22, '0');
        }
        EXPECT_EQ(out, expected);
    }
}

} // namespace
