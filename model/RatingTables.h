#pragma once

// The fixed data of the trade-rating scheme. Every selector of the window lists these names in
// this order, so an item index is always a row index here.

#include <array>
#include <cstdint>
#include <string_view>

namespace rating
{

inline constexpr int rankCount = 30;
inline constexpr int wareCount = 13;
inline constexpr int raceCount = 5;

inline constexpr std::array<std::string_view, rankCount> rankNames = {
    "Salesman",
    "Advanced Salesman",
    "Petty Vendor",
    "Trader",
    "Advanced Trader",
    "Dealer",
    "Advanced Dealer",
    "Merchant",
    "Advanced Merchant",
    "Professional Merchant",
    "Privateer",
    "Advanced Privateer",
    "Professional Privateer",
    "Industrialist",
    "Advanced Industrialist",
    "Professional Industrialist",
    "Entrepreneur",
    "Advanced Entrepreneur",
    "Professional Entrepreneur",
    "Mogul",
    "Advanced Mogul",
    "Professional Mogul",
    "Magnate",
    "Shipping Magnate",
    "Advanced Magnate",
    "Professional Magnate",
    "Ultimate Magnate",
    "Tycoon",
    "Shipping Tycoon",
    "Pan-Galactic Tycoon",
};

// One row more than there are ranks: the start of the row after the top rank bounds the search
// for a new rank and is never shown. Ten ranks a line, as in rankWidth below, so each width can
// be checked against two bases.
// clang-format off
inline constexpr std::array<std::int32_t, rankCount + 1> rankBase = {
    0,     2,      5,      10,      20,      30,      40,      80,      100,     150,
    200,   400,    800,    1200,    2000,    3000,    6000,    11000,   18000,   30000,
    50000, 70000,  90000,  150000,  300000,  500000,  1000000, 1500000, 2000000, 5000000,
    10000000,
};
// clang-format on

// Stored, not derived: the calculation divides by exactly these doubles.
inline constexpr std::array<double, rankCount> rankWidth = {
    2,     3,     5,     10,     10,     10,     40,     20,     50,      50,
    200,   400,   400,   800,    1000,   3000,   5000,   7000,   12000,   20000,
    20000, 20000, 60000, 150000, 200000, 500000, 500000, 500000, 3000000, 5000000,
};

inline constexpr std::array<std::string_view, wareCount> wareNames = {
    "1MW Shield", "5MW Shield", "25MW Shield", "125MW Shield", "AIRE",  "BIRE",  "GIRE",
    "APAC",       "BPAC",       "GPAC",        "AHEPT",        "BHEPT", "GHEPT",
};

inline constexpr std::array<std::int32_t, wareCount> wareValue = {
    5052, 60640, 559256, 1677772, 1344, 2692, 6736, 13476, 26952, 67380, 134760, 269520, 533428,
};

inline constexpr std::array<std::string_view, raceCount> raceNames = {
    "Argon", "Boron", "Paranid", "Split", "Teladi",
};

// A numeric factor of the delta, not a flag: a 0 makes the sale earn nothing at any count.
inline constexpr std::array<std::array<std::int32_t, wareCount>, raceCount> raceBuys = {{
    // 1MW 5MW 25MW 125MW AIRE BIRE GIRE APAC BPAC GPAC AHEPT BHEPT GHEPT
    {0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1}, // Argon
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, // Boron
    {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1}, // Paranid
    {0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, // Split
    {0, 0, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1}, // Teladi
}};

// Whether the race pays any rating for the ware: raceBuys read as a yes or no.
constexpr bool raceRewards(std::int32_t race, std::int32_t ware)
{
    return raceBuys[static_cast<std::size_t>(race)][static_cast<std::size_t>(ware)] != 0;
}

// An 80-bit extended value as its 64-bit significand (top bit set) and a power of two:
// Significand × 2^Exponent.
struct ExtendedBits {
    std::uint64_t significand;
    std::int32_t exponent;
};

// The nearest extended value to 1516/15 = 0x65.111..., whose significand ends in ...2222 after
// rounding; a double cannot hold it exactly, and the rating of every sale is divided by this very
// value. Given by its bits: the literal 1516.0L / 15.0L means another value wherever long double
// is not the extended type.
inline constexpr ExtendedBits ratingDivisor = {0xCA22222222222222, -57};

// From here on the progress in the top rank would round to 100 % and carry past the last rank.
inline constexpr double ratingCap = 9975000;

} // namespace rating
