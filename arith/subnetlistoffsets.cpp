// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetlistoffsets.h"

#include <algorithm>
#include <limits>

namespace arith {

namespace {

constexpr std::int64_t OctetValues = std::int64_t(LargestOctet) + 1;

// How many of lines [0, lines) have a host octet of at least least. The octet's value on
// line i is i * 2^scale modulo 256: scale is where line numbers' lowest bit lands in the octet.
std::int64_t linesWithOctetAtLeast(std::int64_t lines, int scale, std::int64_t least)
{
    if (scale >= OctetBits)
        return 0;
    if (scale >= 0) {
        // The values repeat every period lines, value r << scale on line r of a period.
        const std::int64_t period = OctetValues >> scale;
        const std::int64_t firstReaching = (least + (std::int64_t(1) << scale) - 1) >> scale;
        return lines / period * (period - firstReaching) + std::max<std::int64_t>(0, lines % period - firstReaching);
    }
    // Each value stands on a block of 2^-scale lines in a row.
    const int blockBits = -scale;
    const std::int64_t block = std::int64_t(1) << blockBits;
    const std::int64_t blocks = lines >> blockBits;
    const std::int64_t rest = lines & (block - 1);
    const std::int64_t lastValue = blocks % OctetValues;
    return block * (blocks / OctetValues * (OctetValues - least) + std::max<std::int64_t>(0, lastValue - least))
        + (lastValue >= least ? rest : 0);
}

} // namespace

std::int64_t lineStartOffset(const SubnetList &list, std::int32_t line)
{
    if (list.isEmpty() || line <= 0)
        return 0;
    line = std::min(line, list.count());
    const int octets = list.classNetwork().prefix().hostBits() / OctetBits;
    // Line 0 has a single "0" in every host octet; each octet of ten or more adds a digit, of
    // a hundred or more another.
    const std::int64_t fixedSize = std::int64_t(list.line(0).size()) - octets + std::int64_t(LineEndSize);
    std::int64_t offset = std::int64_t(line) * (fixedSize + octets);
    const int shift = list.subnetPrefix().hostBits();
    for (int octet = 0; octet < octets; ++octet) {
        const int scale = shift - octet * OctetBits;
        offset += linesWithOctetAtLeast(line, scale, 10) + linesWithOctetAtLeast(line, scale, 100);
    }
    return offset;
}

std::int64_t textOffset(const SubnetList &list, TextPosition position)
{
    if (position.line >= list.count())
        return lineStartOffset(list, list.count());
    const std::int64_t lineSize = std::int64_t(list.line(position.line).size());
    return lineStartOffset(list, position.line) + std::clamp<std::int64_t>(position.column, 0, lineSize);
}

std::int32_t intTextOffset(const SubnetList &list, TextPosition position)
{
    return std::int32_t(std::min<std::int64_t>(textOffset(list, position), std::numeric_limits<std::int32_t>::max()));
}

TextOffsetPlace textPlace(const SubnetList &list, std::int64_t offset)
{
    if (offset <= 0)
        return {};
    // The last line that starts at or before offset.
    std::int32_t low = 0;
    std::int32_t high = list.count();
    while (low < high) {
        const std::int32_t middle = low + (high - low + 1) / 2;
        if (lineStartOffset(list, middle) <= offset)
            low = middle;
        else
            high = middle - 1;
    }
    if (low >= list.count())
        return { list.textEnd(), false };
    const int column = int(offset - lineStartOffset(list, low));
    const int lineSize = int(list.line(low).size());
    if (column > lineSize)
        return { { low, lineSize + 1 }, true };
    return { { low, column }, false };
}

} // namespace arith
