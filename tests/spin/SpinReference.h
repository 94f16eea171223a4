#pragma once

// A second, deliberately plain reading of the spin field's text, built from string operations
// and the C library, so the fuzzer and the random test have an independent answer to compare.

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace spin::reference
{

inline std::optional<std::int32_t> parseSpinText(std::string_view view)
{
    std::string text(view);
    text.erase(0, text.find_first_not_of(' '));

    bool hex = true;
    std::string body;
    if (text.rfind("0x", 0) == 0 || text.rfind("0X", 0) == 0)
        body = text.substr(2);
    else if (!text.empty() && (text[0] == '$' || text[0] == 'x' || text[0] == 'X'))
        body = text.substr(1);
    else {
        hex = false;
        body = text;
    }

    if (hex) {
        if (body.empty() || body.size() > 8 ||
            body.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
            return std::nullopt;
        const long long bits = std::strtoll(body.c_str(), nullptr, 16);
        return bits >= 0x80000000LL ? static_cast<std::int32_t>(bits - 0x100000000LL)
                                    : static_cast<std::int32_t>(bits);
    }

    bool negative = false;
    if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
        negative = body[0] == '-';
        body.erase(0, 1);
    }
    if (body.empty() || body.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    // Leading zeros are dropped first so a long run of them cannot overflow strtoll.
    body.erase(0, body.find_first_not_of('0'));
    if (body.size() > 10)
        return std::nullopt;
    const long long magnitude = body.empty() ? 0 : std::strtoll(body.c_str(), nullptr, 10);
    const long long value = negative ? -magnitude : magnitude;
    if (value < -2147483648LL || value > 2147483647LL)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace spin::reference
