// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/numberconversion.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace arith {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// from_chars accepts neither a leading '+' nor some forms we reject (inf, nan, hex),
// so the grammar is checked here first: [+-] (d+[.d*] | .d+) [(e|E)[+-]d+]
bool isDecimalNumber(std::string_view s)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-'))
            ++i;
        std::size_t exponentDigits = 0;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return i == s.size();
}

// Whether a decimal number that a double cannot hold is too small rather than too large: its
// first significant digit stands below the units. The text passed isDecimalNumber, without
// its sign.
bool isBelowUnits(std::string_view s)
{
    std::size_t i = 0;
    long long place = 0; // the power of ten of the first significant digit
    bool significant = false;
    for (; i < s.size() && isDigit(s[i]); ++i) {
        if (significant)
            ++place;
        else if (s[i] != '0')
            significant = true;
    }
    if (i < s.size() && s[i] == '.') {
        for (++i; i < s.size() && isDigit(s[i]); ++i) {
            if (significant)
                continue;
            --place;
            significant = s[i] != '0';
        }
    }
    if (i < s.size()) {
        ++i; // the e
        const bool negative = s[i] == '-';
        if (s[i] == '+' || s[i] == '-')
            ++i;
        // Beyond this an exponent decides alone, however many digits the mantissa has.
        constexpr long long Decisive = 1'000'000'000'000'000LL;
        long long exponent = 0;
        for (; i < s.size(); ++i)
            exponent = std::min(exponent * 10 + (s[i] - '0'), Decisive);
        place += negative ? -exponent : exponent;
    }
    return place < 0;
}

template <typename Int>
std::optional<Int> toRoundedInteger(std::string_view text)
{
    const std::optional<double> real = toReal(text);
    if (!real)
        return std::nullopt;
    // nearbyint rounds half to even in the default rounding mode.
    const double rounded = std::nearbyint(*real);
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        return std::nullopt;
    return static_cast<Int>(rounded);
}

} // namespace

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::optional<double> toReal(std::string_view text)
{
    std::string_view s = trimmed(text);
    if (!isDecimalNumber(s))
        return std::nullopt;
    const bool negative = s.front() == '-';
    if (s.front() == '+' || s.front() == '-')
        s.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (end != s.data() + s.size())
        return std::nullopt;
    // A number too small for a double rounds to 0; one too large fails.
    if (error == std::errc::result_out_of_range && isBelowUnits(s))
        value = 0;
    else if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

std::optional<std::int16_t> readInt16(std::string_view text)
{
    return toRoundedInteger<std::int16_t>(text);
}

std::optional<std::int32_t> readInt32(std::string_view text)
{
    return toRoundedInteger<std::int32_t>(text);
}

std::uint64_t saturatingDigitValue(std::string_view text, std::uint64_t limit)
{
    std::uint64_t value = 0;
    for (const char c : text) {
        value = value * 10 + std::uint64_t(digitValue(c));
        if (value > limit)
            return limit + 1;
    }
    return value;
}

bool isDigitText(std::string_view text)
{
    if (text.empty())
        return false;
    for (char c : text) {
        if (!isDigit(c))
            return false;
    }
    return true;
}

std::optional<std::uint64_t> digitTextValue(std::string_view text, std::uint64_t limit)
{
    if (!isDigitText(text))
        return std::nullopt;
    const std::uint64_t value = saturatingDigitValue(text, limit);
    if (value > limit)
        return std::nullopt;
    return value;
}

std::string displayNumber(long long value)
{
    return std::to_string(value);
}

} // namespace arith
