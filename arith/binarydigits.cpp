// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/binarydigits.h"

#include "arith/ipv4.h"
#include "arith/numberconversion.h"

#include <limits>
#include <type_traits>
#include <vector>

namespace arith {

namespace {

// The weight of a place is a power of two worked out in double precision; 2 to the 1024th
// and above overflow it, so a text of more places fails whatever its digits are.
constexpr std::size_t PlacesInDouble = std::numeric_limits<double>::max_exponent;
// The longest text the count of places reads, 32,767 characters, is longer still; the limit
// above is the one that holds.
static_assert(PlacesInDouble < std::size_t(std::numeric_limits<std::int16_t>::max()));

// The text's characters as the boxes count them (UTF-16 code units): a character outside the
// basic plane counts twice, and a byte that is not valid UTF-8 counts once. Only the digits
// '0' to '9' matter for their value, so every other character is kept as a non-digit.
std::vector<char> countedCharacters(std::string_view text)
{
    std::vector<char> characters;
    characters.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = 1;
        std::size_t units = 1;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
            length = 3;
        else if (lead >= 0xF0 && lead <= 0xF4)
            length = 4, units = 2;
        bool complete = i + length <= text.size();
        for (std::size_t k = 1; complete && k < length; ++k)
            complete = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!complete)
            length = 1, units = 1;
        // A multi-byte character is never a digit; keep a single byte as itself.
        const char shown = length == 1 ? text[i] : '\0';
        characters.insert(characters.end(), units, shown);
        i += length;
    }
    return characters;
}

std::size_t trimmedLength(const std::vector<char> &characters)
{
    std::size_t first = 0;
    std::size_t end = characters.size();
    while (first < end && characters[first] == ' ')
        ++first;
    while (end > first && characters[end - 1] == ' ')
        --end;
    return end - first;
}

} // namespace

template <typename Integer>
std::string toBinaryDigits(Integer value)
{
    static_assert(std::is_same_v<Integer, std::int16_t> || std::is_same_v<Integer, std::int32_t>,
        "the converters work with 16-bit and 32-bit numbers");
    std::string digits;
    while (value > 0) {
        digits.insert(digits.begin(), value % 2 == 1 ? '1' : '0');
        value /= 2;
    }
    return digits;
}

template std::string toBinaryDigits<std::int16_t>(std::int16_t value);
template std::string toBinaryDigits<std::int32_t>(std::int32_t value);

std::string toBinaryOctet(std::uint8_t value)
{
    const std::string digits = toBinaryDigits(std::int16_t(value));
    return std::string(std::size_t(OctetBits) - digits.size(), '0') + digits;
}

std::optional<std::int32_t> fromBinaryDigits(std::string_view digits)
{
    const std::vector<char> characters = countedCharacters(digits);
    const std::size_t n = trimmedLength(characters);
    if (n > PlacesInDouble)
        return std::nullopt;

    constexpr double Largest = std::numeric_limits<std::int32_t>::max();
    constexpr std::size_t WidestPlace = 31;
    double sum = 0;
    for (std::size_t i = n; i >= 1; --i) {
        const int value = digitValue(characters[i - 1]);
        if (value == 0)
            continue;
        const std::size_t place = n - i;
        // Every place from 2^31 up overflows on its own; the sum never goes below 0.
        if (place >= WidestPlace)
            return std::nullopt;
        sum += value * static_cast<double>(std::int64_t { 1 } << place);
        if (sum > Largest)
            return std::nullopt;
    }
    return static_cast<std::int32_t>(sum);
}

} // namespace arith
