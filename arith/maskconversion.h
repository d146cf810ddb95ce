// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The computation behind the mask converter's 转换: a subnet mask given as four decimal
// octets, four binary octets or a prefix length yields the other two forms. Every write of
// one field and every reading of one number is a step of its own; a step that cannot be done
// is skipped (the field keeps its text, the number stays 0) and the conversion goes on.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace arith {

// The row the user filled in.
enum class MaskConverterMode { Decimal, Binary, PrefixLength };

// One side of the converter: a mask as its decimal row, its binary row and its prefix row,
// octets in order from the first.
struct MaskRows {
    std::array<std::string, 4> decimal;
    std::array<std::string, 4> binary;
    std::string prefixLength; // in the results also 非标准子网掩码

    bool operator==(const MaskRows &other) const;
    bool operator!=(const MaskRows &other) const { return !(*this == other); }
};

// The texts of the converter: what the user typed and what the conversions showed, the same
// quantity at the same place on both sides.
struct MaskFields {
    MaskRows input;
    MaskRows result;

    bool operator==(const MaskFields &other) const { return input == other.input && result == other.result; }
    bool operator!=(const MaskFields &other) const { return !(*this == other); }
};

enum class MaskConversionOutcome {
    Converted,
    NothingToConvert,    // the selected row was empty; no field changed
    PrefixLengthMissing, // the prefix-length row was empty; no field changed
};

// The prefix length of a mask of four octet values made of a run of 1 bits from the top and
// then only 0 bits, from 1 to 32; none for 0.0.0.0, for any other mask and for a value
// outside 0 to 255.
std::optional<int> standardPrefixLength(const std::array<std::int16_t, 4> &octets);

// Converts the selected row into the other two, writing the fields in place.
MaskConversionOutcome convertMask(MaskConverterMode mode, MaskFields &fields);

} // namespace arith
