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

// The texts of the converter's eighteen boxes, named like the boxes. Input k and result
// k + 9 show the same quantity at the same place.
struct MaskFields {
    std::string text1, text2, text3, text4;     // decimal input, octets 1 to 4
    std::string text5, text6, text7, text8;     // binary input, octets 1 to 4
    std::string text9;                          // prefix-length input
    std::string text10, text11, text12, text13; // decimal result, octets 1 to 4
    std::string text14, text15, text16, text17; // binary result, octets 1 to 4
    std::string text18;                         // prefix length, or 非标准子网掩码

    bool operator==(const MaskFields &other) const;
    bool operator!=(const MaskFields &other) const { return !(*this == other); }
};

enum class MaskConversionOutcome {
    Converted,
    NothingToConvert,    // the selected row was empty; no field changed
    PrefixLengthMissing, // the prefix-length row was empty; no field changed
};

struct StandardMask {
    int prefixLength;
    std::array<int, 4> octets;
};

// The 32 masks made of a run of 1 bits from the top followed only by 0 bits, for prefix
// lengths 1 to 32. 0.0.0.0 is not among them.
extern const std::array<StandardMask, 32> StandardMaskTable;

// The prefix length of the standard mask with these octets, or none.
std::optional<int> lookupPrefixLength(
    std::int16_t octet1, std::int16_t octet2, std::int16_t octet3, std::int16_t octet4);

// Converts the selected row into the other two, writing the fields in place.
MaskConversionOutcome convertMask(MaskConverterMode mode, MaskFields &fields);

} // namespace arith
