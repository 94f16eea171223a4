// The hard cases of the extended arithmetic itself: every operation the calculation uses, at the
// points where a careless implementation rounds wrongly. The software type runs them on every
// platform; on x86 the hardware's long double runs the same table and so vouches for it.

#include "ExtendedTypes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace
{

using namespace extended_testing;
using rating::detail::roundTiesToEven;

constexpr std::uint64_t Top = 0x8000000000000000; // the significand of a power of two

constexpr SignedBits positive(std::uint64_t significand, std::int32_t exponent)
{
    return {false, {significand, exponent}};
}

constexpr SignedBits negative(std::uint64_t significand, std::int32_t exponent)
{
    return {true, {significand, exponent}};
}

enum class Op { Add, Subtract, Multiply, Divide };

struct OpCase {
    const char *name;
    SignedBits a;
    Op op;
    SignedBits b;
    SignedBits expected;
};

template <class T> T apply(const T &a, Op op, const T &b)
{
    switch (op) {
    case Op::Add:
        return a + b;
    case Op::Subtract:
        return a - b;
    case Op::Multiply:
        return a * b;
    case Op::Divide:
        return a / b;
    }
    return a;
}

// Each result is the exact one rounded to 64 significant bits, ties to even. Near 2^64 one unit
// in the last place is 2, so odd integers there are the ties.
TEST(ExtendedArithmetic, RoundsEachOperationToNearestWithTiesToEven)
{
    const OpCase cases[] = {
        {"2^64 + 1 ties down to the even 2^64", positive(Top, 1), Op::Add, positive(Top, -63),
         positive(Top, 1)},
        {"2^64 + 3 ties up to the even 2^64 + 4", positive(Top + 1, 1), Op::Add, positive(Top, -63),
         positive(Top + 2, 1)},
        {"2^64 + 1 + 2^-63 is past the tie and rounds up", positive(Top, 1), Op::Add,
         positive(Top + 1, -63), positive(Top + 1, 1)},
        {"2^64 + 3 - 2^-64 is short of the tie and rounds down", positive(Top + 1, 1), Op::Add,
         positive(0xFFFFFFFFFFFFFFFF, -64), positive(Top + 1, 1)},
        {"2^64 - 1 + 1/2 ties up into the next binade", positive(0xFFFFFFFFFFFFFFFF, 0), Op::Add,
         positive(Top, -64), positive(Top, 1)},
        {"2^64 - 1/2 ties to the even 2^64, not to the odd 2^64 - 1", positive(Top, 1),
         Op::Subtract, positive(Top, -64), positive(Top, 1)},
        {"2^64 + 6 - 1 ties down to the even 2^64 + 4", positive(Top + 3, 1), Op::Subtract,
         positive(Top, -63), positive(Top + 2, 1)},
        {"a difference across 64 binary places keeps its sticky bit", positive(Top + 2, 0),
         Op::Subtract, positive(0x8000000000000001, -64), positive(Top + 1, 0)},
        {"cancellation leaves an exact small difference", positive(Top + 1, 0), Op::Subtract,
         positive(Top, 0), positive(Top, -63)},
        {"a sum of opposite signs ties like a difference", negative(Top + 3, 1), Op::Add,
         positive(Top, -63), negative(Top + 2, 1)},
        {"(2^63 + 1) * 1.5 ties up to even", positive(Top + 1, 0), Op::Multiply,
         positive(0xC000000000000000, -63), positive(0xC000000000000002, 0)},
        {"(2^63 + 3) * 1.5 ties down to even", positive(Top + 3, 0), Op::Multiply,
         positive(0xC000000000000000, -63), positive(0xC000000000000004, 0)},
        {"(2^63 + 1) * (1.5 + 2^-63) is past the tie", positive(Top + 1, 0), Op::Multiply,
         positive(0xC000000000000001, -63), positive(0xC000000000000003, 0)},
        {"a negative product", negative(Top + 1, 0), Op::Multiply,
         positive(0xC000000000000000, -63), negative(0xC000000000000002, 0)},
        {"1 / 3 rounds up", positive(Top, -63), Op::Divide, positive(0xC000000000000000, -62),
         positive(0xAAAAAAAAAAAAAAAB, -65)},
        {"1 / 7 rounds down", positive(Top, -63), Op::Divide, positive(0xE000000000000000, -61),
         positive(0x9249249249249249, -66)},
        {"1 / 10 rounds up", positive(Top, -63), Op::Divide, positive(0xA000000000000000, -60),
         positive(0xCCCCCCCCCCCCCCCD, -67)},
        {"1516 / 15 is the rating divisor", positive(0xBD80000000000000, -53), Op::Divide,
         positive(0xF000000000000000, -60), positive(0xCA22222222222222, -57)},
        {"an exact quotient stays exact", positive(0xC000000000000001, 0), Op::Divide,
         positive(Top, -62), positive(0xC000000000000001, -1)},
        {"a negative quotient", negative(Top, -63), Op::Divide, positive(0xC000000000000000, -62),
         negative(0xAAAAAAAAAAAAAAAB, -65)},
    };
    forEachExtendedType([&](auto type) {
        using T = typename decltype(type)::Type;
        for (const auto &tc : cases) {
            SCOPED_TRACE(tc.name);
            EXPECT_EQ(describe(apply(make<T>(tc.a), tc.op, make<T>(tc.b))), describe(tc.expected));
        }
    });
}

struct ToDoubleCase {
    const char *name;
    SignedBits value;
    double expected;
};

// The 11 low bits of the 64-bit significand are the ones a double drops; 0x400 among them is
// exactly half its last place.
TEST(ExtendedArithmetic, RoundsToDoubleToNearestWithTiesToEven)
{
    const ToDoubleCase cases[] = {
        {"a tie rounds down to an even double", positive(0x8000000000000400, 0), 0x1p+63},
        {"a tie rounds up to an even double", positive(0x8000000000000C00, 0),
         0x1.0000000000002p+63},
        {"one bit past a tie rounds up", positive(0x8000000000000401, 0), 0x1.0000000000001p+63},
        {"one bit short of a tie rounds down", positive(0x80000000000003FF, 0), 0x1p+63},
        {"a tie past the last double of a binade carries into the next",
         positive(0xFFFFFFFFFFFFFC00, 0), 0x1p+64},
        {"a negative tie rounds to even too", negative(0x8000000000000C00, 0),
         -0x1.0000000000002p+63},
        {"a negative value one bit past a tie", negative(0x8000000000000401, 0),
         -0x1.0000000000001p+63},
        {"the rating divisor", positive(0xCA22222222222222, -57), 0x1.9444444444444p+6},
        {"a tie among small values", positive(0xA000000000000400, -70), 0x1.4p-7},
        {"a value a double holds exactly", positive(0xCCCCCCCCCCCCD000, -67), 0.1},
    };
    forEachExtendedType([&](auto type) {
        using T = typename decltype(type)::Type;
        for (const auto &tc : cases) {
            SCOPED_TRACE(tc.name);
            EXPECT_EQ(static_cast<double>(make<T>(tc.value)), tc.expected);
        }
    });
}

struct StoredCase {
    const char *name;
    SignedBits a;
    Op op;
    SignedBits b;
    double stored;
};

// A figure is rounded twice, to 64 bits by its last step and then to 53 when stored. In these rows
// the first rounding lands exactly halfway between two doubles, and the second then goes to the
// even one, while the exact result, rounded once, would give the other.
TEST(ExtendedArithmetic, StoresTheExtendedResultNotTheExactOne)
{
    const StoredCase cases[] = {
        {"2^64 + 2^11 - 2 plus 2 + 2^-61", positive(0x80000000000003FF, 1), Op::Add,
         positive(0x8000000000000001, -62), 0x1p+64},
        {"(2^63 + 1023) * (1 + 2^-63)", positive(0x80000000000003FF, 0), Op::Multiply,
         positive(0x8000000000000001, -63), 0x1p+63},
        {"a quotient just above 2^63 + 2^10", positive(0x97B750923CEB44BB, 0), Op::Divide,
         positive(0x97B750923CEB3FFD, -63), 0x1p+63},
    };
    forEachExtendedType([&](auto type) {
        using T = typename decltype(type)::Type;
        for (const auto &tc : cases) {
            SCOPED_TRACE(tc.name);
            EXPECT_EQ(static_cast<double>(apply(make<T>(tc.a), tc.op, make<T>(tc.b))), tc.stored);
        }
    });
}

struct FromNumberCase {
    const char *name;
    double value; // every int32 is a double too
    SignedBits expected;
};

TEST(ExtendedArithmetic, TakesIntegersAndDoublesExactly)
{
    constexpr auto int32Min = std::numeric_limits<std::int32_t>::min();
    constexpr auto int32Max = std::numeric_limits<std::int32_t>::max();
    const FromNumberCase cases[] = {
        {"0.1 as a double", 0.1, positive(0xCCCCCCCCCCCCD000, -67)},
        {"the largest double", std::numeric_limits<double>::max(),
         positive(0xFFFFFFFFFFFFF800, 960)},
        {"the smallest subnormal double", std::numeric_limits<double>::denorm_min(),
         positive(Top, -1137)},
        {"a negative rating", -0x1.6e2c96eb851ecp+22, negative(0xB7164B75C28F6000, -41)},
    };
    forEachExtendedType([&](auto type) {
        using T = typename decltype(type)::Type;
        EXPECT_EQ(describe(static_cast<T>(int32Min)), describe(negative(Top, -32)));
        EXPECT_EQ(describe(static_cast<T>(int32Max)), describe(positive(0xFFFFFFFE00000000, -33)));
        EXPECT_EQ(describe(static_cast<T>(std::int32_t{-9999})),
                  describe(negative(0x9C3C000000000000, -50)));
        for (const auto &tc : cases) {
            SCOPED_TRACE(tc.name);
            const auto value = static_cast<T>(tc.value);
            EXPECT_EQ(describe(value), describe(tc.expected));
            EXPECT_EQ(static_cast<double>(value), tc.value);
        }
    });
}

struct RoundCase {
    const char *name;
    SignedBits value;
    std::int64_t expected;
};

// The percent rounds ties to even; a helper that rounds halves away from zero fails the odd rows.
TEST(ExtendedArithmetic, RoundsThePercentTiesToEven)
{
    const RoundCase cases[] = {
        {"60.5 goes down to 60", positive(0xF200000000000000, -58), 60},
        {"61.5 goes up to 62", positive(0xF600000000000000, -58), 62},
        {"99.5 goes up to 100", positive(0xC700000000000000, -57), 100},
        {"2.5 goes down to 2", positive(0xA000000000000000, -62), 2},
        {"a half goes down to 0", positive(Top, -64), 0},
        {"minus a half goes up to 0", negative(Top, -64), 0},
        {"minus 1.5 goes down to -2", negative(0xC000000000000000, -63), -2},
        {"minus 2.5 goes up to -2", negative(0xA000000000000000, -62), -2},
        {"one bit short of a half goes down", positive(0xFFFFFFFFFFFFFFFF, -65), 0},
        {"one bit past 2.5 goes up", positive(0xA000000000000001, -62), 3},
        {"one bit past minus 2.5 goes down", negative(0xA000000000000001, -62), -3},
        {"minus 299969886.5 goes to the even -299969886", negative(0x8F096AF400000000, -35),
         -299969886},
        {"a whole number stays", negative(0x9D47C6D200000000, -32), -2638726866},
        {"2^62 + 1/2, with every bit used, goes down to even", positive(0x8000000000000001, -1),
         std::int64_t{1} << 62},
        {"2^62 + 3/2 goes up to even", positive(0x8000000000000003, -1),
         (std::int64_t{1} << 62) + 2},
        {"zero", positive(0, 0), 0},
    };
    forEachExtendedType([&](auto type) {
        using T = typename decltype(type)::Type;
        for (const auto &tc : cases) {
            SCOPED_TRACE(tc.name);
            EXPECT_EQ(roundTiesToEven(make<T>(tc.value)), tc.expected);
        }
    });
}

} // namespace
