// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Conversions between the texts of the boxes and numbers, as every window uses them:
// white space (blank, tab, CR, LF) around a number is allowed, a fraction is rounded half
// to even, and a text that is not a number, or whose value does not fit, gives no value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace arith {

// A decimal number: optional sign, digits with an optional fraction, optional exponent.
std::optional<double> toReal(std::string_view text);

// The number rounded half to even into a 16-bit signed integer; none when it does not fit.
std::optional<std::int16_t> readInt16(std::string_view text);

// The number rounded half to even into a 32-bit signed integer; none when it does not fit.
std::optional<std::int32_t> readInt32(std::string_view text);

// True for '0' to '9'.
constexpr bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The value of a single character: the digit's value for '0' to '9', 0 for anything else.
constexpr int digitValue(char c)
{
    return isDigit(c) ? c - '0' : 0;
}

// The value of text read character by character as digitValue reads them, held at
// limit + 1 once it passes limit, so no length of text overflows.
std::uint64_t saturatingDigitValue(std::string_view text, std::uint64_t limit);

// The value of a non-empty text of the digits 0 to 9 and nothing else (leading zeros
// allowed, however many) when it is at most limit; none for any other text.
std::optional<std::uint64_t> digitTextValue(std::string_view text, std::uint64_t limit);

// The text without the white space (blank, tab, CR, LF) around it.
std::string_view trimmed(std::string_view text);

// True for a non-empty text of the ASCII digits 0 to 9 and nothing else.
bool isDigitText(std::string_view text);

// The plain decimal text of a number, without a leading blank.
std::string displayNumber(long long value);

} // namespace arith
