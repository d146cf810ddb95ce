// SPDX-License-Identifier: GPL-3.0-or-later
#include "arith/subnetdetails.h"

#include "arith/numberconversion.h"
#include "arith/subnetrange.h"

#include <algorithm>

namespace arith {

namespace {

constexpr std::uint32_t LargestOctet = 255;
constexpr int Octets = 4;

int prefixLengthOf(std::uint32_t mask)
{
    int length = 0;
    for (; length < 32 && (mask & (std::uint32_t(1) << (31 - length))); ++length) { }
    return length;
}

} // namespace

SubnetDetails subnetDetails(const SubnetList &list, std::int32_t index)
{
    const SubnetRange range = subnetRange(list, index);
    return {
        index + 1,
        list.count(),
        dottedQuad(range.network),
        dottedQuad(range.firstHost),
        dottedQuad(range.lastHost),
        dottedQuad(range.broadcast),
        dottedQuad(range.mask),
        prefixLengthOf(range.mask),
        dottedQuad(~range.mask),
        range.lastHost - range.firstHost + 1,
    };
}

std::optional<std::uint32_t> parseAddress(std::string_view text)
{
    text = trimmed(text);
    std::uint32_t address = 0;
    for (int octet = 0; octet < Octets; ++octet) {
        const std::size_t dot = octet < Octets - 1 ? text.find('.') : text.size();
        if (dot == std::string_view::npos)
            return std::nullopt;
        const std::string_view digits = text.substr(0, dot);
        if (!isDigitText(digits))
            return std::nullopt;
        const std::uint64_t value = saturatingDigitValue(digits, LargestOctet);
        if (value > LargestOctet)
            return std::nullopt;
        address = address << 8 | std::uint32_t(value);
        text.remove_prefix(std::min(text.size(), dot + 1));
    }
    return address;
}

FindResult findSubnet(const SubnetList &list, std::string_view text)
{
    if (const std::optional<std::uint32_t> address = parseAddress(text)) {
        if (const std::optional<std::int32_t> index = subnetIndexOf(list, *address))
            return { FindOutcome::Found, *index };
        return { FindOutcome::OutsideNetwork };
    }
    const std::string_view number = trimmed(text);
    if (!isDigitText(number))
        return { FindOutcome::NotAddressOrNumber };
    const std::uint64_t value = saturatingDigitValue(number, std::uint64_t(list.count()));
    if (value < 1 || value > std::uint64_t(list.count()))
        return { FindOutcome::NumberOutOfRange };
    return { FindOutcome::Found, std::int32_t(value - 1) };
}

} // namespace arith
