#pragma once

// The extended types the model's tests run through: the software type on every platform, and
// long double beside it where that is the x87 type, so that each table is also held against the
// hardware there.

#include "Extended.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace extended_testing
{

using rating::ExtendedBits;
using rating::detail::NativeIsExtended;
using rating::detail::SoftwareExtended;

template <class T> struct TypeTag {
    using Type = T;
};

// Runs a check with the software type, and again with long double where that is the x87 type.
// The check takes a TypeTag; the long double run is not even compiled elsewhere.
template <class Check> void forEachExtendedType(Check check)
{
    {
        SCOPED_TRACE("software extended type");
        check(TypeTag<SoftwareExtended>{});
    }
    if constexpr (NativeIsExtended) {
        SCOPED_TRACE("x87 long double");
        check(TypeTag<long double>{});
    }
}

// ±Significand × 2^Exponent with the significand's top bit set, the way the tables state values.
struct SignedBits {
    bool negative;
    ExtendedBits bits;
};

template <class T> T make(const SignedBits &value)
{
    const T magnitude = rating::detail::fromBits<T>(value.bits);
    return value.negative ? -magnitude : magnitude;
}

// A value's exact bits as text, the same for both types; long double never goes near a stream,
// whose library may expect another layout than the one compiled.
template <class T> std::string describe(const T &value)
{
    using std::frexp;
    using std::ldexp;
    if (value == 0) {
        return std::signbit(static_cast<double>(value)) ? "-0" : "0";
    }
    const bool negative = value < 0;
    int exponent = 0;
    const T fraction = frexp(negative ? -value : value, &exponent); // in [0.5, 1)
    const auto significand = static_cast<std::uint64_t>(ldexp(fraction, 64));
    char text[48];
    std::snprintf(text, sizeof text, "%s0x%016llXp%+d", negative ? "-" : "",
                  static_cast<unsigned long long>(significand), exponent - 64);
    return text;
}

inline std::string describe(const SignedBits &value)
{
    char text[48];
    std::snprintf(text, sizeof text, "%s0x%016llXp%+d", value.negative ? "-" : "",
                  static_cast<unsigned long long>(value.bits.significand), value.bits.exponent);
    return text;
}

} // namespace extended_testing
