// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whole numbers as strings of binary digits and back, as the two converter windows use them.
// The mask converter works with 16-bit numbers, the base converter with 32-bit ones; the
// digit writing is the same for both.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace arith {

// The binary digits of a number, most significant first, without leading zeros or padding.
// 0 and every negative number give the empty text. Defined for std::int16_t and std::int32_t.
template <typename Integer>
std::string toBinaryDigits(Integer value);

extern template std::string toBinaryDigits<std::int16_t>(std::int16_t value);
extern template std::string toBinaryDigits<std::int32_t>(std::int32_t value);

// The eight binary digits of an octet, padded with leading zeros: "00001100" for 12.
std::string toBinaryOctet(std::uint8_t value);

// Reads a text of digits as a binary number. The number of places is the length of the text
// with leading and trailing blanks removed, while the characters are read from the text as
// given, so leading blanks shift the reading (" 101" gives 2) and trailing ones drop out.
// A character other than '0' to '9' counts as 0; '2' to '9' count with their own value at
// their place ("12" gives 4). No value when the sum leaves the 32-bit range, when the trimmed
// text is longer than 32767 characters, or when it has more than 1024 places: the weight of
// place 1024 and above overflows a double, even under a 0 digit.
std::optional<std::int32_t> fromBinaryDigits(std::string_view digits);

} // namespace arith
