// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Character offsets in the subnet list's text (each line followed by CR LF) and the places
// they stand for, worked out from the plan's numbers without formatting the lines before:
// how many octets reach two and three digits over a run of lines is counted, not summed.

#include "arith/subnetlist.h"

#include <cstdint>

namespace arith {

// A place in the text that may also stand between a line's CR and its LF: column is then
// the line's size plus one.
struct TextOffsetPlace {
    TextPosition position;
    bool betweenLineEndCharacters = false;
};

// The offset of the first character of line (0 <= line <= list.count()).
std::int64_t lineStartOffset(const SubnetList &list, std::int32_t line);
// The offset of a place; a column past its line's end counts as the line's end.
std::int64_t textOffset(const SubnetList &list, TextPosition position);
// The offset of a place for interfaces that count in int: a text longer than that (octets
// pasted with hundreds of leading zeros) is counted up to the largest int.
std::int32_t intTextOffset(const SubnetList &list, TextPosition position);
// The place at offset, clamped to the text [0, size].
TextOffsetPlace textPlace(const SubnetList &list, std::int64_t offset);

} // namespace arith
