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
using rating::detail::RoundTiesToEven;

constexpr std::uint64_t Top = 0x8000000000000000; // the significand of a power of two

constexpr SignedBits Pos(std::uint64_t significand, std::int32_t exponent)
{
    return {false, {significand, exponent}};
}

constexpr SignedBits Neg(std::uint64_t significand, std::int32_t exponent)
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

template <class T> T Apply(const T &a, Op op, const T &b)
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
        {"2^64 + 1 ties down to the even 2^64", Pos(Top, 1), Op::Add, Pos(Top, -63), Pos(Top, 1)},
        {"2^64 + 3 ties up to the even 2^64 + 4", Pos(Top + 1, 1), Op::Add, Pos(Top, -63),
         Pos(Top + 2, 1)},
        {"2^64 + 1 + 2^-63 is past the tie and rounds up", Pos(Top, 1), Op::Add, Pos(Top + 1, -63),
         Pos(Top + 1, 1)},
        {"2^64 + 3 - 2^-64 is short of the tie and rounds down", Pos(Top + 1, 1), Op::Add,
         Pos(0xFFFFFFFFFFFFFFFF, -64), Pos(Top + 1, 1)},
        {"2^64 - 1 + 1/2 ties up into the next binade", Pos(0xFFFFFFFFFFFFFFFF, 0), Op::Add,
         Pos(Top, -64), Pos(Top, 1)},
        {"2^64 - 1/2 ties to the even 2^64, not to the odd 2^64 - 1", Pos(Top, 1), Op::Subtract,
         Pos(Top, -64), Pos(Top, 1)},
        {"2^64 + 6 - 1 ties down to the even 2^64 + 4", Pos(Top + 3, 1), Op::Subtract,
         Pos(Top, -63), Pos(Top + 2, 1)},
        {"a difference across 64 binary places keeps its sticky bit", Pos(Top + 2, 0), Op::Subtract,
         Pos(0x8000000000000001, -64), Pos(Top + 1, 0)},
        {"cancellation leaves an exact small difference", Pos(Top + 1, 0), Op::Subtract,
         Pos(Top, 0), Pos(Top, -63)},
        {"a sum of opposite signs ties like a difference", Neg(Top + 3, 1), Op::Add, Pos(Top, -63),
         Neg(Top + 2, 1)},
        {"(2^63 + 1) * 1.5 ties up to even", Pos(Top + 1, 0), Op::Multiply,
         Pos(0xC000000000000000, -63), Pos(0xC000000000000002, 0)},
        {"(2^63 + 3) * 1.5 ties down to even", Pos(Top + 3, 0), Op::Multiply,
         Pos(0xC000000000000000, -63), Pos(0xC000000000000004, 0)},
        {"(2^63 + 1) * (1.5 + 2^-63) is past the tie", Pos(Top + 1, 0), Op::Multiply,
         Pos(0xC000000000000001, -63), Pos(0xC000000000000003, 0)},
        {"a negative product", Neg(Top + 1, 0), Op::Multiply, Pos(0xC000000000000000, -63),
         Neg(0xC000000000000002, 0)},
        {"1 / 3 rounds up", Pos(Top, -63), Op::Divide, Pos(0xC000000000000000, -62),
         Pos(0xAAAAAAAAAAAAAAAB, -65)},
        {"1 / 7 rounds down", Pos(Top, -63), Op::Divide, Pos(0xE000000000000000, -61),
         Pos(0x9249249249249249, -66)},
        {"1 / 10 rounds up", Pos(Top, -63), Op::Divide, Pos(0xA000000000000000, -60),
         Pos(0xCCCCCCCCCCCCCCCD, -67)},
        {"1516 / 15 is the rating divisor", Pos(0xBD80000000000000, -53), Op::Divide,
         Pos(0xF000000000000000, -60), Pos(0xCA22222222222222, -57)},
        {"an exact quotient stays exact", Pos(0xC000000000000001, 0), Op::Divide, Pos(Top, -62),
         Pos(0xC000000000000001, -1)},
        {"a negative quotient", Neg(Top, -63), Op::Divide, Pos(0xC000000000000000, -62),
         Neg(0xAAAAAAAAAAAAAAAB, -65)},
    };
    ForEachExtendedType([&](auto type) {
        using T = typename decltype(type)::Type;
        for (const auto &tc : cases) {
            SCOPED_TRACE(tc.name);
            EXPECT_EQ(Describe(Apply(Make<T>(tc.a), tc.op, Make<T>(tc.b))), Describe(tc.expected));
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
        {"a tie rounds down to an even double", Pos(0x8000000000000400, 0), 0x1p+63},
        {"a tie rounds up to an even double", Pos(0x8000000000000C00, 0), 0x1.0000000000002p+63},
        {"one bit past a tie rounds up", Pos(0x8000000000000401, 0), 0x1.0000000000001p+63},
        {"one bit short of a tie rounds down", Pos(0x80000000000003FF, 0), 0x1p+63},
        {"a tie past the last double of a binade carries into the next", Pos(0xFFFFFFFFFFFFFC00, 0),
         0x1p+64},
        {"a negative tie rounds to even too", Neg(0x8000000000000C00, 0), -0x1.0000000000002p+63},
        {"a negative value one bit past a tie", Neg(0x8000000000000401, 0), -0x1.0000000000001p+63},
        {"the rating divisor", Pos(0xCA22222222222222, -57), 0x1.9444444444444p+6},
        {"a tie among small values", Pos(0xA000000000000400, -70), 0x1.4p-7},
        {"a value a double holds exactly", Pos(0xCCCCCCCCCCCCD000, -67), 0.1},
    };
    ForEachExtendedType([&](auto type) {
        using T = typename decltype(type)::Type;
        for (const auto &tc : cases) {
            SCOPED_TRACE(tc.name);
            EXPECT_EQ(static_cast<double>(Make<T>(tc.value)), tc.expected);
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
        {"2^64 + 2^11 - 2 plus 2 + 2^-61", Pos(0x80000000000003FF, 1), Op::Add,
         Pos(0x8000000000000001, -62), 0x1p+64},
        {"(2^63 + 1023) * (1 + 2^-63)", Pos(0x80000000000003FF, 0), Op::Multiply,
         Pos(0x8000000000000001, -63), 0x1p+63},
        {"a quotient just above 2^63 + 2^10", Pos(0x97B750923CEB44BB, 0), Op::Divide,
         Pos(0x97B750923CEB3FFD, -63), 0x1p+63},
    };
    ForEachExtendedType([&](auto type) {
        using T = typename decltype(type)::Type;
        for (const auto &tc : cases) {
            SCOPED_TRACE(tc.name);
            EXPECT_EQ(static_cast<double>(Apply(Make<T>(tc.a), tc.op, Make<T>(tc.b))), tc.stored);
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
        {"0.1 as a double", 0.1, Pos(0xCCCCCCCCCCCCD000, -67)},
        {"the largest double", std::numeric_limits<double>::max(), Pos(0xFFFFFFFFFFFFF800, 960)},
        {"the smallest subnormal double", std::numeric_limits<double>::denorm_min(),
         Pos(Top, -1137)},
        {"a negative rating", -0x1.6e2c96eb851ecp+22, Neg(0xB7164B75C28F6000, -41)},
    };
    ForEachExtendedType([&](auto type) {
        using T = typename decltype(type)::Type;
        EXPECT_EQ(Describe(static_cast<T>(int32Min)), Describe(Neg(Top, -32)));
        EXPECT_EQ(Describe(static_cast<T>(int32Max)), Describe(Pos(0xFFFFFFFE00000000, -33)));
        EXPECT_EQ(Describe(static_cast<T>(std::int32_t{-9999})),
                  Describe(Neg(0x9C3C000000000000, -50)));
        for (const auto &tc : cases) {
            SCOPED_TRACE(tc.name);
            const auto value = static_cast<T>(tc.value);
            EXPECT_EQ(Describe(value), Describe(tc.expected));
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
        {"60.5 goes down to 60", Pos(0xF200000000000000, -58), 60},
        {"61.5 goes up to 62", Pos(0xF600000000000000, -58), 62},
        {"99.5 goes up to 100", Pos(0xC700000000000000, -57), 100},
        {"2.5 goes down to 2", Pos(0xA000000000000000, -62), 2},
        {"a half goes down to 0", Pos(Top, -64), 0},
        {"minus a half goes up to 0", Neg(Top, -64), 0},
        {"minus 1.5 goes down to -2", Neg(0xC000000000000000, -63), -2},
        {"minus 2.5 goes up to -2", Neg(0xA000000000000000, -62), -2},
        {"one bit short of a half goes down", Pos(0xFFFFFFFFFFFFFFFF, -65), 0},
        {"one bit past 2.5 goes up", Pos(0xA000000000000001, -62), 3},
        {"one bit past minus 2.5 goes down", Neg(0xA000000000000001, -62), -3},
        {"minus 299969886.5 goes to the even -299969886", Neg(0x8F096AF400000000, -35), -299969886},
        {"a whole number stays", Neg(0x9D47C6D200000000, -32), -2638726866},
        {"2^62 + 1/2, with every bit used, goes down to even", Pos(0x8000000000000001, -1),
         std::int64_t{1} << 62},
        {"2^62 + 3/2 goes up to even", Pos(0x8000000000000003, -1), (std::int64_t{1} << 62) + 2},
        {"zero", Pos(0, 0), 0},
    };
    ForEachExtendedType([&](auto type) {
        using T = typename decltype(type)::Type;
        for (const auto &tc : cases) {
            SCOPED_TRACE(tc.name);
            EXPECT_EQ(RoundTiesToEven(Make<T>(tc.value)), tc.expected);
        }
    });
}

} // namespace
