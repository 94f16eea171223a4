#pragma once

// The 80-bit extended arithmetic the rating scheme is defined in (64-bit significand, round to
// nearest with ties to even at every step), the same on every compiler and CPU. Used inside the
// model and by its tests; the model's interface shows none of it.

#include "RatingTables.h"

#include <boost/multiprecision/cpp_bin_float.hpp>

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

#if defined(__FAST_MATH__)
// Fast math turns the divisions into multiplications by a reciprocal and drops the steps' order:
// the model's build turns it off again (model/CMakeLists.txt) wherever this header is seen.
#error "The extended arithmetic must be compiled without -ffast-math"
#endif

namespace rating::detail
{

// GCC and Clang on x86 (and MinGW) make long double the x87 extended type. MSVC and Apple silicon
// make it a double, aarch64 Linux a 128-bit quad: there its results differ from the extended
// ones, in stored bits and in shown percents alike.
inline constexpr bool NativeIsExtended =
    std::numeric_limits<long double>::radix == 2 && std::numeric_limits<long double>::digits == 64;

// The same format in software: 64 significand bits and the x87 exponent range. Expression
// templates are off so that each operator rounds on its own, as the hardware does. Checked
// against the hardware over every rewarded input of the window's ranges (tools/extended_sweep)
// and by the tables of hard cases in the tests. Boost 1.74 rounds one case wrongly: a difference
// of two values whose exponents lie exactly 65 binary places apart (the smaller one below half a
// unit in the last place of the larger, not a power of two) comes out one unit low. The sums of
// this calculation never meet it: their two figures lie at most about 50 places apart (a
// hundredth of a point against the delta of 2^31 GHEPT).
using SoftwareExtended = boost::multiprecision::number<
    boost::multiprecision::cpp_bin_float<64, boost::multiprecision::digit_base_2, void,
                                         std::int16_t, -16382, 16383>,
    boost::multiprecision::et_off>;

// The x87 unit rounds each result to the precision and in the direction its control word gives,
// and that word belongs to the thread, not to this program: MinGW's start-up sets 64-bit
// precision, Windows and MSVC's runtime 53-bit, and any library loaded into the process (a
// graphics driver, an overlay, an input hook) may set another precision or rounding. The hardware
// type is therefore used only where the calculation can set the word itself (GCC, Clang and MinGW
// on x86); any other compiler with an x87 long double gets the software type.
#if (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
inline constexpr bool HardwareIsExtended = NativeIsExtended;
inline std::uint16_t readControlWord()
{
    std::uint16_t word;
    asm volatile("fnstcw %0" : "=m"(word));
    return word;
}
inline void writeControlWord(std::uint16_t word)
{
    asm volatile("fldcw %0" : : "m"(word));
}
// The compiler knows nothing of the control word and may move arithmetic across a change of it;
// a value passed through here seems read and rewritten, which pins the arithmetic on it.
template <class T> void fence(T &value)
{
    asm volatile("" : "+m"(value));
}
#else
inline constexpr bool HardwareIsExtended = false;
inline std::uint16_t readControlWord()
{
    return 0;
}
inline void writeControlWord(std::uint16_t) {}
template <class T> void fence(T &) {}
#endif

// The calculation's arithmetic type, decided here alone: the hardware where it has the format,
// the software type everywhere else. One recalculation with its texts (rating_bench, x86-64)
// takes about 190 ns in the hardware with the control word set and restored (2605 instructions
// by callgrind, 18 more than without), 375 ns in the software type (5236 instructions), and
// 570 ns where Boost works in 32-bit limbs (compilers without a 128-bit integer, MSVC among
// them). A keystroke's recalculation should stay within 250 ns, so the hardware stays in use.
using Extended = std::conditional_t<HardwareIsExtended, long double, SoftwareExtended>;

// Sets the control word the calculation is defined in for the scope's duration and gives the
// caller's back. Exceptions are masked too: an inexact result is the rule here, not a fault.
class ExtendedControl
{
public:
    ExtendedControl()
    {
        if constexpr (HardwareIsExtended) {
            saved_ = readControlWord();
            // Bits 0-5 mask the exceptions, 8-9 give the precision (11: 64 bits), 10-11 the
            // rounding (00: to nearest, ties to even).
            wanted_ = static_cast<std::uint16_t>((saved_ & ~0x0F3Fu) | 0x033Fu);
            if (wanted_ != saved_)
                writeControlWord(wanted_);
        }
    }
    ~ExtendedControl()
    {
        if (wanted_ != saved_)
            writeControlWord(saved_);
    }
    ExtendedControl(const ExtendedControl &) = delete;
    ExtendedControl &operator=(const ExtendedControl &) = delete;

private:
    std::uint16_t saved_ = 0;
    std::uint16_t wanted_ = 0;
};

template <class T>
inline constexpr bool IsExtendedType = std::is_same_v<T, SoftwareExtended> ||
                                       (NativeIsExtended && std::is_same_v<T, long double>);

// A constant given by its bits, which no literal could give on every compiler.
template <class T> T fromBits(const ExtendedBits &bits)
{
    static_assert(IsExtendedType<T>);
    using std::ldexp;
    // A 64-bit integer converts exactly, and scaling by a power of two is exact.
    return ldexp(static_cast<T>(bits.significand), bits.exponent);
}

// Rounds to the nearest integer, ties to even. Written out rather than left to llrint: the
// rounding functions of a software type may round halves away from zero, and the long double
// functions of the C library are not usable in every build.
template <class T> std::int64_t roundTiesToEven(const T &value)
{
    static_assert(IsExtendedType<T>);
    using std::floor;
    const T whole = floor(value);
    // The fraction of a binary floating-point number is itself exactly representable.
    const T fraction = value - whole;
    auto rounded = static_cast<std::int64_t>(whole);
    const T half = static_cast<T>(0.5);
    if (fraction > half || (fraction == half && rounded % 2 != 0)) {
        ++rounded;
    }
    return rounded;
}

} // namespace rating::detail
