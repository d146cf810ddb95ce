// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The decimal texts of the octet values 0 to 255, so millions of addresses need no number
// formatting. Each text is stored in three characters; a writer may copy all three and let
// what follows overwrite the ones past a shorter text.

#include <array>
#include <cstdint>

namespace arith {

struct OctetText {
    char digits[3];
    std::uint8_t size;
};

constexpr std::array<OctetText, 256> makeOctetTexts()
{
    std::array<OctetText, 256> table {};
    for (int value = 0; value < 256; ++value) {
        OctetText &text = table[std::size_t(value)];
        if (value >= 100) {
            text.digits[0] = char('0' + value / 100);
            text.digits[1] = char('0' + value / 10 % 10);
            text.digits[2] = char('0' + value % 10);
            text.size = 3;
        } else if (value >= 10) {
            text.digits[0] = char('0' + value / 10);
            text.digits[1] = char('0' + value % 10);
            text.size = 2;
        } else {
            text.digits[0] = char('0' + value);
            text.size = 1;
        }
    }
    return table;
}

inline constexpr std::array<OctetText, 256> OctetTexts256 = makeOctetTexts();

} // namespace arith
